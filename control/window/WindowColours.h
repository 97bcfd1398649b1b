#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

namespace Pavo::Internal::window {

// A plain 0x00BBGGRR colour as Qt's; anything else as white.
QColor toQColor(int32_t colour);

// The palette with its window and button faces in `colour`.
QPalette withBackground(QPalette palette, int32_t colour);
// The palette with its text in `colour`.
QPalette withText(QPalette palette, int32_t colour);

// The page lies on the preview area as a sheet on a desk: its one-pixel
// edge and the shadow beside it are the desk's colour (`desk`, 0x00BBGGRR)
// darkened, so that any scheme keeps its own hue and the page's extent shows
// at every zoom.
QColor sheetEdgeColour(int32_t desk);
QColor sheetShadowColour(int32_t desk);

// Paints the widget's face (a button's, a frame's, a list's box) in `colour`.
void paintBackground(QWidget& widget, int32_t colour);
void paintText(QWidget& widget, int32_t colour);

} // namespace Pavo::Internal::window
