// The control in its host's layout: a main window's central widget, an item
// of a layout or a splitter pane takes the size it is given and lays the
// preview out again whenever it is resized, keeping the page, the zoom and
// the scroll positions; a window of its own, or a child its parent only
// holds, keeps the screen-sized start.

#include "WindowFixture.h"

#include "../support/ListedPrinters.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace Pavo::Internal::test {
namespace {

constexpr int kTwipsPerPixel = 15;
// The fallback page without a printer is 17259 twips high.
constexpr double kPageHeight = 17259;

class HostLayout : public WindowFixture {
protected:
    void TearDown() override
    {
        // The host would delete the control it holds: the control goes first.
        control.reset();
        host.reset();
        WindowFixture::TearDown();
    }

    // A main window with a menu and a status bar around the control, on a
    // 1024 x 768 screen, shown at `size`.
    QMainWindow& inMainWindow(QSize size)
    {
        make(1024, 768);
        auto main = std::make_unique<QMainWindow>();
        main->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
        main->statusBar()->showMessage(QStringLiteral("Ready"));
        main->setCentralWidget(control.get());
        QMainWindow& m = *main;
        host = std::move(main);
        showAt(size);
        return m;
    }

    void showAt(QSize size)
    {
        host->resize(size);
        host->show();
        QCoreApplication::processEvents();
    }

    // Three pages of text, ended.
    void recordThreePages()
    {
        PavoPP1LTR& c = *control;
        c.StartPavoPrintPreview();
        for (int page = 1; page <= 3; ++page) {
            c.printText(QStringLiteral("page %1").arg(page), Pavo::A2_JumpToNextLine);
            if (page < 3)
                c.printPage();
        }
        c.printLastPage();
        QCoreApplication::processEvents();
    }

    // Every part of the preview inside the control as its host placed it:
    // the strip across its width, the preview area below it to its bottom,
    // the scroll bars inside it, the dialogs centred in it, and the scroll
    // maxima those of the page in that preview area.
    void expectLaidOutInItsGeometry() const
    {
        const QSize given = control->size();
        EXPECT_EQ(window().geometry(), QRect(QPoint(0, 0), given));
        EXPECT_EQ(child("Picture1")->width(), given.width());
        const QWidget* zoomOut = child("Image2");
        EXPECT_LE(zoomOut->geometry().right(), given.width() - 1);
        const QRect area = child("Mainpicture")->geometry();
        EXPECT_EQ(area, QRect(0, 47, given.width(), given.height() - 47));
        for (const char* bar : {"HScroll", "VScroll"}) {
            SCOPED_TRACE(bar);
            const QRect inControl(child(bar)->mapTo(control.get(), QPoint(0, 0)), child(bar)->size());
            EXPECT_TRUE(QRect(QPoint(0, 0), given).contains(inControl)) << inControl.x() << "," << inControl.y();
        }
        // The horizontal bar keeps 50 twips from the area's bottom and right.
        const QRect horizontal = child("HScroll")->geometry();
        EXPECT_NEAR(horizontal.bottom() + 1, area.height() - 50 / kTwipsPerPixel, 1);
        EXPECT_NEAR(horizontal.right() + 1, area.width() - 50 / kTwipsPerPixel, 1);
        for (const char* frame : {"fraSearch", "fraZoomOptions", "fraMarginsSetup"}) {
            SCOPED_TRACE(frame);
            EXPECT_NEAR(child(frame)->geometry().center().x(), given.width() / 2, 1);
            EXPECT_NEAR(child(frame)->geometry().center().y(), given.height() / 2, 1);
        }
        expectScrollMaximaOfThePageShown();
    }

    // How far the page reaches past the preview area each way, 0 where it
    // fits, for the page as the canvas shows it (within half a pixel: the
    // canvas has whole pixels).
    void expectScrollMaximaOfThePageShown() const
    {
        const QSize page = child("p1_0")->size() * kTwipsPerPixel;
        const double viewportHeight = control->height() * kTwipsPerPixel - 705;
        const double viewportWidth = control->width() * kTwipsPerPixel;
        EXPECT_NEAR(child<QScrollBar>("VScroll")->maximum(), std::fmax(page.height() - viewportHeight, 0.0), 8);
        EXPECT_NEAR(child<QScrollBar>("HScroll")->maximum(), std::fmax(page.width() - viewportWidth, 0.0), 8);
    }

