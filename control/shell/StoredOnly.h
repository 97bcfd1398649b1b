#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace Pavo::Internal {

// Design-time properties the control keeps and stores with its host's form.
// Zoom is the one value of the property: the navigation keeps only the zoom
// list's selection, which the user may change without changing the property.
struct StoredOnly {
    static constexpr int16_t kDefaultZoom = 8;     // "100%"
    static constexpr int16_t kLastZoom = 18;       // "200%"
    static constexpr float kDefaultMaxp = 16834;
    static constexpr float kDefaultMinp = 15034;

    bool autoSize = false;
    bool autoRedraw = false;
    QString asciiChar;
    QVariant line;
    float drawWidth = 0;
    float maxp = kDefaultMaxp;
    float minp = kDefaultMinp;
    bool dontConsiderForCenter = false;
    int16_t zoom = kDefaultZoom;
    // The font of the visible page canvas ("fxCharset").
    QFont pageCanvasFont;
};

} // namespace Pavo::Internal
