// Paging repaints what a person sees change and nothing else: the page
// canvas once, the page list, the button pressed; a scroll bar only when
// its position moves.

#include "WindowFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace Pavo::Internal::test {
namespace {

// Counts the paints of every widget of the application, by object name; a
// widget's inner parts without a name of ours (a list's text box) count as
// the widget.
class PaintCounts final : public QObject {
public:
    PaintCounts() { qApp->installEventFilter(this); }
    ~PaintCounts() override { qApp->removeEventFilter(this); }
    std::map<std::string, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const QObject* named = watched;
        while (named->parent() && (named->objectName().isEmpty() || named->objectName().startsWith(u"qt_")))
            named = named->parent();
        ++paints[named->objectName().toStdString()];
        return false;
    }
};

class RepaintsOnPaging : public WindowFixture {
protected:
    // Four pages, ended, shown and painted.
    void fourPagesShown()
    {
        PavoPP1LTR& c = started();
        for (int page = 1; page <= 4; ++page) {
            c.printText(QStringLiteral("page %1").arg(page), Pavo::A2_JumpToNextLine);
            if (page < 4)
                c.printPage();
        }
        c.printLastPage();
        control->show();
        settle();
    }

    static void settle()
    {
        for (int round = 0; round < 20; ++round)
            QApplication::processEvents();
    }
};

TEST_F(RepaintsOnPaging, ANewPageRepaintsTheCanvasOnceAndNoWidgetWhoseLookStays)
{
    struct Step {
        const char* what;
        void (*take)(QWidget& nextButton, QWidget& canvas);
        std::vector<const char*> repainted;
        std::vector<const char*> alsoUnchanged;
    };
    const std::vector<const char*> unchanged{"VScroll", "HScroll", "cmd_3", "cmd_5", "cboZoom",
                                             "cboMoreOptions", "Image2", "Picture1", "Mainpicture"};
    const Step steps[] = {
        {"the Next button", [](QWidget& next, QWidget&) { QTest::mouseClick(&next, Qt::LeftButton); },
         {"p1_0", "cboPage", "cmd_4"},
         {}},
        {"F7 on the page", [](QWidget&, QWidget& canvas) { QTest::keyClick(&canvas, Qt::Key_F7); },
         {"p1_0", "cboPage"},
         {"cmd_4"}},
    };
    fourPagesShown();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int pageBefore = child<QComboBox>("cboPage")->currentIndex();
        PaintCounts counts;
        step.take(*child("cmd_4"), *child("p1_0"));
        settle();
        ASSERT_EQ(child<QComboBox>("cboPage")->currentIndex(), pageBefore + 1);
        EXPECT_EQ(counts.paints["p1_0"], 1);
        for (const char* name : step.repainted)
            EXPECT_GE(counts.paints[name], 1) << name;
        for (const auto& names : {unchanged, step.alsoUnchanged}) {
            for (const char* name : names)
                EXPECT_EQ(counts.paints[name], 0) << name;
        }
    }
}

TEST_F(RepaintsOnPaging, AScrollBarRepaintsWhenItsPositionMoves)
{
    fourPagesShown();
    auto* vertical = child<QScrollBar>("VScroll");
    const int before = vertical->value();
    PaintCounts counts;
    QTest::keyClick(child("p1_0"), Qt::Key_Down);
    settle();
    ASSERT_GT(vertical->value(), before);
    EXPECT_GE(counts.paints["VScroll"], 1);
    EXPECT_GE(counts.paints["p1_0"], 1);
}

} // namespace
} // namespace Pavo::Internal::test