    std::unique_ptr<QWidget> host;
};

TEST_F(HostLayout, AMainWindowsCentralControlFollowsEveryResizeBetweenItsMenuAndStatusBar)
{
    QMainWindow& main = inMainWindow({800, 600});
    recordThreePages();
    for (const QSize size : {QSize(800, 600), QSize(1400, 900), QSize(900, 700)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        showAt(size);
        ASSERT_EQ(main.size(), size);
        // Not the screen's 1024 x 768 from the main window's top left.
        const QRect given = control->geometry();
        EXPECT_EQ(given, main.centralWidget()->geometry());
        EXPECT_TRUE(main.menuBar()->isVisible());
        EXPECT_TRUE(main.statusBar()->isVisible());
        EXPECT_LE(main.menuBar()->geometry().bottom(), given.top());
        EXPECT_GE(main.statusBar()->geometry().top(), given.bottom());
        expectLaidOutInItsGeometry();
    }
}

TEST_F(HostLayout, AResizeKeepsThePageTheZoomAndTheScrollPosition)
{
    inMainWindow({800, 600});
    recordThreePages();
    QTest::mouseClick(child("cmd_4"), Qt::LeftButton);   // Next
    auto* zoom = child<QComboBox>("cboZoom");
    zoom->setCurrentIndex(18);   // 200 %: wider than either window
    emit zoom->activated(18);
    auto* vertical = child<QScrollBar>("VScroll");
    auto* horizontal = child<QScrollBar>("HScroll");
    vertical->setValue(3000);
    horizontal->setValue(400);
    const QSize page = child("p1_0")->size();
    const QPoint shownAt = child("p1_0")->pos();

    showAt({1400, 900});
    EXPECT_EQ(child<QComboBox>("cboPage")->currentIndex(), 1);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("200%"));
    EXPECT_EQ(control->Zoom(), 8) << "the property keeps the value last written";
    EXPECT_EQ(vertical->value(), 3000);
    EXPECT_EQ(horizontal->value(), 400);
    EXPECT_EQ(child("p1_0")->size(), page);
    EXPECT_EQ(child("p1_0")->pos(), shownAt);
    // The page at 200 % in the larger area.
    expectScrollMaximaOfThePageShown();
}

TEST_F(HostLayout, AResizeTakesAScrollPositionBeyondTheNewRangeToItsEnd)
{
    inMainWindow({800, 600});
    recordThreePages();
    // At 200 % the page is wider than either window, so both have a range.
    auto* zoom = child<QComboBox>("cboZoom");
    zoom->setCurrentIndex(18);
    emit zoom->activated(18);
    auto* horizontal = child<QScrollBar>("HScroll");
    horizontal->setValue(horizontal->maximum());
    const int before = horizontal->maximum();
    showAt({1400, 900});
    expectScrollMaximaOfThePageShown();
    EXPECT_NE(horizontal->maximum(), before);
    EXPECT_EQ(horizontal->value(), std::min(before, horizontal->maximum()));
    showAt({800, 600});
    expectScrollMaximaOfThePageShown();
    EXPECT_LE(horizontal->value(), horizontal->maximum());
}

TEST_F(HostLayout, AControlSizedByTheLayoutBeforeItsJobStartsKeepsThatSize)
{
    // The host shows its window first and starts the job afterwards.
    inMainWindow({800, 600});
    const QRect given = control->geometry();
    recordThreePages();
    EXPECT_EQ(control->geometry(), given);
    expectLaidOutInItsGeometry();
}

// Hosts that lay the control out, besides a main window.
struct LayingHost {
    const char* name;
    std::function<std::unique_ptr<QWidget>(QWidget& control)> make;
};

const LayingHost kLayingHosts[] = {
    {"a layout with a label above", [](QWidget& control) {
         auto host = std::make_unique<QWidget>();
         auto* layout = new QVBoxLayout(host.get());
         layout->addWidget(new QLabel(QStringLiteral("Report")));
         layout->addWidget(&control);
         return host;
     }},
    {"a nested layout", [](QWidget& control) {
         auto host = std::make_unique<QWidget>();
         auto* outer = new QVBoxLayout(host.get());
         auto* inner = new QHBoxLayout;
         outer->addLayout(inner);
         inner->addWidget(new QLabel(QStringLiteral("Side")));
         inner->addWidget(&control);
         return host;
     }},
    {"a splitter", [](QWidget& control) {
         auto splitter = std::make_unique<QSplitter>();
         splitter->addWidget(new QLabel(QStringLiteral("Side")));
         splitter->addWidget(&control);
         return std::unique_ptr<QWidget>(std::move(splitter));
     }},
};

TEST_F(HostLayout, ALayoutOrASplitterGivesTheControlItsGeometry)
{
    for (const LayingHost& kind : kLayingHosts) {
        SCOPED_TRACE(kind.name);
        make(1024, 768);
        host = kind.make(*control);
        showAt({900, 700});
        recordThreePages();
        EXPECT_LT(control->width(), 900);
        EXPECT_LE(control->height(), 700);
        expectLaidOutInItsGeometry();
        showAt({1200, 800});
        expectLaidOutInItsGeometry();
        control.reset();
        host.reset();
    }
}

TEST_F(HostLayout, AChildWithoutALayoutAndAWindowOfItsOwnKeepTheScreenSizedStart)
{
    make(1024, 768);
    auto holder = std::make_unique<QWidget>();
    control->setParent(holder.get());
    host = std::move(holder);
    showAt({700, 500});
    recordThreePages();
    const QRect screen(0, 0, 1024, 768);
    EXPECT_EQ(control->geometry(), screen);
    control->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(window().size(), screen.size());
    EXPECT_EQ(child("Picture1")->width(), 1024);

    // A window of its own.
    control->setParent(nullptr);
    control->show();
    recordThreePages();
    EXPECT_EQ(control->geometry().size(), screen.size());
    control->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(window().size(), screen.size());
    EXPECT_EQ(child<QScrollBar>("VScroll")->maximum(), std::lround(kPageHeight - (768 * kTwipsPerPixel - 1430)));
}

TEST_F(HostLayout, AControlSqueezedBelowItsMinimumStillLaysOutWithinItself)
{
    make(1024, 768);
    host = kLayingHosts[0].make(*control);
    // A host that overrides the control's minimum size.
    control->setMinimumSize(0, 0);
    showAt({800, 600});
    recordThreePages();
    for (const QSize size : {QSize(120, 60), QSize(40, 30), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        showAt(size);
        for (const char* part : {"Picture1", "Mainpicture", "HScroll", "VScroll", "pageViewport"}) {
            SCOPED_TRACE(part);
            EXPECT_GE(child(part)->width(), 0);
            EXPECT_GE(child(part)->height(), 0);
        }
        for (const char* bar : {"HScroll", "VScroll"}) {
            const auto* scroll = child<QScrollBar>(bar);
            EXPECT_GE(scroll->value(), 0);
            EXPECT_LE(scroll->value(), scroll->maximum());
        }
    }
    expectLaidOutInItsGeometry();
}

// With a printer listed, the Print button opens the print settings dialog.
class HostLayoutWithPrinter : public HostLayout {
protected:
    void adjustServices(ControlServices& services) override
    {
        services.printers = std::make_unique<ListedPrinters>(
            std::vector<ListedPrinters::Printer>{{QStringLiteral("Office")}}, QStringLiteral("Office"));
    }
};

TEST_F(HostLayoutWithPrinter, ThePrintSettingsDialogOpensCentredInTheControlAndStaysSoWhenResized)
{
    inMainWindow({800, 600});
    recordThreePages();
    QTest::mouseClick(child("cmd_1"), Qt::LeftButton);
    QWidget* dialog = child("fraPrinter");
    ASSERT_TRUE(dialog->isVisible());
    for (const QSize size : {QSize(800, 600), QSize(1400, 900)}) {
        SCOPED_TRACE(size.width());
        showAt(size);
        // 6675 x 3840 twips, centred in the control rather than on the 1024 x 768 screen.
        EXPECT_EQ(dialog->size(), QSize(445, 256));
        EXPECT_NEAR(dialog->geometry().center().x(), control->width() / 2, 1);
        EXPECT_NEAR(dialog->geometry().center().y(), control->height() / 2, 1);
    }
}

TEST_F(HostLayout, TheSizeHintsAreTheDesignScreenAndTheStripAboveAnInchOfPage)
{
    QMainWindow& main = inMainWindow({800, 600});
    // 9600 x 7200 twips; 9600 x (705 + 1440 + 255 + 50).
    EXPECT_EQ(control->sizeHint(), QSize(640, 480));
    EXPECT_EQ(control->minimumSizeHint(), QSize(640, 163));
    // The host cannot squeeze the strip below its design width.
    showAt({300, 200});
    EXPECT_GE(main.width(), 640);
    EXPECT_GE(control->width(), 640);
    EXPECT_GE(control->height(), 163);
}

} // namespace
} // namespace Pavo::Internal::test
