#pragma once

#include "WindowContext.h"

#include <QGroupBox>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;

namespace Pavo::Internal::window {

// The margins dialog, fraMarginsSetup: a list of the 401 values 0.00 to
// 4.00 cm per margin, "Set the defaults", OK and Cancel. OK writes the
// margins to "pavo.dfn", moves the page-number line when the bottom margin
// changed and runs afterNewMargins (the page drawn again, or every page
// centred again); Cancel goes back to the margins as
// last confirmed.
class MarginsFrame final : public QGroupBox {
    Q_OBJECT
public:
    // `numberLineMoved` hands the page-number line and break limit of the
    // page at 100 % (twips) to the view's owner.
    MarginsFrame(const WindowContext& context, std::function<void(float numberLineY, float breakY)> numberLineMoved,
                 std::function<void()> afterNewMargins, QWidget* parent);

    // At every job start: the lists filled afresh and set to the margins
    // the geometry holds.
    void startJob();

    void confirm();
    void abandon();

private:
    void loadDefaults(bool ticked);
    void selectPositions(const std::array<int, 4>& positions);

    WindowContext context_;
    std::function<void(float, float)> numberLineMoved_;
    std::function<void()> afterNewMargins_;
    std::array<QComboBox*, 4> lists_{};
    QCheckBox* defaults_ = nullptr;
};

} // namespace Pavo::Internal::window
