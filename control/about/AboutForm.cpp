/*
 * Builds a fixed-size dialog from places written in twips, turning each into pixels with the
 * screen's own twips per pixel. The constructor sets up the window first, then passes each child
 * through placed() for its name and geometry and adds the fonts, colours and signals that differ
 * from the form's. Clicks on the two link labels are handed to links_, which works through the
 * shell and message services. The logo label stays empty until showEvent gives it a picture.
 */
#include "AboutForm.h"

#include "LinkLabel.h"
#include "VersionText.h"

#include "../../platform/FontSubstitutes.h"
#include "../../platform/ScreenService.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <cmath>

// The logo lives in a static library: its resource is pulled in by name,
// from outside any namespace.
static void loadAboutBoxLogo()
{
    Q_INIT_RESOURCE(AboutBox);
}

namespace Pavo::Internal::about {

namespace {

// A child's place on the form, twips: left, top, width, height.
struct Place {
    double left;
    double top;
    double width;
    double height;
};

// At 15 twips a pixel the client area comes to 318 x 336 pixels.
constexpr double kClientWidth = 4770;
constexpr double kClientHeight = 5040;

constexpr Place kOkPlace{3600, 120, 1095, 495};
constexpr Place kVersionPlace{120, 240, 2655, 255};
constexpr Place kSubtitlePlace{120, 720, 4455, 255};
constexpr Place kLogoPlace{120, 1320, 960, 960};
constexpr Place kEditionNotePlace{120, 2760, 4455, 855};
constexpr Place kWebPlace{240, 3960, 3975, 255};
constexpr Place kMailPlace{240, 4320, 3615, 255};

const QColor kFormBackground(255, 255, 192);
const QColor kOkBackground(192, 255, 192);
const QColor kVersionText(255, 0, 0);
const QColor kSubtitleText(0, 128, 0);
const QColor kWebText(0, 0, 255);
const QColor kMailText(128, 0, 128);

const QString kSubtitle = QStringLiteral("Print preview control, left-to-right edition");
const QString kEditionNote = QStringLiteral("A right-to-left edition of this control lays out reports in Hebrew, "
                                            "Arabic and other right-to-left languages.");
const QString kLogoPath = QStringLiteral(":/pavo/about/logo.svg");

int pixelsX(double twips, const ScreenService& screen)
{
    // Rounds to the nearest pixel, and under the default rounding mode a half goes to the even
    // one: 255 twips at 10 twips a pixel is 25.5 and gives 26.
    return static_cast<int>(std::nearbyint(twips / screen.twipsPerPixelX()));
}

int pixelsY(double twips, const ScreenService& screen)
{
    return static_cast<int>(std::nearbyint(twips / screen.twipsPerPixelY()));
}

// Hands back the widget with its own type, so a caller can create, place and keep a child in one
// expression. Left and width are rounded separately, so a right edge can differ by a pixel from
// its rounded twips.
template <class W>
W* placed(W* widget, const char* name, const Place& place, const ScreenService& screen)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(pixelsX(place.left, screen), pixelsY(place.top, screen), pixelsX(place.width, screen),
                        pixelsY(place.height, screen));
    return widget;
}

// A font by the name the design gives it ("Arial", "MS Sans Serif"),
// through the font substitution table.
QFont designFont(const char* name, double points, bool bold)
{
    const QString given = QString::fromLatin1(name);
    const QString family = substituteFamily(given);
    // An empty answer from the table means the given name is used unchanged.
    QFont font(family.isEmpty() ? given : family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    // Works on a copy of the current palette, so roles set by earlier calls survive; the subtitle
    // relies on this for its two colours.
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

AboutForm::AboutForm(const ScreenService& screen, MessageService& messages, SystemShell& shell, QWidget* parent)
    : QDialog(parent), links_(shell, messages)
{
    setObjectName(QStringLiteral("frmAbout_LTR"));
    setWindowTitle(QStringLiteral("About PavoPP1LTR"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(pixelsX(kClientWidth, screen), pixelsY(kClientHeight, screen));
    // The margin is halved in twips and only then rounded: a screen 15360 twips wide leaves (15360
    // - 4770) / 2 = 5295, or 353 pixels at 15 twips a pixel.
    move(pixelsX((screen.widthTwips() - kClientWidth) / 2, screen),
         pixelsY((screen.heightTwips() - kClientHeight) / 2, screen));
    setAutoFillBackground(true);
    setColour(*this, QPalette::Window, kFormBackground);
    const QFont plain = designFont("MS Sans Serif", 8.25, false);
    // Children without a font of their own, the note and both links, inherit this one.
    setFont(plain);

    auto* ok = placed(new QPushButton(QStringLiteral("OK"), this), "Command1", kOkPlace, screen);
    ok->setFont(designFont("Arial", 9.75, true));
    setColour(*ok, QPalette::Button, kOkBackground);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* version = placed(new QLabel(QStringLiteral("PavoPP1LTR Version ") + libraryVersionText(), this), "Label1",
                           kVersionPlace, screen);
    version->setFont(designFont("Arial", 8.25, true));
    setColour(*version, QPalette::WindowText, kVersionText);

    auto* subtitle = placed(new QLabel(kSubtitle, this), "Label5", kSubtitlePlace, screen);
    subtitle->setFont(designFont("Arial", 8.25, true));
    // A label doesn't fill its background by default; without this the white set below would not
    // show.
    subtitle->setAutoFillBackground(true);
    setColour(*subtitle, QPalette::WindowText, kSubtitleText);
    setColour(*subtitle, QPalette::Window, Qt::white);

    // The resource has to be registered before showEvent loads the logo by its path.
    loadAboutBoxLogo();
    logo_ = placed(new QLabel(this), "picEP", kLogoPlace, screen);

    auto* note = placed(new QLabel(kEditionNote, this), "Label6", kEditionNotePlace, screen);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* web = placed(new LinkLabel(QStringLiteral("Web page: ") + QString::fromLatin1(kMakerWebPage), this),
                       "lblWeb", kWebPlace, screen);
    setColour(*web, QPalette::WindowText, kWebText);
    connect(web, &LinkLabel::clicked, this, [this] { links_.openMakerWebPage(); });

    auto* mail = placed(new LinkLabel(QString::fromLatin1(kMakerMailAddress), this), "lblEmail", kMailPlace, screen);
    setColour(*mail, QPalette::WindowText, kMailText);
    connect(mail, &LinkLabel::clicked, this, [this] { links_.writeMailToMaker(); });

    // With the focus here at the start, Space presses OK and does not follow a link.
    ok->setFocus();
}

void AboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The size is in logical pixels and the ratio multiplies it: a 64 x 64 label at ratio 2 asks
    // for a picture of 128 x 128 device pixels. Each show event draws it afresh.
    logo_->setPixmap(QIcon(kLogoPath).pixmap(logo_->size(), devicePixelRatioF()));
}

} // namespace Pavo::Internal::about
