/*
 * Keeps the font a surface has selected and measures text with it in twips. Setters check and
 * store a value, then drop what was built from the old one; font(), metrics() and vertical()
 * rebuild on demand, each from the one before. Widths come straight from metrics(), while ascent,
 * line spacing and height go through vertical(), which corrects very large sizes. The caches are
 * filled inside const methods without a lock, so one object must not be measured from two threads
 * at once.
 */
#include "QtFontState.h"

#include "../FontSubstitutes.h"
#include "../Surface.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include <cmath>

namespace Pavo::Internal {

namespace {

int lineCount(const QString& text)
{
    // Empty text counts as one line and a closing line break starts another: "a\n" gives 2.
    return 1 + static_cast<int>(text.count(QLatin1Char('\n')));
}

// Up to this pixel size the engine measures every font soundly: its
// fixed-point products of a font-unit value (at most 32767) and the pixel
// size stay well inside their range.
constexpr int kSurelySoundPixels = 512;

// A metric of the font at `pixels` agrees with its proportion measured at
// kSurelySoundPixels. The engine keeps 1/64 of a unit, and the reference's
// rounding grows with the ratio of the sizes; a broken metric is off by
// thousands of twips.
bool agrees(qreal measured, qreal perPixel, int pixels)
{
    // The tolerance grows with the size: 1.5 units at 500 pixels, 11 at 10000.
    return std::abs(measured - perPixel * pixels) <= 1.0 + 1e-3 * pixels;
}

} // namespace

int QtFontState::twipDotsPerMetre()
{
    // 1440 dots per inch is 56692.9 per metre, rounded to 56693 because QImage takes whole
    // numbers.
    return static_cast<int>(std::lround(1440.0 / 0.0254));
}

const QImage& QtFontState::twipDevice()
{
    // Made once and kept for the process, so references to it stay valid. Only its resolution
    // matters; its one pixel is never drawn.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(twipDotsPerMetre());
        image.setDotsPerMeterY(twipDotsPerMetre());
        return image;
    }();
    return device;
}

QtFontState::QtFontState()
{
    // Throws SurfaceError when no installed family serves this default name, so constructing a
    // font state can fail.
    setName(QStringLiteral("Ms Sans Serif"));
    setSize(8.25f);
}

std::optional<QString> QtFontState::familyFor(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // An installed family wins over a substitute, and is returned in its installed spelling
    // whatever the case of the name asked for.
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (family.compare(wanted, Qt::CaseInsensitive) == 0)
            return family;
    }
    const QString substitute = substituteFamily(wanted);
    if (!substitute.isEmpty() && families.contains(substitute, Qt::CaseInsensitive))
        return substitute;
    return std::nullopt;
}

void QtFontState::setName(const QString& name)
{
    // Looked up before anything is stored, so a name that fails leaves the previous font in force.
    const auto family = familyFor(name);
    if (!family)
        throw SurfaceError("no installed font serves the name \"" + name.toStdString() + "\"");
    name_ = name;
    family_ = *family;
    forgetBuiltFont();
}

void QtFontState::setSize(float points)
{
    // Written as a negated range because every comparison with NaN is false: NaN fails the range
    // and is refused too.
    if (!(points >= kMinFontPoints && points <= kMaxFontPoints))
        throw SurfaceError("font size " + std::to_string(points) + " is outside 1 to 2048 points");
    // A host sets the size of every item's font, most often to what it is.
    if (size_ == points)
        return;
    size_ = points;
    forgetBuiltFont();
}

void QtFontState::setBold(bool on)
{
    if (bold_ == on)
        return;
    bold_ = on;
    forgetBuiltFont();
}

void QtFontState::setItalic(bool on)
{
    if (italic_ == on)
        return;
    italic_ = on;
    forgetBuiltFont();
}

void QtFontState::setUnderline(bool on)
{
    if (underline_ == on)
        return;
    underline_ = on;
    forgetBuiltFont();
}

void QtFontState::setStrikethru(bool on)
{
    if (strikethru_ == on)
        return;
    strikethru_ = on;
    forgetBuiltFont();
}

void QtFontState::forgetBuiltFont()
{
    // All three go together, since the metrics are built from the font and the vertical metrics
    // from both. References returned by font(), metrics() or vertical() end here.
    font_.reset();
    metrics_.reset();
    vertical_.reset();
}

