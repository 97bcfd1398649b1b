// Page headers: the slot setters, PrintHeader and the Header property.

#include "ControlImpl.h"

// The slot setters store into the slot that X picks and draw nothing themselves. header(X) and
// anyHeader(X) are separate lookups, so the same X names a different slot in each family.
void PavoPP1LTR::fxNameHeader(int16_t X, const QString& TXT) { d->headerSlots.header(X).text = TXT; }

void PavoPP1LTR::fxFontNameHeader(int16_t X, const QString& TXT)
{
    // Setting the name needs the page canvas, so the canvas must exist before a host names a
    // header font.
    d->headerSlots.header(X).font.setName(*d->pageCanvas, TXT);
}

// Size and colour go through the font's own setters, as the name does, while bold, underline and
// italic are plain fields. Keep to the setters where there is one, or their handling of the value
// is lost.
void PavoPP1LTR::fxFontsizeHeader(int16_t X, float kd) { d->headerSlots.header(X).font.setSize(kd); }

void PavoPP1LTR::fxFontBoldHeader(int16_t X, bool kd) { d->headerSlots.header(X).font.bold = kd; }
void PavoPP1LTR::fxFontUnderlineHeader(int16_t X, bool kd) { d->headerSlots.header(X).font.underline = kd; }
void PavoPP1LTR::fxFontItalicHeader(int16_t X, bool kd) { d->headerSlots.header(X).font.italic = kd; }

void PavoPP1LTR::fxForecolorHeader(int16_t X, int32_t kd) { d->headerSlots.header(X).font.setColour(kd); }

void PavoPP1LTR::fxAlignHeader(int16_t X, Pavo::AlignType AL) { d->headerSlots.header(X).alignment = AL; }
void PavoPP1LTR::fxKindOfHeader(int16_t X, Pavo::KindOfHeaderType AL) { d->headerSlots.header(X).kind = AL; }
void PavoPP1LTR::fxCurXHeader(int16_t X, float HeaderCurX) { d->headerSlots.header(X).x = HeaderCurX; }
void PavoPP1LTR::fxEnterAfterHeader(int16_t X, int16_t kd) { d->headerSlots.header(X).linesAfter = kd; }
void PavoPP1LTR::fxLinesBeforeHeader(int16_t X, int16_t kd) { d->headerSlots.header(X).linesBefore = kd; }

void PavoPP1LTR::fxNameAnyHeader(int16_t X, const QString& TXT) { d->headerSlots.anyHeader(X).text = TXT; }

void PavoPP1LTR::fxFontNameAnyHeader(int16_t X, const QString& TXT)
{
    d->headerSlots.anyHeader(X).font.setName(*d->pageCanvas, TXT);
}

void PavoPP1LTR::fxFontsizeAnyHeader(int16_t X, float kd) { d->headerSlots.anyHeader(X).font.setSize(kd); }

void PavoPP1LTR::fxFontBoldAnyHeader(int16_t X, bool kd) { d->headerSlots.anyHeader(X).font.bold = kd; }
void PavoPP1LTR::fxFontUnderlineAnyHeader(int16_t X, bool kd) { d->headerSlots.anyHeader(X).font.underline = kd; }
void PavoPP1LTR::fxFontItalicAnyHeader(int16_t X, bool kd) { d->headerSlots.anyHeader(X).font.italic = kd; }

void PavoPP1LTR::fxForecolorAnyHeader(int16_t X, int32_t kd) { d->headerSlots.anyHeader(X).font.setColour(kd); }

void PavoPP1LTR::fxAlignAnyHeader(int16_t X, Pavo::AlignType AL) { d->headerSlots.anyHeader(X).alignment = AL; }
void PavoPP1LTR::fxKindOfAnyHeader(int16_t X, Pavo::KindOfHeaderType AL) { d->headerSlots.anyHeader(X).kind = AL; }
// Takes a 16-bit whole number where fxCurXHeader takes a float, so a caller's 100.5 arrives here
// as 100.
void PavoPP1LTR::fxCurXAnyHeader(int16_t X, int16_t HeaderCurX) { d->headerSlots.anyHeader(X).x = HeaderCurX; }
// A slot of this family is given a y position, while the header slots above are given counts of
// lines before and after.
void PavoPP1LTR::fxCurYAnyHeader(int16_t X, int16_t HeaderCurY) { d->headerSlots.anyHeader(X).y = HeaderCurY; }

void PavoPP1LTR::PrintHeader() { d->headers.printHeader(); }

bool PavoPP1LTR::Header() const { return d->headerSlots.enabled; }

void PavoPP1LTR::setHeader(bool on)
{
    // The mode is checked before anything is stored, so a refused set leaves the switch as it was
    // and the container untold.
    if (d->designMode())
        throw PavoError(PavoError::SetNotPermitted,
                        QStringLiteral("Set not permitted: Header can be set only while the control runs in its host"));
    // Stored before the container is told, so a container that reads Header back during the
    // notification gets the new value.
    d->headerSlots.enabled = on;
    d->propertyChanged(QStringLiteral("Header"));
}
