#pragma once

#include "DrawingState.h"

#include "../../platform/Surface.h"

#include <QFont>
#include <QString>

#include <cstdint>

namespace Pavo::Internal {

class MessageService;

// The setters of the drawing-state properties: each stores the value and
// applies it to the page canvas (and to the preview page once there is one).
// An illegal font name, size or colour is not an error for the host: the
// first time for each property the user is warned with a beep and a message,
// and the fallback ("Ms Sans Serif", 12 points, black) is applied.
class DrawingProperties {
public:
    DrawingProperties(DrawingState& state, Surface& canvas, MessageService& messages);

    // The preview page the setters also apply to; null while there is none.
    void setPreviewPage(Surface* page) { preview_ = page; }

    // A host sets both before nearly every text: kept short and inline.
    void setCurrentX(float twips)
    {
        state_.currentX = twips;
        canvas_.setCurrentX(twips);
        if (preview_)
            preview_->setCurrentX(twips);
    }
    void setCurrentY(float twips)
    {
        state_.currentY = twips;
        canvas_.setCurrentY(twips);
        if (preview_)
            preview_->setCurrentY(twips);
    }
    void setFontName(const QString& name);
    void setFontSize(float points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setForeColor(int32_t colour);
    // Kept for the getters only: the canvas does not take them.
    void setFontStrikethru(bool on);
    void setFontTransparent(bool on);
    void setFont(const QFont& font);

    static const QString& fallbackFontName();

private:
    void warnOnce(bool& warned, const QString& message);

    DrawingState& state_;
    Surface& canvas_;
    MessageService& messages_;
    Surface* preview_ = nullptr;
};

} // namespace Pavo::Internal
