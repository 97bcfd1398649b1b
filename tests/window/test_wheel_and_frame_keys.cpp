// The wheel over the page and the keys people expect of a document window,
// besides the viewer's own: the wheel scrolls as the scroll bars do and
// zooms with Ctrl; Ctrl+P and Ctrl+F open the print settings and search
// frames; the dialog frames take the focus, close each other, and answer
// Esc and Enter as Cancel and OK.

#include "WindowFixture.h"

#include "../support/ListedPrinters.h"

#include "../../control/recording/DefinitionsRecord.h"
#include "../../control/window/PageView.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace Pavo::Internal::test {
namespace {

// One wheel event: Qt's angle (120 a notch) and, from a touchpad, pixels.
struct Turn {
    // x is the turn sideways and y the turn forwards or back; a negative y scrolls down or zooms
    // out.
    QPoint angle;
    // Null for a plain wheel. When set, it decides how far the page scrolls, while zooming with
    // Ctrl still goes by the angle.
    QPoint pixels;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Sends the event straight to the given widget, whatever lies under the real pointer. It is
// handled before the call returns, so the scroll bars can be read directly afterwards.
void turnWheel(QWidget& over, const Turn& turn)
{
    const QPointF at(over.width() / 2.0, 10);
    QWheelEvent event(at, over.mapToGlobal(at), turn.pixels, turn.angle, Qt::NoButton, turn.modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

class DocumentWindow : public WindowFixture {
protected:
    // Gives the control one known printer and sends what it prints to a PDF file in the test's
    // directory, so a case can tell whether printing took place by looking for the file.
    void adjustServices(ControlServices& services) override
    {
        services.printers =
            std::make_unique<ListedPrinters>(std::vector<ListedPrinters::Printer>{{QStringLiteral("Desk printer"), 2}},
                                             QStringLiteral("Desk printer"));
        const QString path = pdf();
        // The path is captured by value, so the factory does not depend on the fixture when it is
        // called. The printer name passed in is ignored.
        services.makePrintTarget = [path](const QString&) {
            return std::make_unique<QtPdfFileTarget>(path, fallbackSheetLayout());
        };
    }

    QString pdf() const { return dir.filePath(QStringLiteral("printed.pdf")); }

    // Three pages, "the middle" on the second; ended, in a window that has
    // the focus.
    PavoPP1LTR& threePages()
    {
        PavoPP1LTR& c = started();
        for (int page = 1; page <= 3; ++page) {
            // Only the second page has this text, so a search that ends at page index 1 must have
            // found it.
            c.printText(page == 2 ? QStringLiteral("the middle") : QStringLiteral("page text"),
                        Pavo::A2_JumpToNextLine);
            if (page < 3)
                c.printPage();
        }
        c.printLastPage();
        showWithFocus();
        return c;
    }

    int pageIndex() const { return child<QComboBox>("cboPage")->currentIndex(); }
    int zoomStep() const { return child<QComboBox>("cboZoom")->currentIndex(); }
    QScrollBar& vertical() const { return *child<QScrollBar>("VScroll"); }
    QScrollBar& horizontal() const { return *child<QScrollBar>("HScroll"); }
    QWidget& page() const { return *child("p1_0"); }

    void openMoreOption(int entry) const
    {
        auto* more = child<QComboBox>("cboMoreOptions");
        more->setCurrentIndex(entry);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is emitted by hand.
        emit more->activated(entry);
    }

    // Decodes the definitions as they were saved, which shows what OK kept and not merely what a
    // frame displays. The copy reads raw.size() bytes whatever the length of the source, so a full
    // record must have been written first.
    DefinitionsRecord stored() const
    {
        const QByteArray bytes = definitionsBytes();
        DefinitionsRecord::Bytes raw{};
        std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData()), raw.size(), raw.begin());
        return DefinitionsRecord::decode(raw);
    }
};

// Where a case starts: a scroll value, or the bar's maximum.
constexpr int kAtMaximum = -1;

struct WheelCase {
    const char* what;
    // True turns the wheel over pageViewport, the area round the page, instead of over the page
    // itself.
    bool overDesk;
    int startVertical;
    int startHorizontal;
    std::vector<Turn> turns;
    int vertical;
    int horizontal;
};

// A notch moves 720 twips down or 300 across. An angle of 15 is an eighth of a notch, 37.5 twips
// across, so eight of them reach 300 only if the fractions are carried from one event to the next.
// Touchpad pixels count 15 twips each: 10 pixels give 150 and the angle of 80 is left out.
TEST_F(DocumentWindow, TheWheelScrollsThePageAsTheScrollBarsDoAndStopsAtItsEnds)
{
    threePages();
    // The ranges must be wide enough for the cases that start away from the ends; on a shorter
    // range their expected values would be cut off at the maximum.
    ASSERT_GT(vertical().maximum(), 2000);
    ASSERT_GT(horizontal().maximum(), 600);
    const int bottom = vertical().maximum();
    const Turn notchDown{{0, -120}, {}};
    const std::vector<WheelCase> cases{
        {"a notch down is three small steps of the vertical bar", false, 0, 0, {notchDown}, 720, 0},
        {"a notch up", false, 1000, 0, {{{0, 120}, {}}}, 280, 0},
        {"four quarter notches of a fine wheel make one notch", false, 0, 0,
         {{{0, -30}, {}}, {{0, -30}, {}}, {{0, -30}, {}}, {{0, -30}, {}}}, 720, 0},
        {"parts of a notch across add up to whole twips", false, 0, 0, std::vector<Turn>(8, Turn{{-15, 0}, {}}), 0,
         300},
        {"Shift turns the wheel sideways, at the horizontal bar's pace", false, 0, 0,
         {{{0, -120}, {}, Qt::ShiftModifier}}, 0, 300},
        {"a sideways wheel scrolls across", false, 0, 0, {{{-120, 0}, {}}}, 0, 300},
        {"a touchpad's pixels are the distance", false, 0, 0, {{{0, -80}, {0, -10}}}, 150, 0},
        {"Shift with a touchpad's pixels", false, 0, 0, {{{0, -32}, {0, -4}, Qt::ShiftModifier}}, 0, 60},
        {"the desk round the page scrolls too", true, 0, 0, {notchDown}, 720, 0},
        {"past the bottom the page stays at its end", false, kAtMaximum, 0, {notchDown, notchDown}, bottom, 0},
        {"past the top the page stays at its top", false, 0, 0, {{{0, 120}, {}}}, 0, 0},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both bars are set anew for each case, so a case does not depend on where the one before
        // it left the page.
        vertical().setValue(c.startVertical == kAtMaximum ? bottom : c.startVertical);
        horizontal().setValue(c.startHorizontal);
        QWidget& over = c.overDesk ? *child("pageViewport") : page();
        for (const Turn& turn : c.turns)
            turnWheel(over, turn);
        // The bars count twips and the page's place is in pixels of 15 twips: 720 puts the page at
        // y -48, and 280 puts it at -19 after rounding.
        EXPECT_EQ(vertical().value(), c.vertical);
        EXPECT_EQ(horizontal().value(), c.horizontal);
        // The page moved with the bars, and the wheel never paged on.
        EXPECT_EQ(page().y(), -qRound(c.vertical / 15.0));
        EXPECT_EQ(pageIndex(), 0);
        // Step 8 is 100 percent, the zoom the page had at the start, so scrolling must not have
        // changed it.
        EXPECT_EQ(zoomStep(), 8);
    }
}

struct ZoomCase {
    const char* what;
    // An index into the zoom list, where step n stands for 20 + 10 * n percent: 0 is 20, 8 is 100
    // and 18 is 200.
    int startStep;
    std::vector<Turn> turns;
    int step;
};

TEST_F(DocumentWindow, CtrlWheelStepsThroughTheZoomListANotchAStep)
{
    threePages();
    // The page's size follows the zoom once every option is on.
    everyZoomOptionOn();
    // The width at step 8, before any case changes the zoom; the widths expected later are worked
    // out from it.
    const int width100 = page().width();

    const auto ctrl = [](int angle, QPoint pixels = {}) { return Turn{{0, angle}, pixels, Qt::ControlModifier}; };
    // Angles add up to whole notches of 120: two turns of 60 make one step, and a single turn of
    // 360 makes three, from 8 to 11. At either end of the list the step stays where it is.
    const std::vector<ZoomCase> cases{
        {"a notch away zooms in a step", 8, {ctrl(120)}, 9},
        {"a notch back zooms out a step", 8, {ctrl(-120)}, 7},
        {"two half notches of a fine wheel are one step", 8, {ctrl(60), ctrl(60)}, 9},
        {"a fast turn of three notches is three steps", 8, {ctrl(360)}, 11},
        {"a touchpad's pixels do not zoom more", 8, {ctrl(120, {0, 40})}, 9},
        {"the largest step stays", 18, {ctrl(120)}, 18},
        {"the smallest step stays", 0, {ctrl(-240)}, 0},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        control->setZoom(static_cast<Pavo::ZoomType>(c.startStep));
        for (const Turn& turn : c.turns)
            turnWheel(page(), turn);
        // For step 9 the page must be 110 percent of width100. The check below allows two pixels
        // for rounding.
        EXPECT_EQ(zoomStep(), c.step);
        // Drawn at the new zoom, and not scrolled.
        EXPECT_NEAR(page().width(), width100 * (20 + 10 * c.step) / 100.0, 2);
        // A turn with Ctrl held zooms only; if it reached the scrolling as well, the bar would
        // have left 0.
        EXPECT_EQ(vertical().value(), 0);
    }
}

// The dialog frames, by their names, and which of them shows.
constexpr std::array<const char*, 4> kFrames{"fraSearch", "fraPrinter", "fraMarginsSetup", "fraZoomOptions"};

// The steps form a chain: each starts with the frame and the focus that the step before left, so
// their order is part of the test.
TEST_F(DocumentWindow, EachFrameOpensWithTheFocusAndClosesTheOneOpenBefore)
{
    threePages();
    struct Step {
        const char* what;
        std::function<void()> open;
        const char* frame;
    };
    // The focus widget is looked up when the step runs, not when the list is built, so the key is
    // pressed inside whichever frame is open by then.
    const auto keys = [](Qt::Key key) {
        return [key] { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); };
    };
    const std::vector<Step> steps{
        {"Ctrl+P on the page", keys(Qt::Key_P), "fraPrinter"},
        {"Ctrl+F in the print settings", keys(Qt::Key_F), "fraSearch"},
        {"Margins Setup from the search", [this] { openMoreOption(1); }, "fraMarginsSetup"},
        {"Zoom Options from the margins", [this] { openMoreOption(2); }, "fraZoomOptions"},
        {"Ctrl+P in the zoom options", keys(Qt::Key_P), "fraPrinter"},
        {"the Search button", [this] { child<QAbstractButton>("cmd_6")->click(); }, "fraSearch"},
    };
    // The first step sends its key to the focus widget, which has to be the page.
    page().setFocus();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.open();
        for (const char* frame : kFrames)
            EXPECT_EQ(child(frame)->isVisible(), QLatin1String(frame) == QLatin1String(step.frame)) << frame;
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // isAncestorOf() is false for the widget itself, so the focus must be on something inside
        // the frame, not on the frame.
        EXPECT_TRUE(child(step.frame)->isAncestorOf(focus)) << qPrintable(focus->objectName());
    }
    EXPECT_EQ(QApplication::focusWidget(), child("txtSearch"));
    // Moving from one frame to another must not bring up a message at any step.
    EXPECT_TRUE(messages->shown.empty());
}

