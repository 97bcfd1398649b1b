#pragma once

#include "../viewer/ZoomOptions.h"

namespace Pavo::Internal {

class JobFiles;
class PictureLoader;
struct JobState;
struct PageGeometry;

// The recorded job a print run replays, and what the preview knows of it
// that paper needs too. Everything is borrowed; the run only reads it.
struct PrintJobSource {
    JobFiles& files;
    const JobState& job;
    const PageGeometry& geometry;
    const PictureLoader& pictures;
    // The zoom options in force in the preview.
    ZoomOptions zoomOptions;
    // PageNumberLineY at 100 %, twips.
    float numberLineY = 0;
    // The screen's horizontal twips per pixel, which line widths were drawn
    // in (15 at 96 DPI).
    float screenTwipsPerPixelX = 15;
};

} // namespace Pavo::Internal
