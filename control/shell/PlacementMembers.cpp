// The text placement members of the control: texts centred, against a
// margin, between two points or in a mixed-language line. The measuring is
// the dispatcher's.

#include "ControlImpl.h"

void PavoPP1LTR::centerIT(const QString& TXT, Pavo::AfterPrintType Entr) { d->placement.centerIT(TXT, Entr); }

void PavoPP1LTR::LeftIT(const QString& TXT, Pavo::AfterPrintType Entr) { d->placement.leftIT(TXT, Entr); }

void PavoPP1LTR::RightIT(const QString& TXT, Pavo::AfterPrintType Entr) { d->placement.rightIT(TXT, Entr); }

void PavoPP1LTR::SpecialCenter(float startxPoint, float endxPoint, const QString& TXT, Pavo::AfterPrintType Entr,
                               float startyPoint, float endyPoint)
{
    d->placement.specialCenter(startxPoint, endxPoint, TXT, Entr, startyPoint, endyPoint);
}

void PavoPP1LTR::centerMixedLanguages(const QString& TXT) { d->placement.centerMixedLanguages(TXT); }
