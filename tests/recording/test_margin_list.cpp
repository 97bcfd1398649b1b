// The margin lists: 401 entries from 0.00 to 4.00 cm, positions rounded to
// the nearest hundredth, twips at 567 a centimetre.

#include "../../control/recording/MarginList.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

TEST(MarginList, HoldsEveryHundredthFromZeroToFourCentimetres)
{
    QLocale::setDefault(QLocale::c());
    const QStringList entries = MarginList::entries();
    ASSERT_EQ(entries.size(), MarginList::kEntries);
    EXPECT_EQ(entries.front(), QStringLiteral("0.00"));
    EXPECT_EQ(entries.at(150), QStringLiteral("1.50"));
    EXPECT_EQ(entries.back(), QStringLiteral("4.00"));

    // The user's number format decides the decimal separator.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(MarginList::entries().at(225), QStringLiteral("2,25"));
    QLocale::setDefault(QLocale::c());
}

TEST(MarginList, PositionsAndTwipsOfAMargin)
{
    struct Case {
        double cm;
        int position;
        float twips;
    };
    const Case cases[] = {
        {1.5, 150, 850.5f}, {3.5, 350, 1984.5f}, {2.25, 225, 1275.75f}, {1.234, 123, 697.41f},
        {0.0, 0, 0.0f},     {4.0, 400, 2268.0f}, {0.005, 0, 0.0f},      {0.015, 2, 11.34f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarginList::positionOf(c.cm), c.position) << c.cm;
        EXPECT_FLOAT_EQ(MarginList::twipsAt(c.position), c.twips) << c.cm;
    }
}

} // namespace
} // namespace Pavo::Internal
