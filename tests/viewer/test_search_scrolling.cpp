// A search hit outside the preview area's width moves the horizontal scroll
// so that the whole hit is seen; one already seen leaves it.
//
// The preview area is 9600 twips wide; a hit keeps 400 twips from its edges,
// so it is seen from value + 400 to value + 9200. Characters are 120 twips
// wide at 12 points, 240 at 200 %.

#include "NavigationFixture.h"

namespace Pavo::Internal::test {
namespace {

class SearchScrolling : public NavigationFixture {
protected:
    void SetUp() override
    {
        add(textRecord(QStringLiteral("Inview"), 1000, 1000));
        // Right-aligned: from 11150 - 850 - 720 = 9580 to 10300.
        add(textRecord(QStringLiteral("Amount"), 0, 1300, 1, 1));
        add(textRecord(QStringLiteral("Farright"), 11000, 1600));
        add(textRecord(QStringLiteral("Wide") + QString(41, QLatin1Char('w')), 1000, 1900));
        startPreview();
    }
};

TEST_F(SearchScrolling, AHitOutsideTheShownWidthIsScrolledIntoViewAcross)
{
    const QString wide = QStringLiteral("Wide") + QString(41, QLatin1Char('w'));
    const struct {
        const char* name;
        QString text;
        int zoomStep;
        int before;
        int expected;
        // The vertical rule as it stands: a hit on the first screenful one
        // small step (240) below the top.
        int expectedVertical;
    } cases[] = {
        {"SeenStaysPut", QStringLiteral("Inview"), 8, 0, 0, 1000 - 240},
        {"RightOfTheViewEndsInsideItsRightEdge", QStringLiteral("Amount"), 8, 0, 10300 - 9200, 1300 - 240},
        {"SeenWhenScrolledStaysPut", QStringLiteral("Amount"), 8, 2000, 2000, 1300 - 240},
        {"LeftOfTheViewStartsInsideItsLeftEdge", QStringLiteral("Inview"), 8, 2000, 1000 - 400, 1000 - 240},
        // The magnified page at 200 %: the amount ends at 2 x 10300.
        {"MagnifiedPageRightOfTheView", QStringLiteral("Amount"), 18, 0, 20600 - 9200, 2600 - 240},
        // Past the page's right edge: as far as the bar goes.
        {"PastThePageAsFarAsTheBarGoes", QStringLiteral("Farright"), 8, 0, kHorizontalMax100, 1600 - 240},
        // Wider than the view (45 characters at 240): shown from its start.
        {"WiderThanTheViewShowsItsStart", wide, 18, 0, 2000 - 400, 3800 - 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav.selectZoom(c.zoomStep);
        nav.setHorizontalScroll(c.before);
        ASSERT_EQ(view.scroll.horizontalValue, c.before);
        nav.openSearch();
        nav.setSearchText(c.text);
        nav.search();
        EXPECT_EQ(view.scroll.horizontalValue, c.expected);
        EXPECT_EQ(view.scroll.verticalValue, c.expectedVertical);
    }
}

} // namespace
} // namespace Pavo::Internal::test
