// "Page N of M": the page list says which page of how many is on show, the
// formatting indicator's last text says how many pages the job has, and a
// page number typed into the list jumps there; anything else typed is
// refused and the list shows the page on show again.

#include "WindowFixture.h"

#include "../../control/window/PageChooser.h"
#include "../../control/window/PageCountTexts.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace Pavo::Internal::test {
namespace {

using window::typedPageIndex;

// One input and the zero-based entry index it must give; nullopt means the input is refused.
struct Typed {
    const char* text;
    std::optional<int> index;
};

TEST(TypedPage, APageNumberOrAnEntrysTextNamesAPageAndNothingElseDoes)
{
    // A job of three pages numbered from 5.
    const QStringList entries{QStringLiteral("Page Number 5"), QStringLiteral("Page Number 6"),
                              QStringLiteral("Page Number 7")};
    // The index is the page number less the first one: "7" gives 7 - 5 = 2, while "4" gives -1 and
    // "8" gives 3, both outside the entries 0 to 2.
    const Typed cases[] = {
        {"5", 0},
        {" 7 ", 2},
        {"+6", 1},
        {"Page Number 6", 1},
        {"4", std::nullopt},
        {"8", std::nullopt},
        {"0", std::nullopt},
        {"-6", std::nullopt},
        {"6.0", std::nullopt},
        {"six", std::nullopt},
        {"Page Number 8", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"4294967301", std::nullopt},   // 2^32 + 5: no page wraps round to the first
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typedPageIndex(QString::fromLatin1(c.text), entries, 5), c.index);
    }
    // Here 1 - 1 = 0 would be the first index, but with no entries even 0 is out of range.
    EXPECT_EQ(typedPageIndex(QStringLiteral("1"), {}, 1), std::nullopt) << "a job without pages";
}

TEST(PageCountTexts, SayHowManyPagesTheJobHas)
{
    // The first argument is a zero-based index, so 0 reads as page 1 and 2 as page 3.
    EXPECT_EQ(window::pageOfPages(0, 3), QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(window::pageOfPages(2, 3), QStringLiteral("Page 3 of 3"));
    EXPECT_EQ(window::finalIndicatorText(QStringLiteral("Formating Page 3"), 3),
              QStringLiteral("Formating Page 3 of 3"));
    // Page numbers suppressed: the indicator counted nothing.
    EXPECT_EQ(window::finalIndicatorText(QString(), 3), QString());
}

class PageList : public WindowFixture {
protected:
    // Three pages numbered from `firstPage`, ended.
    PavoPP1LTR& threePages(int16_t firstPage = 1)
    {
        // `pages` is null until this has run, so each test calls it before typing or reading
        // signals.
        PavoPP1LTR& c = started();
        c.fxNumberOfFirstPage(firstPage);
        for (int page = 1; page <= 3; ++page) {
            c.printText(QStringLiteral("page text"), Pavo::A2_JumpToNextLine);
            if (page < 3)
                c.printPage();
        }
        // Ends the third page as well as the job, which is why the loop calls printPage only after
        // pages 1 and 2.
        c.printLastPage();
        // The spy starts after the job has ended, so page changes signalled during printing are
        // not in the tests' counts.
        pages = std::make_unique<QSignalSpy>(&c, &PavoPP1LTR::currentPageChanged);
        return c;
    }

    QComboBox& list() const { return *child<QComboBox>("cboPage"); }

    void type(const QString& text) const
    {
        QLineEdit& edit = *list().lineEdit();
        // Without this the keys would join the entry text already there. With an empty `text`,
        // Return alone submits an empty field.
        edit.clear();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    std::unique_ptr<QSignalSpy> pages;
};

TEST_F(PageList, TheToolTipAndTheIndicatorSayHowManyPagesTheJobHas)
{
    threePages();
    EXPECT_EQ(list().toolTip(), QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(child<QAbstractButton>("cmdShowDaf")->text(), QStringLiteral("Formating Page 3 of 3"));
    QTest::mouseClick(child("cmd_5"), Qt::LeftButton);   // Last
    EXPECT_EQ(list().toolTip(), QStringLiteral("Page 3 of 3"));
    QTest::mouseClick(child("cmd_3"), Qt::LeftButton);   // Previous
    EXPECT_EQ(list().toolTip(), QStringLiteral("Page 2 of 3"));
}

TEST_F(PageList, ItKeepsItsEntriesAndTheirNamesAndChoosingOneStillShowsIt)
{
    threePages();
    ASSERT_TRUE(list().isEditable());
    ASSERT_EQ(list().count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list().itemText(i), QStringLiteral("Page Number %1").arg(i + 1));
    list().setCurrentIndex(2);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit list().activated(2);
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->takeFirst().at(0).toInt(), 3);
}

TEST_F(PageList, ATypedPageNumberJumpsThereAsThePagesAreNumbered)
{
    threePages(5);
    type(QStringLiteral("7"));
    ASSERT_EQ(pages->count(), 1);
    // The signal carries the page's own number, 7, while the tool tip below counts its place among
    // the pages, 3 of 3. takeFirst also empties the spy for the next count.
    EXPECT_EQ(pages->takeFirst().at(0).toInt(), 7);
    EXPECT_EQ(list().currentIndex(), 2);
    EXPECT_EQ(list().lineEdit()->text(), QStringLiteral("Page Number 7"));
    EXPECT_EQ(list().toolTip(), QStringLiteral("Page 3 of 3"));
    // An editable QComboBox by default inserts text entered with Return as a new entry.
    EXPECT_EQ(list().count(), 3) << "typing adds no entry";
    type(QStringLiteral("Page Number 6"));
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->takeFirst().at(0).toInt(), 6);
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(PageList, ANumberOutOfRangeOrNotANumberIsRefusedAndTheListShowsThePageAgain)
{
    threePages();
    // Starts from page 2, so that going back to the page on show (index 1) differs from falling
    // back to the first entry.
    type(QStringLiteral("2"));
    pages->clear();
    for (const char* refused : {"4", "0", "-1", "two", "99999999999999999999", ""}) {
        SCOPED_TRACE(refused);
        // Beeps add up over the rounds, so each round compares with its own starting count.
        const int beeps = messages->beeps;
        type(QString::fromLatin1(refused));
        EXPECT_EQ(pages->count(), 0);
        EXPECT_EQ(messages->beeps, beeps + 1);
        EXPECT_EQ(list().currentIndex(), 1);
        EXPECT_EQ(list().lineEdit()->text(), QStringLiteral("Page Number 2"));
        EXPECT_TRUE(messages->shown.empty()) << "no box";
    }
}

TEST_F(PageList, LeavingTheListWithoutEnterShowsThePageOnShowAgain)
{
    threePages();
    control->show();
    control->activateWindow();
    // Focus events reach the edit only in an active window, and the check depends on the edit
    // losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(control.get()));
    QLineEdit& edit = *list().lineEdit();
    edit.setFocus();
    edit.clear();
    // 3 is a valid page here, so the missing signal below shows that leaving the field does not
    // jump, even for a number Return would accept.
    QTest::keyClicks(&edit, QStringLiteral("3"));
    child("p1_0")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->count(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("Page Number 1"));
}

} // namespace
} // namespace Pavo::Internal::test
