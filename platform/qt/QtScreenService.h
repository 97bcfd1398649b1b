#pragma once

#include "../ScreenService.h"

namespace Pavo::Internal {

// The primary screen as Qt reports it; 640 x 480 at 96 DPI when there is none.
class QtScreenService final : public ScreenService {
public:
    float widthTwips() const override;
    float heightTwips() const override;
    float twipsPerPixelX() const override;
    float twipsPerPixelY() const override;
    double devicePixelRatio() const override;
};

} // namespace Pavo::Internal
