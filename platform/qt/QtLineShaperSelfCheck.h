#pragma once

#include <QFont>

namespace Pavo::Internal {

class QtLineShaper;

// Whether `shaper`, made for `font`, shapes a few probe texts exactly as
// the Qt in use lays them out: the same glyphs at the same positions, the
// same advance and the same ascent. The shaper re-creates Qt's own shaping,
// so a Qt that shapes differently (another version, another build) shows
// here, and the font's texts are then left to Qt. False as well when the
// shaper shapes no probe at all, since nothing then shows that it agrees.
bool shapesProbesAsQt(QtLineShaper& shaper, const QFont& font);

} // namespace Pavo::Internal
