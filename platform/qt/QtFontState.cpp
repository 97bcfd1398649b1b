#include "QtFontState.h"

#include "../FontSubstitutes.h"
#include "../Surface.h"

#include <QFontDatabase>
#include <QImage>

#include <cmath>

namespace Pavo::Internal {

namespace {

int lineCount(const QString& text)
{
    return 1 + static_cast<int>(text.count(QLatin1Char('\n')));
}

} // namespace

int QtFontState::twipDotsPerMetre()
{
    return static_cast<int>(std::lround(1440.0 / 0.0254));
}

const QImage& QtFontState::twipDevice()
{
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
    setName(QStringLiteral("Ms Sans Serif"));
    setSize(8.25f);
}

std::optional<QString> QtFontState::familyFor(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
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
    const auto family = familyFor(name);
    if (!family)
        throw SurfaceError("no installed font serves the name \"" + name.toStdString() + "\"");
    name_ = name;
    family_ = *family;
    rebuild();
}

void QtFontState::setSize(float points)
{
    if (!(points >= kMinFontPoints && points <= kMaxFontPoints))
        throw SurfaceError("font size " + std::to_string(points) + " is outside 1 to 2048 points");
    size_ = points;
    rebuild();
}

void QtFontState::setBold(bool on)
{
    bold_ = on;
    rebuild();
}

void QtFontState::setItalic(bool on)
{
    italic_ = on;
    rebuild();
}

void QtFontState::setUnderline(bool on)
{
    underline_ = on;
    rebuild();
}

void QtFontState::setStrikethru(bool on)
{
    strikethru_ = on;
    rebuild();
}

void QtFontState::rebuild()
{
    QFont font(family_);
    font.setPointSizeF(size_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setStrikeOut(strikethru_);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    font_ = font;
    metrics_.reset();
}

const QFontMetricsF& QtFontState::metrics() const
{
    if (!metrics_)
        metrics_.emplace(font_, &twipDevice());
    return *metrics_;
}

float QtFontState::width(const QString& text) const
{
    if (!text.contains(QLatin1Char('\n')))
        return static_cast<float>(metrics().horizontalAdvance(text));
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics().horizontalAdvance(line));
    return static_cast<float>(widest);
}

float QtFontState::lineSpacing() const
{
    return static_cast<float>(metrics().lineSpacing());
}

float QtFontState::height(const QString& text) const
{
    return lineSpacing() * static_cast<float>(lineCount(text));
}

float QtFontState::ascent() const
{
    return static_cast<float>(metrics().ascent());
}

} // namespace Pavo::Internal
