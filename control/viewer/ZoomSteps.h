#pragma once

namespace Pavo::Internal {

// The zoom list's 19 steps: step i is the zoom factor (20 + 10 i) / 100, from
// 20 % to 200 %. The Zoom property holds a step; a new control has 100 %.
inline constexpr int kZoomSteps = 19;
inline constexpr int kLastZoomStep = kZoomSteps - 1;
inline constexpr int kZoom100Step = 8;

inline bool isZoomStep(int step)
{
    return step >= 0 && step <= kLastZoomStep;
}

// The zoom list's entry for a step: 20 to 200.
inline constexpr int zoomPercentOfStep(int step)
{
    return step * 10 + 20;
}

// The factor in single precision, as the page is drawn with it.
inline float zoomFactorOfStep(int step)
{
    return static_cast<float>(zoomPercentOfStep(step)) / 100.0f;
}

// From this zoom on, a centred page is shown scrolled to its middle
// (compared in single precision: 0.699999988).
inline constexpr float kCenterScrollZoom = 0.7f;

} // namespace Pavo::Internal
