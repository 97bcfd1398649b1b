// Paging, zoom, scrolling and the keys of the preview, driven through the
// navigation controller on a previewed job.

#include "NavigationFixture.h"

#include "../../control/viewer/ViewerKeys.h"

namespace Pavo::Internal::test {
namespace {

using Button = NavigationController::PageButton;

// Tests write pages, usually call startPreview, which shows the first page and empties the
// recorded calls, and then drive nav. Results are read from view, from the signals and from
// renders(), which counts page clears. Several tests set view directly between steps, so that a
// case does not depend on where the one before it ended.
class Navigation : public NavigationFixture {};

// One press of a page button: the page it starts from, and the page and vertical position it has
// to leave behind.
struct PagingCase {
    const char* name;
    int startPage;
    Button button;
    int expectedPage;
    int expectedVertical;   // the vertical position was 1000 before
};

TEST_F(Navigation, PageButtonsStayInTheJobAndOpenPreviousAndNextAtTheirTop)
{
    // Pages numbered 5 to 7.
    job.firstPageNumber = 5;
    // Three pages from number 5 give a last page index of 2, so paging has to stop at 5 + 2 = 7,
    // not at 3.
    writePages(3);
    startPreview();
    // Previous and Next reset the vertical position to 0 even where the page cannot change, as on
    // page 5 or 7. First and Last leave the 1000 alone.
    const PagingCase cases[] = {
        {"first keeps the position", 7, Button::First, 5, 1000},
        {"previous on the first page", 5, Button::Previous, 5, 0},
        {"previous", 6, Button::Previous, 5, 0},
        {"next", 5, Button::Next, 6, 0},
        {"next on the last page", 7, Button::Next, 7, 0},
        {"last keeps the position", 5, Button::Last, 7, 1000},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        view.currentPage = c.startPage;
        view.scroll.verticalValue = 1000;
        // Emptying both lists for each case makes the counts below belong to a single press.
        page.calls.clear();
        shownPages.clear();
        nav.pressPageButton(c.button);
        EXPECT_EQ(view.currentPage, c.expectedPage);
        EXPECT_EQ(view.scroll.verticalValue, c.expectedVertical);
        // An unchanged page is drawn again, once; the page list follows.
        EXPECT_EQ(renders(), 1u);
        EXPECT_EQ(shownPages, std::vector<int>{c.expectedPage});
    }
}

TEST_F(Navigation, OnePageJobIgnoresPagingButOnceAfterAColourChange)
{
    writePages(1);
    startPreview();
    for (const Button b : {Button::First, Button::Previous, Button::Next, Button::Last})
        nav.pressPageButton(b);
    // F6 and F7 page like the Previous and Next buttons, so a job of one page ignores them too.
    nav.handleKey(ViewerKey::F6);
    nav.handleKey(ViewerKey::F7);
    EXPECT_EQ(renders(), 0u);
    // The keys that only scroll still work.
    nav.handleKey(ViewerKey::F8);
    EXPECT_EQ(view.scroll.verticalValue, kVerticalMax100);

    // The colour change allows one redraw, and the first press uses it up: two presses, one
    // render. The count runs from startPreview, so it also shows that F8 scrolled without drawing.
    nav.setColoursChanged();
    nav.pressPageButton(Button::Next);
    nav.pressPageButton(Button::Next);
    EXPECT_EQ(renders(), 1u);
}

// One key press on a given page and scroll position, with the page and both positions expected
// after it.
struct KeyCase {
    const char* name;
    int startPage;
    int vertical;
    int horizontal;
    ViewerKey key;
    int expectedPage;
    int expectedVertical;
    int expectedHorizontal;
};

TEST_F(Navigation, KeysScrollThePageAndPageAtItsEdges)
{
    writePages(3);
    startPreview();
    const int vMax = kVerticalMax100;
    const int hMax = kHorizontalMax100;
    // The page keys move 3000 twips (1000 to 4000), Up and Down 240 (100 to 340), Left and Right
    // 100. A step past an edge stops there: 2999 - 3000 gives 0 on the same page. A page key or a
    // vertical arrow changes the page only when the position is already at the edge before the
    // press, and the new page opens at its top, also when paging back.
    const KeyCase cases[] = {
        {"page down scrolls", 2, 1000, 0, ViewerKey::PageDown, 2, 4000, 0},
        {"page down stops at the bottom", 2, vMax - 10, 0, ViewerKey::PageDown, 2, vMax, 0},
        {"page down at the bottom shows the next page at its top", 2, vMax, 0, ViewerKey::PageDown, 3, 0, 0},
        {"page down at the bottom of the last page", 3, vMax, 0, ViewerKey::PageDown, 3, vMax, 0},
        {"page up scrolls", 2, 5000, 0, ViewerKey::PageUp, 2, 2000, 0},
        {"page up stops at the top", 2, 2999, 0, ViewerKey::PageUp, 2, 0, 0},
        {"page up at the top shows the previous page at its top", 2, 0, 0, ViewerKey::PageUp, 1, 0, 0},
        {"end", 2, 100, 0, ViewerKey::End, 2, vMax, 0},
        {"F8 scrolls, it does not page", 2, 100, 0, ViewerKey::F8, 2, vMax, 0},
        {"home", 2, 100, 0, ViewerKey::Home, 2, 0, 0},
        {"F5 scrolls, it does not page", 2, 100, 0, ViewerKey::F5, 2, 0, 0},
        {"down", 2, 100, 0, ViewerKey::Down, 2, 340, 0},
        {"down at the bottom pages", 2, vMax, 0, ViewerKey::Down, 3, 0, 0},
        {"up", 2, 300, 0, ViewerKey::Up, 2, 60, 0},
        {"up stops at the top", 2, 100, 0, ViewerKey::Up, 2, 0, 0},
        {"up at the top pages", 2, 0, 0, ViewerKey::Up, 1, 0, 0},
        {"left", 2, 0, 150, ViewerKey::Left, 2, 0, 50},
        {"left stops at 0", 2, 0, 50, ViewerKey::Left, 2, 0, 0},
        {"right", 2, 0, 50, ViewerKey::Right, 2, 0, 150},
        {"right stops at the maximum", 2, 0, hMax - 1, ViewerKey::Right, 2, 0, hMax},
        {"F6", 2, 700, 0, ViewerKey::F6, 1, 0, 0},
        {"F7", 2, 700, 0, ViewerKey::F7, 3, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        view.currentPage = c.startPage;
        // The maxima are set again as well, since the edge cases depend on the value being exactly
        // at or just short of them.
        view.scroll.verticalMax = vMax;
        view.scroll.horizontalMax = hMax;
        view.scroll.verticalValue = c.vertical;
        view.scroll.horizontalValue = c.horizontal;
        nav.handleKey(c.key);
        EXPECT_EQ(view.currentPage, c.expectedPage);
        EXPECT_EQ(view.scroll.verticalValue, c.expectedVertical);
        EXPECT_EQ(view.scroll.horizontalValue, c.expectedHorizontal);
    }
}

// Checks the key rules alone, without a job or a controller: 13 keys from 4 origins, 52 pairs.
TEST(ViewerKeys, EveryKeyActsOncePerPress)
{
    const ViewerKey all[] = {ViewerKey::PageUp, ViewerKey::PageDown, ViewerKey::End, ViewerKey::Home,
                             ViewerKey::Left,   ViewerKey::Up,       ViewerKey::Right, ViewerKey::Down,
                             ViewerKey::F3,     ViewerKey::F5,       ViewerKey::F6,    ViewerKey::F7,
                             ViewerKey::F8};
    for (const KeyOrigin origin : {KeyOrigin::PageCanvas, KeyOrigin::VerticalScrollBar,
                                   KeyOrigin::HorizontalScrollBar, KeyOrigin::ZoomList}) {
        for (const ViewerKey key : all) {
            SCOPED_TRACE(testing::Message() << "origin " << static_cast<int>(origin) << " key "
                                            << static_cast<int>(key));
            // Two bools that differ mean that exactly one of press and release acts. If both did,
            // one keystroke would page or scroll twice; if neither did, the key would be dead.
            EXPECT_NE(keyActs(origin, KeyPhase::Down, key), keyActs(origin, KeyPhase::Up, key));
        }
    }
    // Held arrows repeat on the page; the scroll bar's page keys act as they
    // go down, and the bar's own step is kept out.
    EXPECT_TRUE(keyActs(KeyOrigin::PageCanvas, KeyPhase::Down, ViewerKey::Down));
    // On the page canvas a page key acts on release, unlike the arrows, so holding it down does
    // not run through the job.
    EXPECT_TRUE(keyActs(KeyOrigin::PageCanvas, KeyPhase::Up, ViewerKey::PageDown));
    EXPECT_TRUE(keyActs(KeyOrigin::VerticalScrollBar, KeyPhase::Down, ViewerKey::PageDown));
    EXPECT_TRUE(keyTakenFromWidget(KeyOrigin::VerticalScrollBar, ViewerKey::PageUp));
    EXPECT_FALSE(keyTakenFromWidget(KeyOrigin::PageCanvas, ViewerKey::PageUp));
    EXPECT_TRUE(keyActs(KeyOrigin::ZoomList, KeyPhase::Up, ViewerKey::F7));
}

TEST_F(Navigation, FirstZoomChoiceOnlyArmsTheListThenEveryChoiceDraws)
{
    writePages(2);
    // startPreview is left out on purpose here: after it, as the next test shows, the first zoom
    // change already draws.
    endOpenPage();
    std::vector<int> zoomSteps;
    QObject::connect(&nav, &NavigationController::zoomChanged, [&](int s) { zoomSteps.push_back(s); });
    // Step 10 stands for 120 %, but the first choice leaves the zoom at 1.0. It still raises
    // zoomChanged, which is why both steps are in the list at the end.
    nav.selectZoom(10);
    EXPECT_EQ(renders(), 0u);
    EXPECT_EQ(view.zoom, 1.0);
    // The factor is (step + 2) / 10, so step 13 gives 1.5 and step 8 gives 1.0.
    nav.selectZoom(13);
    EXPECT_EQ(renders(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(view.zoom), 1.5f);
    EXPECT_EQ(zoomSteps, (std::vector<int>{10, 13}));
}

TEST_F(Navigation, ZoomImagesAndTheZoomProperty)
{
    writePages(2);
    startPreview();
    view.scroll.verticalValue = 200;
    nav.zoomIn();
    EXPECT_EQ(nav.zoomStep(), 9);
    EXPECT_FLOAT_EQ(static_cast<float>(view.zoom), 1.1f);
    // A zoom change keeps the scroll positions.
    EXPECT_EQ(view.scroll.verticalValue, 200);

    // Twenty presses are more than the 18 steps between the ends, so both loops run into the limit
    // and have to stay there.
    for (int i = 0; i < 20; ++i)
        nav.zoomIn();
    EXPECT_EQ(nav.zoomStep(), kLastZoomStep);
    EXPECT_FLOAT_EQ(static_cast<float>(view.zoom), 2.0f);
    for (int i = 0; i < 20; ++i)
        nav.zoomOut();
    EXPECT_EQ(nav.zoomStep(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(view.zoom), 0.2f);

    // Out of range: nothing changes, nothing is raised.
    page.calls.clear();
    // The steps run from 0 to 18, so 19 and -1 are the nearest values outside on either side.
    nav.selectZoom(19);
    nav.selectZoom(-1);
    EXPECT_EQ(nav.zoomStep(), 0);
    EXPECT_EQ(renders(), 0u);

    nav.selectZoom(8);
    EXPECT_EQ(nav.zoomStep(), 8);
    EXPECT_EQ(view.zoom, 1.0);
    EXPECT_EQ(renders(), 1u);
}

TEST_F(Navigation, PageListShowsTheChosenPageAndScrollBarsStayInRange)
{
    writePages(3);
    startPreview();
    // The page list counts from 0: entry 2 is page 3.
    nav.selectPage(2);
    EXPECT_EQ(view.currentPage, 3);
    EXPECT_EQ(renders(), 1u);
    nav.selectPage(3);   // past the last entry
    EXPECT_EQ(view.currentPage, 3);

    std::vector<int> vertical;
    QObject::connect(&nav, &NavigationController::scrollChanged,
                     [&](int, int v, int, int) { vertical.push_back(v); });
    // A value outside the range is pulled to the nearest end and still reported: 99999 arrives as
    // 11499 and -4 as 0.
    nav.setVerticalScroll(500);
    nav.setVerticalScroll(99999);
    nav.setVerticalScroll(-4);
    EXPECT_EQ(vertical, (std::vector<int>{500, kVerticalMax100, 0}));
}

TEST_F(Navigation, WithCenteredPagesRequestedPagingScrollsToTheMiddleFrom70Percent)
{
    writePages(2);
    startPreview();
    view.centerPagesRequested = true;
    // The page magnified to 70 % is 8336.3 wide and fits the 9600 area, so
    // there is nothing to scroll; at 90 % it is 10718.1: (10718.1 - 9600) / 2 = 559.
    const std::pair<int, int> cases[] = {{4, 0}, {5, 0}, {7, 559}};   // zoom steps 60, 70 and 90 %
    for (const auto& [step, expected] : cases) {
        SCOPED_TRACE(step);
        // The zoom is set without a redraw, so the position checked below comes from the page
        // button alone.
        view.zoom = zoomFactorOfStep(step);
        view.scroll.horizontalValue = 0;
        // With two pages, the first case already reaches the last one. In the later cases Next
        // stays there but draws and centres again.
        nav.pressPageButton(NavigationController::PageButton::Next);
        EXPECT_EQ(view.scroll.horizontalValue, expected);
    }
}

TEST_F(Navigation, CloseEmptiesTheJobCountersAndAsksToClose)
{
    writePages(2);
    startPreview();
    bool asked = false;
    QObject::connect(&nav, &NavigationController::closeRequested, [&] { asked = true; });
    // The controller empties the counters itself, but for the closing it only raises a signal,
    // which the test catches in asked.
    nav.close();
    EXPECT_TRUE(asked);
    EXPECT_EQ(job.recordCount, 0);
    EXPECT_EQ(job.pagesFinished, 0);
    EXPECT_EQ(job.firstPageNumber, 0);
}

} // namespace
} // namespace Pavo::Internal::test
