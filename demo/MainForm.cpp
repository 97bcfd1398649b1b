/*
 * Builds the form in code from two tables of captions and twips rectangles, turned into pixels
 * through ScreenTwips. The radio buttons of each table share one frame as parent, and Qt makes
 * radio buttons exclusive among siblings, so the two choices are independent of each other. The
 * form runs nothing itself: it emits signals, and its owner reads the choice through chosenSample
 * and centerAllPages. Code can make the same choice through choose.
 */
#include "MainForm.h"

#include "ScreenTwips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace {

struct Option {
    const char* caption;
    double left, top, width, height; // twips inside the frame
};

// The position in this table is the sample number that chosenSample returns and choose accepts, so
// reordering the entries changes which sample a caption runs.
constexpr std::array<Option, MainForm::kSamples> kSampleOptions{{
    {"Trial Balance", 240, 120, 2415, 375},
    {"Draw Grid step by step", 240, 600, 2415, 375},
    {"Draw Grid at once", 240, 1080, 2415, 375},
    {"Draw Graphics", 240, 1560, 2415, 375},
    {"Preview only Balance Sheet", 3000, 120, 5175, 375},
    {"Preview only Profit and Loss Statement", 3000, 600, 5175, 375},
    {"Preview only Profit and Loss Statement and save it", 3000, 1080, 5175, 375},
    {"Preview Balance Sheet and add the formatted print of Profit and Loss which was saved before", 3000, 1560,
     5175, 495},
}};

// Index 1 must stay the centring choice: centerAllPages and choose both rely on it.
constexpr std::array<Option, 2> kCenterOptions{{
    {"Show as is", 240, 180, 2415, 375},
    {"Center all pages", 3000, 180, 2415, 375},
}};

QFrame* greyFrame(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* frame = new QFrame(parent); // owned by the form
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Box);
    // A child widget does not paint its palette's Window colour unless this is set; the grey below
    // would not show.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    frame->setGeometry(geometry);
    return frame;
}

// A caption too long for its button is broken into lines at blanks, as the
// taller button of option 7 shows it.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int width)
{
    QString lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // For example, if "aaa bbb" fits but "aaa bbb ccc" does not, the result is "aaa bbb", a
        // line break, then "ccc". The test for an empty line keeps a first word that is too wide
        // from producing a blank line; such a word stays whole and overruns the width.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + line;
}

QRadioButton* option(QFrame* frame, const QString& name, const Option& o)
{
    auto* button = new QRadioButton(frame); // owned by the frame
    button->setObjectName(name);
    button->setGeometry(ScreenTwips::toPixels(o.left, o.top, o.width, o.height));
    // The part of the button that the caption cannot use: the round indicator, the style's gap
    // beside it and 4 pixels to spare. The geometry has to be set before this, because the
    // wrapping reads the button's width.
    const int indicator = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                          button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + 4;
    button->setText(wrapped(QString::fromUtf8(o.caption), button->fontMetrics(), button->width() - indicator));
    return button;
}

} // namespace

MainForm::MainForm()
{
    setObjectName(QStringLiteral("frmMain_LTR"));
    setWindowTitle(QStringLiteral("MainForm - Examples of using Pavo Print Preview control Left To Right direction"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // At 15 twips per pixel this is 590 by 311 pixels.
    setFixedSize(ScreenTwips::toPixelsX(8850), ScreenTwips::toPixelsY(4665));

    QFrame* samples = greyFrame(this, "fraChoosePreview", ScreenTwips::toPixels(120, 120, 8610, 2235));
    for (int i = 0; i < kSamples; ++i) {
        optChoosePreview_[static_cast<std::size_t>(i)] =
            option(samples, QStringLiteral("optChoosePreview_%1").arg(i), kSampleOptions[static_cast<std::size_t>(i)]);
    }
    // The first frame ends at 120 + 2235 = 2355 twips, so starting at 2475 leaves the same gap of
    // 120 as at the form's edges.
    QFrame* centring = greyFrame(this, "fraCenterPages", ScreenTwips::toPixels(120, 2475, 8610, 735));
    for (int i = 0; i < 2; ++i) {
        optCenterPages_[static_cast<std::size_t>(i)] =
            option(centring, QStringLiteral("optCenterPages_%1").arg(i), kCenterOptions[static_cast<std::size_t>(i)]);
    }
    // Each group starts with one button checked, and a click cannot uncheck it without checking
    // another, so chosenSample finds a selection.
    optChoosePreview_[0]->setChecked(true);
    optCenterPages_[1]->setChecked(true);

    auto* show = new QPushButton(QStringLiteral("Show me"), this); // owned by the form
    show->setObjectName(QStringLiteral("cmdShow"));
    show->setGeometry(ScreenTwips::toPixels(3000, 3450, 2850, 735));
    show->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 0, 0); color: white; "
                                       "font-weight: bold; border: 1px solid black; }"
                                       "QPushButton:pressed { background-color: rgb(192, 0, 0); }"));
    show->setDefault(true);
    connect(show, &QPushButton::clicked, this, &MainForm::showMeClicked);

    // Beyond the form's design: the control's about box, reached by a person.
    auto* about = new QPushButton(QStringLiteral("About the control"), this); // owned by the form
    about->setObjectName(QStringLiteral("cmdAbout"));
    about->setGeometry(ScreenTwips::toPixels(6600, 3570, 2130, 495));
    connect(about, &QPushButton::clicked, this, &MainForm::aboutClicked);
}

int MainForm::chosenSample() const
{
    for (int i = 0; i < kSamples; ++i) {
        if (optChoosePreview_[static_cast<std::size_t>(i)]->isChecked())
            return i;
    }
    return -1;
}

bool MainForm::centerAllPages() const
{
    return optCenterPages_[1]->isChecked();
}

void MainForm::choose(int sample, bool centerAllPages)
{
    // A number out of range leaves the selected sample alone, while the centring choice is still
    // applied.
    if (sample >= 0 && sample < kSamples)
        optChoosePreview_[static_cast<std::size_t>(sample)]->setChecked(true);
    optCenterPages_[centerAllPages ? 1 : 0]->setChecked(true);
}

void MainForm::centerOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize area = screen->size();
    // The frame's size includes the title bar and borders, so the window as seen is centred, not
    // just its content.
    const QSize outer = frameGeometry().size();
    move((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

// Centres the form again each time it is shown, so after a preview it returns to the middle even
// if the person had moved it.
void MainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centerOnScreen();
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centerOnScreen();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Sent only for a real close: hiding the form while a sample runs delivers no close event.
    emit closed();
}
