/*
 * Applies font and colour settings to the page canvas, and to the preview page while one is set,
 * and keeps them in the shared DrawingState. Name, size and colour go to the surfaces first and
 * are stored once accepted; a SurfaceError from either surface brings a warning, at most one per
 * property, and a fallback for both. Bold, italic and underline have no fallback and are stored
 * before they are applied. Strikethru, transparency and the QFont reach no surface.
 */
#include "DrawingProperties.h"

#include "Blanks.h"
#include "DrawingState.h"

#include "../../platform/MessageService.h"
#include "../../platform/Surface.h"

namespace Pavo::Internal {

namespace {

// Not the 14 points a DrawingState starts with: a refused size gives 12, whatever size was set
// before.
constexpr float kFallbackFontSize = 12;
constexpr int32_t kFallbackForeColor = 0;

const QString kIllegalFontName = QStringLiteral(
    "You defined illegal FontName.\r\n"
    "That FontName, for now changed to Ms Sans Serif.\r\n"
    "Please contact your software supplier.");
const QString kIllegalFontSize = QStringLiteral(
    "You defined illegal FontSize\r\n"
    "Size less then 1.That FontSize, for now changed to 12.\r\n"
    "Please contact your software supplier.");
const QString kIllegalForeColor = QStringLiteral(
    "You defined illegal ForeColor.\r\n"
    "That ForeColor, for now changed to black.\r\n"
    "Please contact your software supplier.");

} // namespace

DrawingProperties::DrawingProperties(DrawingState& state, Surface& canvas, MessageService& messages)
    : state_(state), canvas_(canvas), messages_(messages)
{
}

const QString& DrawingProperties::fallbackFontName()
{
    static const QString name = QStringLiteral("Ms Sans Serif");
    return name;
}

void DrawingProperties::warnOnce(bool& warned, const QString& message)
{
    if (warned)
        return;
    // Set before the message is shown, so that a setter called again while it is up returns above
    // without a second one.
    warned = true;
    messages_.beep();
    messages_.show(message, MessageButtons::Ok, MessageIcon::Warning);
}

void DrawingProperties::setFontName(const QString& name)
{
    const QString trimmed = trimBlanks(name);
    try {
        canvas_.setFontName(trimmed);
        if (preview_)
            preview_->setFontName(trimmed);
        // The getter gives the name back as the host wrote it, while records get the trimmed one
        // the surfaces took: "Arial " stays in fontName, "Arial" goes to recordedFontName.
        state_.fontName = name;
        state_.recordedFontName = trimmed;
    } catch (const SurfaceError&) {
        warnOnce(state_.warnedFontName, kIllegalFontName);
        state_.fontName = fallbackFontName();
        state_.recordedFontName = fallbackFontName();
        // The canvas may have taken the name before the preview refused it, so both are set again.
        // A SurfaceError thrown here is not caught and reaches the caller.
        canvas_.setFontName(fallbackFontName());
        if (preview_)
            preview_->setFontName(fallbackFontName());
    }
}

void DrawingProperties::setFontSize(float points)
{
    try {
        canvas_.setFontSize(points);
        if (preview_)
            preview_->setFontSize(points);
        state_.fontSize = points;
    } catch (const SurfaceError&) {
        warnOnce(state_.warnedFontSize, kIllegalFontSize);
        state_.fontSize = kFallbackFontSize;
        canvas_.setFontSize(kFallbackFontSize);
        if (preview_)
            preview_->setFontSize(kFallbackFontSize);
    }
}

void DrawingProperties::setFontBold(bool on)
{
    state_.fontBold = on;
    canvas_.setFontBold(on);
    if (preview_)
        preview_->setFontBold(on);
}

void DrawingProperties::setFontItalic(bool on)
{
    state_.fontItalic = on;
    canvas_.setFontItalic(on);
    if (preview_)
        preview_->setFontItalic(on);
}

void DrawingProperties::setFontUnderline(bool on)
{
    state_.fontUnderline = on;
    canvas_.setFontUnderline(on);
    if (preview_)
        preview_->setFontUnderline(on);
}

void DrawingProperties::setFontStrikethru(bool on) { state_.fontStrikethru = on; }
void DrawingProperties::setFontTransparent(bool on) { state_.fontTransparent = on; }
void DrawingProperties::setFont(const QFont& font) { state_.font = font; }

void DrawingProperties::setForeColor(int32_t colour)
{
    try {
        canvas_.setForeColor(colour);
        if (preview_)
            preview_->setForeColor(colour);
        state_.foreColor = colour;
    } catch (const SurfaceError&) {
        // Each property has its own flag: an earlier warning about a font name does not silence
        // this one.
        warnOnce(state_.warnedForeColor, kIllegalForeColor);
        state_.foreColor = kFallbackForeColor;
        canvas_.setForeColor(kFallbackForeColor);
        if (preview_)
            preview_->setForeColor(kFallbackForeColor);
    }
}

} // namespace Pavo::Internal
