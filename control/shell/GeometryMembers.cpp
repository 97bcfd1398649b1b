// The page geometry and margin members of the control.

#include "ControlImpl.h"

#include "../recording/MarginList.h"

#include <cmath>

void PavoPP1LTR::fxMargins(float lftMargin, float rtMargin, float tpMargin, float btmMargin)
{
    const std::array<float, 4> cm{lftMargin, rtMargin, tpMargin, btmMargin};
    for (const float value : cm) {
        if (!Pavo::Internal::MarginList::isValidCm(value))
            throw PavoError(PavoError::InvalidArgument,
                            QStringLiteral("Invalid argument: a margin of %1 cm is outside 0 to 4 cm").arg(value));
    }
    auto& definitions = d->files.definitions();
    const Pavo::Internal::DefinitionsRecord before = definitions;
    for (std::size_t i = 0; i < cm.size(); ++i)
        definitions.marginValues[i] = cm[i];
    try {
        d->files.writeDefinitions();
    } catch (...) {
        definitions = before;
        throw;
    }
    d->geometry.selectMargins(definitions);
    d->geometry.applyMarginLists();
}

void PavoPP1LTR::fxDefaultMargins(float lMargin, float rMargin, float tMargin, float bMargin)
{
    d->geometry.defaultMarginsCm = {Pavo::Internal::PageGeometry::clampDefaultMargin(lMargin),
                                    Pavo::Internal::PageGeometry::clampDefaultMargin(rMargin),
                                    Pavo::Internal::PageGeometry::clampDefaultMargin(tMargin),
                                    Pavo::Internal::PageGeometry::clampDefaultMargin(bMargin)};
}

float PavoPP1LTR::gtLeftMargin() const { return d->geometry.leftMargin; }
float PavoPP1LTR::gtRightMargin() const { return d->geometry.rightMargin; }
float PavoPP1LTR::gtTopMargin() const { return d->geometry.pageTopY; }
float PavoPP1LTR::gtBottomMargin() const { return d->geometry.bottomMargin; }

float PavoPP1LTR::ScaleWidth() const { return d->geometry.pageScaleWidth; }
float PavoPP1LTR::ScaleHeight() const { return d->geometry.pageScaleHeight; }
float PavoPP1LTR::gtPrWidth() const { return d->geometry.pageWidth; }
float PavoPP1LTR::currentYofPageNumber() const { return d->geometry.pageNumberLineY; }
void PavoPP1LTR::setScaleWidth(float) { d->refuseReadOnly("ScaleWidth"); }
void PavoPP1LTR::setScaleHeight(float) { d->refuseReadOnly("ScaleHeight"); }
void PavoPP1LTR::setGtPrWidth(float) { d->refuseReadOnly("gtPrWidth"); }
void PavoPP1LTR::setCurrentYofPageNumber(float) { d->refuseReadOnly("currentYofPageNumber"); }

void PavoPP1LTR::fxreduceTwips(float SZ)
{
    d->geometry.reduceTwips = std::isnan(SZ) || SZ < 0 ? 0.0f : SZ;
}

void PavoPP1LTR::fxProporional_CurrentY(Pavo::Proporional_CurrentY PROP)
{
    d->pending.fromNumberLine = static_cast<int16_t>(PROP);
}
