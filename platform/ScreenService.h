#pragma once

namespace Pavo::Internal {

// The screen the preview is shown on, in twips. Twips per pixel is
// 1440 / the screen's logical DPI (15 at 96 DPI).
class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual float widthTwips() const = 0;
    virtual float heightTwips() const = 0;
    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
    virtual double devicePixelRatio() const { return 1.0; }
};

// A screen of fixed size, for hosts without a display and for tests.
class FixedScreen final : public ScreenService {
public:
    FixedScreen(float widthPixels, float heightPixels, float twipsPerPixel = 15.0f)
        : widthPixels_(widthPixels), heightPixels_(heightPixels), twipsPerPixel_(twipsPerPixel) {}
    float widthTwips() const override { return widthPixels_ * twipsPerPixel_; }
    float heightTwips() const override { return heightPixels_ * twipsPerPixel_; }
    float twipsPerPixelX() const override { return twipsPerPixel_; }
    float twipsPerPixelY() const override { return twipsPerPixel_; }

private:
    float widthPixels_;
    float heightPixels_;
    float twipsPerPixel_;
};

} // namespace Pavo::Internal
