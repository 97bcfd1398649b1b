// The preview window's navigation driven as a user drives it: toolbar
// clicks, keys on the page canvas and the scroll bars, the zoom images and
// list, the search frame, and centering from More Options.

#include "WindowFixture.h"

#include "../../control/recording/PrintItemRecord.h"
#include "../../control/viewer/NavigationController.h"
#include "../../control/window/PageView.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace Pavo::Internal::test {
namespace {

class NavigationWidgets : public WindowFixture {
protected:
    // Three pages of text, the second with "second page" on it; ended.
    PavoPP1LTR& threePages()
    {
        PavoPP1LTR& c = started();
        for (int page = 1; page <= 3; ++page) {
            c.printText(page == 2 ? QStringLiteral("the second page") : QStringLiteral("page text"),
                        Pavo::A2_JumpToNextLine);
            if (page < 3)
                c.printPage();
        }
        c.printLastPage();
        return c;
    }

    int pageIndex() const { return child<QComboBox>("cboPage")->currentIndex(); }
    QScrollBar& vertical() const { return *child<QScrollBar>("VScroll"); }
    QScrollBar& horizontal() const { return *child<QScrollBar>("HScroll"); }
    QWidget& page() const { return *child("p1_0"); }
    void click(const char* name) const { QTest::mouseClick(child(name), Qt::LeftButton); }

    std::vector<PrintItemRecord> records() const
    {
        QFile f(dir.filePath(QStringLiteral("pavo.rpt")));
        std::vector<PrintItemRecord> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        const QByteArray bytes = f.readAll();
        for (qsizetype at = 0; at + 263 <= bytes.size(); at += 263) {
            PrintItemRecord::Bytes raw{};
            std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData() + at), raw.size(), raw.begin());
            out.push_back(PrintItemRecord::decode(raw));
        }
        return out;
    }
};

TEST_F(NavigationWidgets, ToolbarPageButtonsAndThePageListChangePage)
{
    threePages();
    click("cmd_4");
    EXPECT_EQ(pageIndex(), 1);
    click("cmd_5");
    EXPECT_EQ(pageIndex(), 2);
    click("cmd_4");   // on the last page
    EXPECT_EQ(pageIndex(), 2);
    click("cmd_3");
    EXPECT_EQ(pageIndex(), 1);
    click("cmd_2");
    EXPECT_EQ(pageIndex(), 0);
    emit child<QComboBox>("cboPage")->activated(2);
    EXPECT_EQ(window().navigation().zoomStep(), 8);
    EXPECT_EQ(child<QComboBox>("cboPage")->currentIndex(), 2);
}

struct WidgetKeyCase {
    const char* name;
    const char* widget;
    Qt::Key key;
    int vertical;       // before; afterwards expectedVertical
    int expectedVertical;
    int expectedPageIndex;
};