// Both sides want the same key in the same window. The place of the focus decides: inside the
// preview its print settings open and the host's action stays silent, and in the host's own field
// it is the other way round.
TEST_F(DocumentWindow, CtrlPInThePreviewIsThePreviewsThoughItsHostTakesCtrlPInTheRestOfItsWindow)
{
    threePages();
    QMainWindow host;
    auto* central = new QWidget(&host);
    auto* layout = new QVBoxLayout(central);
    auto* hostField = new QLineEdit(central);
    layout->addWidget(hostField);
    control->setParent(central);
    layout->addWidget(control.get());
    host.setCentralWidget(central);
    // A QAction's shortcut works in the whole window by default, so this one also competes for the
    // key while the focus is in the preview.
    QAction hostPrint(&host);
    hostPrint.setShortcut(QKeySequence::Print);
    host.addAction(&hostPrint);
    int hostPrints = 0;
    QObject::connect(&hostPrint, &QAction::triggered, [&] { ++hostPrints; });
    host.show();
    QApplication::setActiveWindow(&host);
    // Qt matches window shortcuts only in the active window; without the wait the host's action
    // might not fire, and the counts would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    page().setFocus();
    QTest::keyClick(&page(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(child("fraPrinter")->isVisible());
    EXPECT_EQ(hostPrints, 0);
    // Closes the frame again, so that the last check can tell whether the second Ctrl+P opened it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(child("fraPrinter")->isVisible());

    hostField->setFocus();
    QTest::keyClick(hostField, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(hostPrints, 1);
    EXPECT_FALSE(child("fraPrinter")->isVisible());
    // The fixture, not the host window, deletes the control.
    control->setParent(nullptr);
}

struct FrameKeyCase {
    const char* what;
    // Opens the frame and makes the case's change. It is a function because the control is made
    // anew for each case, so widgets must be looked up when the case runs.
    std::function<void()> open;
    Qt::Key key;
    std::function<void()> check;
};

// Most frames come in a pair of cases with the same change, one ended with Esc and one with Enter,
// and only the second may leave a trace: a printed file or new stored values.
TEST_F(DocumentWindow, EscCancelsAndEnterConfirmsTheOpenFrame)
{
    // Each frame opened, and a change made in it that OK keeps and Cancel drops.
    const auto ctrl = [this](Qt::Key key) {
        return [this, key] { QTest::keyClick(&page(), key, Qt::ControlModifier); };
    };
    const auto searchTyped = [this] {
        QTest::keyClick(&page(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(child("txtSearch"), QStringLiteral("the middle"));
    };
    const auto marginChosen = [this] {
        openMoreOption(1);
        // The index counts hundredths of a centimetre. This changes only the box in the frame; the
        // margin is not stored until OK.
        child<QComboBox>("cboLeftMargin")->setCurrentIndex(225);   // 2.25 cm
    };
    // A new definitions file has every zoom option on.
    const auto heightUnticked = [this] {
        openMoreOption(2);
        child<QCheckBox>("chkZoomHeight")->setChecked(false);
    };
    const auto closed = [this](const char* frame) { EXPECT_FALSE(child(frame)->isVisible()); };
    const std::vector<FrameKeyCase> cases{
        {"Esc in the search frame", ctrl(Qt::Key_F), Qt::Key_Escape,
         [&] {
             closed("fraSearch");
             // Closing a frame gives the focus back to the page, where it was before the frame
             // opened, so the page's keys work again.
             EXPECT_EQ(QApplication::focusWidget(), &page());
         }},
        {"Enter in the search frame searches", searchTyped, Qt::Key_Return,
         [&] {
             closed("fraSearch");
             EXPECT_EQ(pageIndex(), 1);
             EXPECT_TRUE(messages->shown.empty());
         }},
        {"Esc in the print settings", ctrl(Qt::Key_P), Qt::Key_Escape,
         [&] {
             closed("fraPrinter");
             // The file is removed before each case, so its absence means that this case printed
             // nothing.
             EXPECT_FALSE(QFileInfo::exists(pdf()));
         }},
        {"Enter in the print settings prints", ctrl(Qt::Key_P), Qt::Key_Enter,
         [&] {
             closed("fraPrinter");
             // This case presses Key_Enter, the keypad's key, while the other confirming cases
             // press Key_Return; both have to act as OK.
             EXPECT_TRUE(QFileInfo::exists(pdf()));
         }},
        {"Esc in the margins", marginChosen, Qt::Key_Escape,
         [&] {
             closed("fraMarginsSetup");
             EXPECT_FLOAT_EQ(control->gtLeftMargin(), 850.5f);
         }},
        {"Enter in the margins", marginChosen, Qt::Key_Return,
         [&] {
             closed("fraMarginsSetup");
             // Read from the saved definitions, in centimetres: index 225 in the box is stored as
             // 2.25.
             EXPECT_DOUBLE_EQ(stored().marginValues[0], 2.25);
         }},
        {"Esc in the zoom options", heightUnticked, Qt::Key_Escape,
         [&] {
             closed("fraZoomOptions");
             // Entry 2 is the height option. It still holds 1, on, as in a new definitions file,
             // although its box was unticked.
             EXPECT_EQ(stored().zoomOptionValues[2], 1);
         }},
        {"Enter in the zoom options", heightUnticked, Qt::Key_Return,
         [&] {
             closed("fraZoomOptions");
             EXPECT_EQ(stored().zoomOptionValues[2], 0);
         }},
    };
    for (const FrameKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf());
        // The definitions go before the new control is made, so that a margin or zoom option kept
        // by an earlier case does not become this one's starting point.
        QFile::remove(dir.filePath(QStringLiteral("pavo.dfn")));
        control.reset();
        threePages();
        // The page must have the focus before the frame opens, because the search case checks that
        // it comes back there after Esc.
        page().setFocus();
        c.open();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The key goes to the widget in the frame that has the focus, as a person's key press
        // would, so the frame must answer it from there.
        QTest::keyClick(focus, c.key);
        c.check();
    }
}

} // namespace
} // namespace Pavo::Internal::test
