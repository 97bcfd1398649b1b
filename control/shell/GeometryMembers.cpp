// The page geometry and margin members of the control.

#include "ControlImpl.h"

// The braces take the margins in the order left, right, top, bottom. The job files go along here,
// but not with the default margins below.
void PavoPP1LTR::fxMargins(float lftMargin, float rtMargin, float tpMargin, float btmMargin)
{
    d->geometry.changeMargins({lftMargin, rtMargin, tpMargin, btmMargin}, d->files);
}

void PavoPP1LTR::fxDefaultMargins(float lMargin, float rMargin, float tMargin, float bMargin)
{
    d->geometry.setDefaultMargins({lMargin, rMargin, tMargin, bMargin});
}

float PavoPP1LTR::gtLeftMargin() const { return d->geometry.leftMargin; }
float PavoPP1LTR::gtRightMargin() const { return d->geometry.rightMargin; }
// The top margin is read from pageTopY, not from a field named like the other three.
float PavoPP1LTR::gtTopMargin() const { return d->geometry.pageTopY; }
float PavoPP1LTR::gtBottomMargin() const { return d->geometry.bottomMargin; }

float PavoPP1LTR::ScaleWidth() const { return d->geometry.pageScaleWidth; }
float PavoPP1LTR::ScaleHeight() const { return d->geometry.pageScaleHeight; }
float PavoPP1LTR::gtPrWidth() const { return d->geometry.pageWidth; }
float PavoPP1LTR::currentYofPageNumber() const { return d->geometry.pageNumberLineY; }
// The refused setters ignore their argument and never return normally, since refuseReadOnly is
// [[noreturn]]. Nothing in the geometry changes.
void PavoPP1LTR::setScaleWidth(float) { d->refuseReadOnly("ScaleWidth"); }
void PavoPP1LTR::setScaleHeight(float) { d->refuseReadOnly("ScaleHeight"); }
void PavoPP1LTR::setGtPrWidth(float) { d->refuseReadOnly("gtPrWidth"); }
void PavoPP1LTR::setCurrentYofPageNumber(float) { d->refuseReadOnly("currentYofPageNumber"); }

void PavoPP1LTR::fxreduceTwips(float SZ) { d->geometry.setReduceTwips(SZ); }

void PavoPP1LTR::fxProporional_CurrentY(Pavo::Proporional_CurrentY PROP)
{
    // The enum travels as a 16-bit number, so its values must fit in int16_t to arrive unchanged.
    d->dispatcher.setNextFromNumberLine(static_cast<int16_t>(PROP));
}
