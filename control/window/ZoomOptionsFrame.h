#pragma once

#include "WindowContext.h"

#include "../viewer/ZoomOptions.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;

namespace Pavo::Internal::window {

// The zoom options dialog, fraZoomOptions: three switches that decide what
// follows the zoom besides positions and font sizes. OK stores them in
// "pavo.dfn" and has the page drawn again; Cancel only hides the frame. The
// switches in force are the check boxes' states either way.
class ZoomOptionsFrame final : public QGroupBox {
    Q_OBJECT
public:
    // `putInForce` hands the switches to the view's owner; `redrawPage` has
    // the page drawn with them.
    ZoomOptionsFrame(const WindowContext& context, std::function<void(ZoomOptions)> putInForce,
                     std::function<void()> redrawPage, QWidget* parent);

    // At every job start: the check boxes from the stored values.
    void startJob();
    ZoomOptions checked() const;

    void confirm();
    void abandon();

private:
    WindowContext context_;
    std::function<void(ZoomOptions)> putInForce_;
    std::function<void()> redrawPage_;
    QCheckBox* currentX_ = nullptr;
    QCheckBox* width_ = nullptr;
    QCheckBox* height_ = nullptr;
};

} // namespace Pavo::Internal::window
