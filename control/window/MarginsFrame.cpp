/*
 * Edits the four margins as list positions, which are turned into twips for the page geometry and
 * centimetres for the definitions record; the arrays all run left, right, top, bottom. Ticking the
 * defaults changes the geometry at once, confirming takes over what the lists show and stores it,
 * and abandoning restores the geometry from savedMargins. The lists are empty until startJob fills
 * them, so it has to run before a position can be selected.
 */
#include "MarginsFrame.h"

#include "GuardedHandler.h"
#include "WindowColours.h"
#include "WindowWidgets.h"

#include "../recording/JobFiles.h"
#include "../recording/MarginList.h"
#include "../recording/PageGeometry.h"
#include "../viewer/ViewState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace Pavo::Internal::window {

namespace {

constexpr int32_t kOkGreen = 0x00FF00;
constexpr int32_t kCancelRed = 0x8080FF;

} // namespace

MarginsFrame::MarginsFrame(const WindowContext& context,
                           std::function<void(float numberLineY, float breakY)> numberLineMoved,
                           std::function<void()> afterNewMargins, QWidget* parent)
    : QGroupBox(parent), context_(context), numberLineMoved_(std::move(numberLineMoved)),
      afterNewMargins_(std::move(afterNewMargins))
{
    const ScreenService& screen = context.screen;
    const auto& p = kMarginsPlaces;
    // Labels and lists alternate in the places: side 2 has its label at 4 and its list at 5. That
    // leaves 8 for the check box and 9 and 10 for the buttons.
    for (std::size_t side = 0; side < 4; ++side) {
        auto* label = placed(new QLabel(this), p[side * 2], screen);
        label->setTextFormat(Qt::PlainText);
        label->setFont(arialBold());
        lists_[side] = placed(new QComboBox(this), p[side * 2 + 1], screen);
        lists_[side]->setFont(arialBold());
    }
    defaults_ = placed(new QCheckBox(this), p[8], screen);
    defaults_->setFont(designFont(QStringLiteral("Ms Sans Serif"), 8.25, true));
    auto* ok = placed(new QPushButton(this), p[9], screen);
    auto* cancel = placed(new QPushButton(this), p[10], screen);
    for (QPushButton* b : {ok, cancel})
        b->setFont(sansSerifBold(9.75));
    paintBackground(*ok, kOkGreen);
    paintBackground(*cancel, kCancelRed);

    // The handlers capture the service itself, not the constructor's parameter, so they can run
    // after the constructor has returned; the service has to outlive them.
    MessageService& messages = context.messages;
    connect(defaults_, &QCheckBox::toggled, this,
            [this, &messages](bool on) { guarded(messages, [&] { loadDefaults(on); }); });
    connect(ok, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { abandon(); }); });
}

// Sets the lists only; keeping the geometry's listPositions equal to them is left to the callers.
void MarginsFrame::selectPositions(const std::array<int, 4>& positions)
{
    for (std::size_t side = 0; side < 4; ++side)
        lists_[side]->setCurrentIndex(positions[side]);
}

void MarginsFrame::startJob()
{
    // A later start fills the lists afresh rather than appending to them.
    const QStringList entries = MarginList::entries();
    for (QComboBox* list : lists_) {
        list->clear();
        list->addItems(entries);
    }
    selectPositions(context_.geometry.listPositions);
    const QSignalBlocker quiet(defaults_);
    defaults_->setChecked(false);
}

void MarginsFrame::loadDefaults(bool ticked)
{
    // Unticking puts nothing back; abandon is what returns to the saved margins.
    if (!ticked)
        return;
    PageGeometry& g = context_.geometry;
    std::array<int, 4> positions{};
    for (std::size_t side = 0; side < 4; ++side)
        positions[side] = MarginList::positionOf(g.defaultMarginsCm[side]);
    selectPositions(positions);
    // In force at once, before OK; the confirmed margins stay for Cancel.
    g.listPositions = positions;
    // Twips are taken from the list position, not from the default's centimetres, so that the
    // geometry holds exactly the value the list shows.
    g.leftMargin = MarginList::twipsAt(positions[0]);
    g.rightMargin = MarginList::twipsAt(positions[1]);
    g.pageTopY = MarginList::twipsAt(positions[2]);
    g.bottomMargin = MarginList::twipsAt(positions[3]);
}

void MarginsFrame::confirm()
{
    PageGeometry& g = context_.geometry;
    DefinitionsRecord& definitions = context_.files.definitions();
    // Copied before applyMarginLists runs, so that the comparison below is with the bottom margin
    // saved before this OK.
    const float savedBottom = g.savedMargins[3];
    for (std::size_t side = 0; side < 4; ++side) {
        g.listPositions[side] = lists_[side]->currentIndex();
        definitions.marginValues[side] = MarginList::cmAt(g.listPositions[side]);
    }
    g.applyMarginLists();
    {
        const QSignalBlocker quiet(defaults_);
        defaults_->setChecked(false);
    }
    // Hidden before the file is written: if writing throws, the frame is closed already and the
    // geometry keeps the new margins, but the steps below do not run.
    hide();
    context_.files.writeDefinitions();

    // Done ahead of afterNewMargins_, so that whatever it draws finds the number line in its new
    // place.
    if (g.bottomMargin != savedBottom) {
        g.placeNumberLine();
        numberLineMoved_(g.pageNumberLineY, g.pageBreakY);
    }
    afterNewMargins_();
}

void MarginsFrame::abandon()
{
    PageGeometry& g = context_.geometry;
    g.leftMargin = g.savedMargins[0];
    g.rightMargin = g.savedMargins[1];
    g.pageTopY = g.savedMargins[2];
    g.bottomMargin = g.savedMargins[3];
    for (std::size_t side = 0; side < 4; ++side) {
        // Twips back to centimetres, then to steps of the list: 2.5 cm in steps of 0.01 cm is
        // position 250. Rounded to the nearest, because a quotient just short of 250 would be cut
        // to 249 by the cast alone.
        g.listPositions[side] = static_cast<int>(
            std::nearbyint(g.savedMargins[side] / MarginList::kTwipsPerCm / MarginList::kStepCm));
    }
    selectPositions(g.listPositions);
    {
        const QSignalBlocker quiet(defaults_);
        defaults_->setChecked(false);
    }
    hide();
}

} // namespace Pavo::Internal::window
