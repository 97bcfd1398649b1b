/*
 * Wraps a tool button's caption at its spaces each time it is painted, filling each line as far as
 * the room inside the frame allows, and gives the style the wrapped copy to draw.
 */
#include "CaptionButton.h"

#include <QFontMetrics>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace Pavo::Internal::window {

namespace {

// Room kept between the caption and the button's frame on each side, pixels.
constexpr int kCaptionMargin = 1;

} // namespace

QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(caption) <= width || !caption.contains(QLatin1Char(' ')))
        return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line takes any word, however wide, so no word is split and no empty line is
        // stored. With room for 10 characters of equal width, "Print the page" becomes "Print the"
        // and "page".
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines.join(QLatin1Char('\n'));
}

CaptionButton::CaptionButton(QWidget* parent) : QToolButton(parent) {}

int CaptionButton::captionWidth() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // Both sides lose the frame and the margin: 60 pixels with a frame of 2 leave 60 - 2 * 3 = 54.
    return width() - 2 * (frame + kCaptionMargin);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = wrappedCaption(option.text, option.fontMetrics, captionWidth());
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace Pavo::Internal::window
