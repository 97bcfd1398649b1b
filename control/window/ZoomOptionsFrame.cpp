/*
 * Builds a frame of three check boxes and two buttons, and carries the boxes' states to the view
 * and to the stored definitions. The check boxes are the only copy of the switches kept here:
 * startJob fills them from the definitions, and both buttons pass on what they show through
 * putInForce_. confirm also stores them and redraws the page.
 */
#include "ZoomOptionsFrame.h"

#include "GuardedHandler.h"
#include "WindowColours.h"
#include "WindowWidgets.h"

#include "../recording/JobFiles.h"
#include "../viewer/ViewState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace Pavo::Internal::window {

ZoomOptionsFrame::ZoomOptionsFrame(const WindowContext& context, std::function<void(ZoomOptions)> putInForce,
                                   std::function<void()> redrawPage, QWidget* parent)
    : QGroupBox(parent), context_(context), putInForce_(std::move(putInForce)), redrawPage_(std::move(redrawPage))
{
    const ScreenService& screen = context.screen;
    const auto& p = kZoomOptionsPlaces;
    auto* heading = placed(new QLabel(this), p[0], screen);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setLayoutDirection(Qt::LeftToRight);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    currentX_ = placed(new QCheckBox(this), p[1], screen);
    width_ = placed(new QCheckBox(this), p[2], screen);
    height_ = placed(new QCheckBox(this), p[3], screen);
    for (QWidget* w : {static_cast<QWidget*>(heading), static_cast<QWidget*>(currentX_),
                       static_cast<QWidget*>(width_), static_cast<QWidget*>(height_)})
        w->setFont(arialBold());
    auto* ok = placed(new QPushButton(this), p[4], screen);
    auto* cancel = placed(new QPushButton(this), p[5], screen);
    for (QPushButton* b : {ok, cancel})
        b->setFont(sansSerifBold(9.75));
    paintBackground(*ok, 0x00FF00);
    paintBackground(*cancel, 0x8080FF);

    // The lambdas refer to the service itself, not to this local reference, so it has to live as
    // long as the buttons can be clicked.
    MessageService& messages = context.messages;
    connect(ok, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { abandon(); }); });
}

void ZoomOptionsFrame::startJob()
{
    const ZoomOptions stored = ZoomOptions::fromStored(context_.files.definitions());
    currentX_->setChecked(stored.currentX);
    width_->setChecked(stored.width);
    height_->setChecked(stored.height);
    // Nothing here is connected to the check boxes, so setting them alone would not reach the
    // view.
    putInForce_(stored);
}

ZoomOptions ZoomOptionsFrame::checked() const
{
    return ZoomOptions{currentX_->isChecked(), width_->isChecked(), height_->isChecked()};
}

void ZoomOptionsFrame::confirm()
{
    hide();
    // Has to come before the redraw, which would otherwise still use the old switches.
    putInForce_(checked());
    checked().storeIn(context_.files.definitions());
    context_.files.writeDefinitions();
    redrawPage_();
}

void ZoomOptionsFrame::abandon()
{
    // The check boxes are not set back, so the frame shows the same states when opened again,
    // until startJob reloads the stored ones.
    hide();
    // Not stored, but in force from the next render on.
    putInForce_(checked());
}

} // namespace Pavo::Internal::window