TEST_F(NavigationWidgets, EveryKeyActsOncePerPressWhereverItIsPressed)
{
    threePages();
    const int vMax = vertical().maximum();
    ASSERT_GT(vMax, 3000);
    const WidgetKeyCase cases[] = {
        // An arrow on the page acts once, not on both its press and release.
        {"down on the page", "p1_0", Qt::Key_Down, 0, 240, 1},
        {"up on the page", "p1_0", Qt::Key_Up, 1000, 760, 1},
        // Page Down on the scroll bar moves 3000 once, without the bar's own step.
        {"page down on the scroll bar", "VScroll", Qt::Key_PageDown, 0, 3000, 1},
        {"page up on the scroll bar", "VScroll", Qt::Key_PageUp, 5000, 2000, 1},
        {"page down on the page", "p1_0", Qt::Key_PageDown, 0, 3000, 1},
        {"end on the horizontal bar", "HScroll", Qt::Key_End, 10, vMax, 1},
        {"F5 on the page", "p1_0", Qt::Key_F5, 900, 0, 1},
        {"F7 pages once", "p1_0", Qt::Key_F7, 0, 0, 2},
        {"F6 pages once", "VScroll", Qt::Key_F6, 0, 0, 0},
        {"page down at the bottom shows the next page", "p1_0", Qt::Key_PageDown, vMax, 0, 2},
    };
    for (const WidgetKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        emit child<QComboBox>("cboPage")->activated(1);
        vertical().setValue(c.vertical);
        QTest::keyClick(child(c.widget), c.key);
        EXPECT_EQ(vertical().value(), c.expectedVertical);
        EXPECT_EQ(pageIndex(), c.expectedPageIndex);
    }
    // With Shift held the viewer does nothing.
    emit child<QComboBox>("cboPage")->activated(1);
    QTest::keyClick(&page(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(pageIndex(), 1);
}

TEST_F(NavigationWidgets, ZoomImagesAndTheZoomListZoomThePage)
{
    threePages();
    const int pageWidth = page().width();
    QTest::mouseClick(child("Image1"), Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>("cboZoom")->currentIndex(), 9);
    QTest::mouseClick(child("Image2"), Qt::LeftButton);
    QTest::mouseClick(child("Image2"), Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>("cboZoom")->currentIndex(), 7);
    emit child<QComboBox>("cboZoom")->activated(18);
    EXPECT_EQ(window().navigation().zoomStep(), 18);
    // A new definitions file magnifies: the page is twice as wide at 200 %.
    EXPECT_EQ(page().width(), 2 * pageWidth);
}

TEST_F(NavigationWidgets, ZoomPropertyChoosesItsStepInTheListAndIgnoresOthers)
{
    PavoPP1LTR& c = threePages();
    c.setZoom(13);
    EXPECT_EQ(child<QComboBox>("cboZoom")->currentIndex(), 13);
    EXPECT_EQ(c.Zoom(), 13);
    c.setZoom(19);
    c.setZoom(-1);
    EXPECT_EQ(child<QComboBox>("cboZoom")->currentIndex(), 13);
    EXPECT_EQ(c.Zoom(), 13);
    // The user's choice in the list is not the property.
    emit child<QComboBox>("cboZoom")->activated(3);
    EXPECT_EQ(c.Zoom(), 13);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(NavigationWidgets, SearchFrameFindsTextOnALaterPageAndSaysWhenNothingMoreIsFound)
{
    threePages();
    click("cmd_6");
    auto* frame = child("fraSearch");
    auto* text = child<QLineEdit>("txtSearch");
    EXPECT_FALSE(frame->isHidden());
    QTest::keyClicks(text, QStringLiteral("second"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(pageIndex(), 1);

    // The hit is painted in magenta over the page.
    const QImage shown = window().pageView().grab().toImage();
    int magenta = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            magenta += c.red() > 150 && c.blue() > 150 && c.green() < 100 ? 1 : 0;
        }
    EXPECT_GT(magenta, 20);

    // Continue Search (F3) finds nothing more.
    QTest::keyClick(&page(), Qt::Key_F3);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("\"second\"\r\nNot found any more"));
    // The next F3 opens the frame again; Esc closes it.
    QTest::keyClick(&page(), Qt::Key_F3);
    EXPECT_FALSE(frame->isHidden());
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(frame->isHidden());
}

TEST_F(NavigationWidgets, MoreOptionsCenterPagesAndTfCenterPagesCentersAtTheJobEnd)
{
    threePages();
    emit child<QComboBox>("cboMoreOptions")->activated(4);
    for (const PrintItemRecord& r : records())
        EXPECT_EQ(r.centered, -1);
    EXPECT_EQ(pageIndex(), 0);
    EXPECT_TRUE(child("Prg1")->isHidden());
    EXPECT_TRUE(messages->shown.empty());

    PavoPP1LTR& c = started();
    c.tfCenterPages(true);
    c.printText(QStringLiteral("centred at the end"), Pavo::A2_JumpToNextLine);
    c.printLastPage();
    const auto rs = records();
    ASSERT_FALSE(rs.empty());
    EXPECT_EQ(rs.front().centered, -1);
    EXPECT_NE(rs.front().centerShiftPreview, 0);
}

TEST_F(NavigationWidgets, BadInputsGetTheirAnswerAndNothingEscapesTheWindow)
{
    PavoPP1LTR& c = threePages();

    // Zoom 19 and -1 by name: ignored, no error.
    c.setZoom(13);
    for (int bad : {19, -1}) {
        EXPECT_TRUE(c.setProperty("Zoom", QVariant::fromValue(static_cast<int16_t>(bad))));
        EXPECT_EQ(c.lastErrorNumber(), 0) << bad;
        EXPECT_EQ(c.Zoom(), 13) << bad;
        EXPECT_EQ(child<QComboBox>("cboZoom")->currentIndex(), 13) << bad;
    }

    // The search box holds 100 characters; a text that long is searched for.
    click("cmd_6");
    auto* text = child<QLineEdit>("txtSearch");
    QTest::keyClicks(text, QString(120, QLatin1Char('q')));
    EXPECT_EQ(text->text().size(), 100);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text,
              QStringLiteral("\"%1\"\r\nNot found any more").arg(QString(100, QLatin1Char('q'))));

    // Another process writes over the job file and then cuts it short while
    // it is shown: the pages draw what the file holds, and a page whose
    // records are cut off says so instead of showing blank; nothing is
    // thrown out of a click or a paint.
    const QString items = dir.filePath(QStringLiteral("pavo.rpt"));
    {
        QFile f(items);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(263 + 20);
        f.write(QByteArray(200, '\xff'));
    }
    click("cmd_5");
    EXPECT_EQ(pageIndex(), 2);
    ASSERT_TRUE(QFile::resize(items, 263 + 100));
    click("cmd_2");
    click("cmd_4");
    window().pageView().repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(pageIndex(), 1);
    ASSERT_EQ(messages->shown.size(), 3u) << "the first page and the second are cut short";
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_TRUE(messages->shown[i].text.contains(QLatin1String("cut short"))) << qPrintable(messages->shown[i].text);
}

TEST_F(NavigationWidgets, CloseEndsTheJobAndUnloadsTheHostWindowAndANewStartBeginsAfresh)
{
    PavoPP1LTR& c = threePages();
    click("cmd_0");
    EXPECT_EQ(hostWindow->unloads, 1);
    EXPECT_TRUE(messages->shown.empty());

    // The next start records a job of its own: two texts, two page numbers.
    c.StartPavoPrintPreview();
    c.printText(QStringLiteral("one"), Pavo::A2_JumpToNextLine);
    c.printPage();
    c.printText(QStringLiteral("two"), Pavo::A2_JumpToNextLine);
    c.printLastPage();
    EXPECT_EQ(child<QComboBox>("cboPage")->count(), 2);
    click("cmd_4");
    EXPECT_EQ(pageIndex(), 1);
    EXPECT_EQ(records().size(), 4u);
}

TEST_F(NavigationWidgets, CenteringNoticeIsTheHostsTextAndNewMarginsCenterAgainWhenAskedFor)
{
    PavoPP1LTR& c = threePages();
    c.fxNameWaitForCenter(QStringLiteral("Centring, one moment"));
    QString shown;
    QObject::connect(&window().navigation(), &NavigationController::centeringProgress, child("cmdShowDaf"),
            [&] { shown = text("cmdShowDaf"); });
    emit child<QComboBox>("cboMoreOptions")->activated(4);
    EXPECT_EQ(shown, QStringLiteral("Centring, one moment"));

    // Centred pages asked for: OK of the margins dialog centres every page
    // again for the new margins and shows the first page.
    c.tfCenterPages(true);
    click("cmd_5");
    ASSERT_EQ(pageIndex(), 2);
    shown.clear();
    emit child<QComboBox>("cboMoreOptions")->activated(1);
    auto* left = child<QComboBox>("cboLeftMargin");
    left->setCurrentIndex(left->currentIndex() + 100);
    click("cmdOKMarginsSetup");
    EXPECT_EQ(shown, QStringLiteral("Centring, one moment"));
    EXPECT_EQ(pageIndex(), 0);
    EXPECT_TRUE(messages->shown.empty());

    // Without the request OK draws the page on show and centres nothing.
    c.tfCenterPages(false);
    click("cmd_5");
    shown.clear();
    emit child<QComboBox>("cboMoreOptions")->activated(1);
    click("cmdOKMarginsSetup");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pageIndex(), 2);
}

} // namespace
} // namespace Pavo::Internal::test