const QFont& QtFontState::font() const
{
    if (font_)
        return *font_;
    QFont& font = font_.emplace(family_);
    font.setPointSizeF(size_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setStrikeOut(strikethru_);
    // Without hinting, advances are not fitted to a pixel grid. QtLineShaper::forFont() also turns
    // down fonts that are hinted or not kerned.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

const QFontMetricsF& QtFontState::metrics() const
{
    if (!metrics_)
        metrics_.emplace(font(), &twipDevice());
    return *metrics_;
}

const QtFontState::VerticalMetrics& QtFontState::vertical() const
{
    if (vertical_)
        return *vertical_;
    const QFontMetricsF& direct = metrics();
    vertical_ = VerticalMetrics{direct.ascent(), direct.lineSpacing()};
    // Sizes of ordinary text are known sound without asking the engine.
    constexpr double kTwipsPerPoint = 20;
    // One pixel of the twip device is one twip, so 8.25 points are 165 pixels and return here,
    // while 26 points are 520 and go on. The 1 taken off leaves room for rounding to a whole
    // pixel.
    if (size_ * kTwipsPerPoint < kSurelySoundPixels - 1)
        return *vertical_;
    // The engine measures at a whole pixel size; this is the one it uses.
    const int pixels = QFontInfo(QFont(font(), &twipDevice())).pixelSize();
    if (pixels <= kSurelySoundPixels)
        return *vertical_;

    // The same font at a size known to be sound gives ascent, descent and leading per pixel, the
    // yardstick for the large size.
    QFont reference = font();
    reference.setPixelSize(kSurelySoundPixels);
    const QFontMetricsF proportions(reference, &twipDevice());
    const qreal ascentPerPixel = proportions.ascent() / kSurelySoundPixels;
    const qreal descentPerPixel = proportions.descent() / kSurelySoundPixels;
    const qreal leadingPerPixel = proportions.leading() / kSurelySoundPixels;
    // Sizes up to kSurelySoundPixels pass without a comparison, which also guarantees that the
    // halving loop below ends.
    const auto sound = [&](const QFontMetricsF& m, int at) {
        return at <= kSurelySoundPixels ||
               (agrees(m.ascent(), ascentPerPixel, at) && agrees(m.descent(), descentPerPixel, at) &&
                agrees(m.leading(), leadingPerPixel, at));
    };
    if (sound(direct, pixels))
        return *vertical_;
    // Halves the size, rounding up, until the metrics agree: 20000 pixels tries 10000, 5000 and so
    // on, reaching 313 at the latest. If 10000 is sound, its values are scaled by 2.
    for (int smaller = (pixels + 1) / 2;; smaller = (smaller + 1) / 2) {
        QFont font = this->font();
        font.setPixelSize(smaller);
        const QFontMetricsF measured(font, &twipDevice());
        if (sound(measured, smaller)) {
            const qreal scale = static_cast<qreal>(pixels) / smaller;
            vertical_ = VerticalMetrics{measured.ascent() * scale, measured.lineSpacing() * scale};
            return *vertical_;
        }
    }
}

qreal QtFontState::lineAdvance(const QFontMetricsF& metrics, const QString& line)
{
    const qreal advance = metrics.horizontalAdvance(line);
    if (!line.endsWith(QChar::SoftHyphen))
        return advance;
    // The hyphen's own advance is added without kerning against the letter before it, as
    // QtLineShaper does.
    return advance + metrics.horizontalAdvance(QLatin1Char('-'));
}

float QtFontState::width(const QString& text) const
{
    if (!text.contains(QLatin1Char('\n')))
        return static_cast<float>(lineAdvance(metrics(), text));
    // Text of several lines is as wide as its widest line.
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, lineAdvance(metrics(), line));
    return static_cast<float>(widest);
}

float QtFontState::lineSpacing() const
{
    return static_cast<float>(vertical().lineSpacing);
}

float QtFontState::height(const QString& text) const
{
    return lineSpacing() * static_cast<float>(lineCount(text));
}

float QtFontState::ascent() const
{
    return static_cast<float>(vertical().ascent);
}

} // namespace Pavo::Internal
