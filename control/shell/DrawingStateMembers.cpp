// The drawing-state properties and text output members of the control.

#include "ControlImpl.h"

#include "../recording/PrintItem.h"

// The getters read the drawing state directly, while the setters below go through d->properties.
// Writing to d->drawing from a setter would bypass what DrawingProperties does with the value.
float PavoPP1LTR::CurrentX() const { return d->drawing.currentX; }
float PavoPP1LTR::CurrentY() const { return d->drawing.currentY; }
QString PavoPP1LTR::FontName() const { return d->drawing.fontName; }
float PavoPP1LTR::FontSize() const { return d->drawing.fontSize; }
bool PavoPP1LTR::FontBold() const { return d->drawing.fontBold; }
bool PavoPP1LTR::FontItalic() const { return d->drawing.fontItalic; }
bool PavoPP1LTR::FontUnderline() const { return d->drawing.fontUnderline; }
bool PavoPP1LTR::FontStrikethru() const { return d->drawing.fontStrikethru; }
bool PavoPP1LTR::FontTransparent() const { return d->drawing.fontTransparent; }
QFont PavoPP1LTR::Font() const { return d->drawing.font; }
int32_t PavoPP1LTR::ForeColor() const { return d->drawing.foreColor; }

// The value is set before the mark is asked, so a set that throws neither uses up the mark nor
// tells the container.
void PavoPP1LTR::setCurrentX(float twips)
{
    d->properties.setCurrentX(twips);
    // Setting 100 and then 200 after a load stores both values in turn but tells the container
    // just once, at the 100.
    if (d->positionChanges.firstXChange())
        d->propertyChanged(QStringLiteral("CurrentX"));
}

void PavoPP1LTR::setCurrentY(float twips)
{
    d->properties.setCurrentY(twips);
    // Y has a mark of its own, so an earlier change of X does not silence the first change of Y.
    if (d->positionChanges.firstYChange())
        d->propertyChanged(QStringLiteral("CurrentY"));
}

// Unlike the position, the font and colour setters tell the container on each successful call,
// even when the value is the one already set.
void PavoPP1LTR::setFontName(const QString& name)
{
    d->properties.setFontName(name);
    d->propertyChanged(QStringLiteral("FontName"));
}

void PavoPP1LTR::setFontSize(float points)
{
    d->properties.setFontSize(points);
    d->propertyChanged(QStringLiteral("FontSize"));
}

void PavoPP1LTR::setFontBold(bool on)
{
    d->properties.setFontBold(on);
    d->propertyChanged(QStringLiteral("FontBold"));
}

void PavoPP1LTR::setFontItalic(bool on)
{
    d->properties.setFontItalic(on);
    d->propertyChanged(QStringLiteral("FontItalic"));
}

void PavoPP1LTR::setFontUnderline(bool on)
{
    d->properties.setFontUnderline(on);
    d->propertyChanged(QStringLiteral("FontUnderline"));
}

void PavoPP1LTR::setFontStrikethru(bool on)
{
    d->properties.setFontStrikethru(on);
    d->propertyChanged(QStringLiteral("FontStrikethru"));
}

void PavoPP1LTR::setFontTransparent(bool on)
{
    d->properties.setFontTransparent(on);
    d->propertyChanged(QStringLiteral("FontTransparent"));
}

// The container hears of "Font" alone. FontName, FontSize and the style properties are not
// announced, although a font carries those values too.
void PavoPP1LTR::setFontObject(const QFont& font)
{
    d->properties.setFont(font);
    d->propertyChanged(QStringLiteral("Font"));
}

void PavoPP1LTR::setForeColor(int32_t colour)
{
    d->properties.setForeColor(colour);
    d->propertyChanged(QStringLiteral("ForeColor"));
}

void PavoPP1LTR::printText(const QString& TXT, Pavo::AfterPrintType Entr)
{
    // Only "end the line" ends it: any other value, 0 and the kinds of other
    // items among them, records text that stays on the line.
    d->dispatcher.dispatchText(TXT, Entr == Pavo::A2_JumpToNextLine);
}

// The line end goes through the same dispatcher as text, so it keeps its place among the items
// recorded before and after it.
void PavoPP1LTR::JumpToNextLine() { d->dispatcher.dispatch(Pavo::Internal::PrintItem::lineEnd()); }

// Text is measured on the page canvas, not on the screen window, so the result follows the font
// the canvas has at the moment of the call.
float PavoPP1LTR::TextWidth(const QString& Str) const { return d->pageCanvas->textWidth(Str); }
float PavoPP1LTR::TextHeight(const QString& Str) const { return d->pageCanvas->textHeight(Str); }
float PavoPP1LTR::gtStartCurX() const { return d->drawing.lastTextStartX; }
float PavoPP1LTR::gtEndCurX() const { return d->drawing.lastTextEndX; }
