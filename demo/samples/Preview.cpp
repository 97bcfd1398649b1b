/*
 * Forwards typed calls to a late-bound control, turning each into a property write, a property
 * read or a method call by name. The object keeps no drawing state of its own: font, colour and
 * position live in the control, so a setter affects what is printed or measured after it.
 * Arguments travel as positional lists, so their order and number are part of the contract, and
 * the member names are plain strings that the compiler cannot check.
 */
#include "Preview.h"

#include "../LateBoundControl.h"

namespace {

// Draw mode 13 (copy pen) and draw style 0 (solid): what every sample draws with.
constexpr int kCopyPen = 13;
constexpr int kSolid = 0;
// Character rows from the start to the end point as given.
constexpr int kAsDefined = 0;
// Equal in value to kSolid and kAsDefined, but each name fills a different argument position, so
// they are not interchangeable.
constexpr int kHorizontal = 0;

// Converts the enum to a plain int, so the variant in the argument list holds 1 or 2 rather than a
// value of a C++ enum type.
QVariant after(After a)
{
    return static_cast<int>(a);
}

} // namespace

void Preview::setFontName(const QString& name) { control_.set("FontName", name); }
void Preview::setFontSize(double points) { control_.set("FontSize", points); }
void Preview::setFontBold(bool on) { control_.set("FontBold", on); }
void Preview::setFontItalic(bool on) { control_.set("FontItalic", on); }
void Preview::setFontUnderline(bool on) { control_.set("FontUnderline", on); }
void Preview::setForeColor(int32_t colour) { control_.set("ForeColor", colour); }
void Preview::setCurrentX(double x) { control_.set("CurrentX", x); }
void Preview::setCurrentY(double y) { control_.set("CurrentY", y); }
double Preview::currentY() { return control_.get("CurrentY").toDouble(); }
double Preview::textWidth(const QString& text) { return control_.call("TextWidth", {text}).toDouble(); }
double Preview::textHeight(const QString& text) { return control_.call("TextHeight", {text}).toDouble(); }

void Preview::setHeader(bool on) { control_.set("Header", on); }
void Preview::setZoom(int step) { control_.set("Zoom", step); }
void Preview::centerPages(bool on) { control_.call("tfCenterPages", {on}); }
void Preview::setPrintFooter1(bool on) { control_.set("tfPrintFooter1", on); }
// This class writes only true; PrintFootnote does so shortly before its centerIT call.
void Preview::dontConsiderNextForCenter() { control_.set("DontConsiderForCenter", true); }
void Preview::proportionalToPageNumberLine() { control_.call("fxProporional_CurrentY", {1}); }
bool Preview::afterPage() { return control_.get("gtAfterPage").toBool(); }
double Preview::pageNumberLineY() { return control_.get("currentYofPageNumber").toDouble(); }
double Preview::topMargin() { return control_.call("gtTopMargin").toDouble(); }
double Preview::leftMargin() { return control_.call("gtLeftMargin").toDouble(); }
double Preview::scaleWidth() { return control_.get("ScaleWidth").toDouble(); }
double Preview::scaleHeight() { return control_.get("ScaleHeight").toDouble(); }

void Preview::printText(const QString& text, After a) { control_.call("printText", {text, after(a)}); }
void Preview::jumpToNextLine() { control_.call("JumpToNextLine"); }
void Preview::centerIT(const QString& text, After a) { control_.call("centerIT", {text, after(a)}); }

// The line choice sits between the text and the vertical bounds. A caller that leaves out endY
// sends 0 in the last place.
void Preview::specialCenter(double startX, double endX, const QString& text, After a, double startY, double endY)
{
    control_.call("SpecialCenter", {startX, endX, text, after(a), startY, endY});
}

// The row stays on its line, which lets PrintUnderlineRow draw a second row at the same height
// before it moves down.
void Preview::printCharacterRow(double startX, double endX, int16_t code)
{
    control_.call("fxPrintingChars",
                  {startX, endX, code, kHorizontal, after(After::Stay), kAsDefined});
}

// The mode goes before the style here, while printBox and printCircle send the style first;
// copying the order from one to the other would swap 13 and 0.
void Preview::printLine(double x1, double y1, double x2, double y2, int32_t colour, int drawWidth, int align)
{
    control_.call("printLine", {x1, y1, x2, y2, colour, kCopyPen, kSolid, drawWidth, align});
}

void Preview::printBox(double x1, double y1, double x2, double y2, int32_t fillColour, int drawWidth, int fillStyle,
                       int align, const QString& text)
{
    control_.call("printBox", {x1, y1, x2, y2, fillColour, kSolid, kCopyPen, drawWidth, fillStyle, align, text});
}

// The two 0.0 values hold the places between colour and text, so that text and aspect arrive as
// the 13th and 14th arguments.
void Preview::printCircle(double x, double y, int32_t fillColour, int drawWidth, int fillStyle, double radius,
                          int align, int32_t colour, const QString& text, double aspect)
{
    control_.call("printCircle", {x, y, fillColour, kSolid, kCopyPen, drawWidth, fillStyle, radius, align, colour,
                                  0.0, 0.0, text, aspect});
}

void Preview::printPicture(const QString& file, int alignHorizontal, int alignVertical)
{
    control_.call("printPicture", {file, alignHorizontal, alignVertical});
}

void Preview::checkMin2() { control_.call("checkMin2"); }
void Preview::printPage() { control_.call("printPage"); }
void Preview::printLastPage() { control_.call("printLastPage"); }
void Preview::printHeader() { control_.call("PrintHeader"); }

void Preview::printingLineAbovePageNumber(const QString& character)
{
    control_.call("PrintingLineAbovePagenumber", {character});
}

// The slot number goes first, and one member serves several slots: SetStatementFooters fills 1 to
// 4 with it.
void Preview::footer(int slot, const QString& text, const QString& fontName, double size, bool bold, int32_t colour)
{
    // Not italic, not underlined.
    control_.call("Footer1Right", {slot, text, fontName, size, bold, false, false, colour});
}

// Like the header setters below, this passes the header line's number first, so one line is built
// up from several calls, one for each attribute.
void Preview::headerText(int line, const QString& text) { control_.call("fxNameHeader", {line, text}); }
void Preview::headerFontName(int line, const QString& name) { control_.call("fxFontNameHeader", {line, name}); }
void Preview::headerFontSize(int line, double points) { control_.call("fxFontsizeHeader", {line, points}); }
void Preview::headerBold(int line, bool on) { control_.call("fxFontBoldHeader", {line, on}); }
void Preview::headerUnderline(int line, bool on) { control_.call("fxFontUnderlineHeader", {line, on}); }
void Preview::headerColour(int line, int32_t colour) { control_.call("fxForecolorHeader", {line, colour}); }
void Preview::headerAlign(int line, int align) { control_.call("fxAlignHeader", {line, align}); }
void Preview::headerX(int line, double x) { control_.call("fxCurXHeader", {line, x}); }
void Preview::headerLinesAfter(int line, int lines) { control_.call("fxEnterAfterHeader", {line, lines}); }

void Preview::savePrint(const QString& file)
{
    // The cancel result is not looked at.
    control_.call("SavePrint", {file, false});
}

void Preview::readPrint(const QString& file) { control_.call("ReadPrint", {file}); }
