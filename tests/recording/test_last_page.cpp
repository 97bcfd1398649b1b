// The last page of a job whose items all stay on its top line: it is a page
// with items, finished, numbered and listed like any other.

#include "../support/ControlFixture.h"

#include "../../control/recording/Windows1252.h"

namespace Pavo::Internal::test {
namespace {

using LastPage = ControlFixture;

TEST_F(LastPage, ItemsThatAllStayOnTheTopLineKeepTheirPage)
{
    PavoPP1LTR& c = started();
    c.printText(QStringLiteral("first page"), Pavo::A2_JumpToNextLine);
    c.printPage();
    // The canvas stays at the page top: nothing ends below it.
    c.printText(QStringLiteral("stays on the top line"), Pavo::A1_StayWhereYouAre);
    c.printLastPage();

    const auto rs = records();
    ASSERT_EQ(rs.size(), 4u);
    EXPECT_EQ(trimmedField(rs[2].itemText), "stays on the top line");
    EXPECT_EQ(rs[2].pageNo, 2);
    EXPECT_EQ(trimmedField(rs[3].itemText), "-2-");
    EXPECT_EQ(rs[3].pageNo, 2);
    EXPECT_EQ(c.gtAfterPage(), true);

    // An empty last page still gets no page number.
    c.StartPavoPrintPreview();
    c.printText(QStringLiteral("one"), Pavo::A1_StayWhereYouAre);
    c.printPage();
    c.printLastPage();
    ASSERT_EQ(records().size(), 2u);
}

} // namespace
} // namespace Pavo::Internal::test
