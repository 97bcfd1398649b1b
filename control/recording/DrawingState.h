#pragma once

#include "../../platform/LaterX.h"

#include <QFont>
#include <QString>

#include <cstdint>

namespace Pavo::Internal {

// The drawing-state properties as the host set them (what their getters
// return), the font name written into text records, and the once-only
// warning flags for illegal values.
struct DrawingState {
    // Twips; after a text that stays on its line, owed its width until read.
    LaterX currentX = 0;
    float currentY = 0;        // twips
    QString fontName = QStringLiteral("Ms Sans Serif");
    float fontSize = 14;       // points
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    bool fontTransparent = false;
    int32_t foreColor = 0;     // 0x00BBGGRR
    QFont font;

    // Written into the FontName field of every record.
    QString recordedFontName = QStringLiteral("Ms Sans Serif");

    // Canvas X before and after the last text written (twips); the end is
    // measured when it is read.
    float lastTextStartX = 0;
    LaterX lastTextEndX = 0;

    // Direction of the last character row recorded (0 horizontal, 1
    // vertical), which a saved print file keeps; a saved print replay sets it.
    int16_t charRowDirection = 0;

    // An illegal FontName, FontSize or ForeColor is warned about once in the
    // life of the control.
    bool warnedFontName = false;
    bool warnedFontSize = false;
    bool warnedForeColor = false;
};

} // namespace Pavo::Internal
