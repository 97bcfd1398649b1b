// The control's members as reached by name: each forwards to the PavoPP1LTR
// member of the same name and turns a failure into the last error (see
// LateBoundInterface.h).

#include <PavoPP1LTR/LateBoundInterface.h>
#include <PavoPP1LTR/PavoError.h>
#include <PavoPP1LTR/PavoPP1LTR.h>

#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <type_traits>

namespace Pavo {

namespace {

// A twips or points value given by name as a double, for the float the
// control keeps; one that no float holds is refused, not cut.
float toFloat(double value)
{
    // Converting a finite double beyond the float range is undefined in C++, so it has to be
    // stopped before the cast. The largest float is about 3.4e38: 1e39 is refused and 1e38 passes.
    // Infinity and NaN skip the test, because a float can hold both.
    if (std::isfinite(value) && std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw PavoError(PavoError::Overflow, QStringLiteral("Overflow: %1 is too large for the property").arg(value));
    // Within the range the value is rounded to the nearest float, so 0.1 is kept as about
    // 0.100000001 and a tiny value such as 1e-60 becomes 0.
    return static_cast<float>(value);
}

} // namespace

// The PavoPP1LTR part does not exist yet while this runs, so control() must not be used from here.
LateBoundInterface::LateBoundInterface(QWidget* parent) : QWidget(parent) {}

// The PavoPP1LTR part is already destroyed at this point, so control() is out of bounds here as
// well.
LateBoundInterface::~LateBoundInterface() = default;

// Reads the field without byName, which would reset it to 0 before it could be read. It can
// therefore be asked repeatedly after one call.
int LateBoundInterface::lastErrorNumber() const noexcept { return lastErrorNumber_; }

// Bypasses byName for the same reason. The text is empty when the last call by name succeeded.
QString LateBoundInterface::lastErrorDescription() const { return lastErrorDescription_; }

// Only PavoPP1LTR derives from this class (its constructor is protected).
PavoPP1LTR& LateBoundInterface::control() { return static_cast<PavoPP1LTR&>(*this); }

// Both fields are stored before the signal goes out, so a directly connected slot already finds
// this error in lastErrorNumber and lastErrorDescription. The signal carries the parameters, not
// the fields, since a slot that calls a member by name resets the fields while other slots are
// still waiting.
void LateBoundInterface::raise(int number, const QString& description)
{
    lastErrorNumber_ = number;
    lastErrorDescription_ = description;
    emit errorOccurred(number, description);
}

// Runs one call on the control and turns an exception into the last error, so the members below
// need no try blocks of their own. The result type is that of the lambda. The template is defined
// in this file, so a new member that uses it has to be defined here too.
template <class Call> auto LateBoundInterface::byName(Call&& call) -> decltype(call())
{
    using Result = decltype(call());
    // Cleared before the call, so an error of an earlier call does not linger: after a call by
    // name, 0 means that this one succeeded.
    lastErrorNumber_ = 0;
    lastErrorDescription_.clear();
    // The order of the handlers matters. std::bad_alloc derives from std::exception, so its
    // handler has to come before the general one or running out of memory would be told as an
    // internal error.
    try {
        // This serves void calls as well, because C++ lets a void function return a void
        // expression.
        return call();
    } catch (const PavoError& e) {
        // The control's own errors keep their number and text. Setting Header in design mode, for
        // instance, arrives here as SetNotPermitted with the message built in setHeader.
        raise(e.number(), e.message());
    } catch (const std::bad_alloc&) {
        // QStringLiteral keeps its text in static data, so building this description asks for no
        // further memory.
        raise(PavoError::OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        // The text of what() is read as UTF-8 and put behind a fixed prefix, so a host can tell
        // such a failure from the control's own messages.
        raise(PavoError::InternalError, QStringLiteral("Internal error: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        // Reached by exceptions of types outside std::exception, which carry no text that could be
        // shown.
        raise(PavoError::InternalError, QStringLiteral("Internal error"));
    }
    // After a failure the caller gets an empty value: 0, false, an empty string or a default font.
    // The same value can be a genuine result, so lastErrorNumber must decide. A call without a
    // result simply ends here.
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

// Properties.
double LateBoundInterface::CurrentX() { return byName([&] { return control().CurrentX(); }); }
// toFloat has to run inside the lambda, where byName catches its exception. With 1e39 it throws
// Overflow, the control's setter is not reached and CurrentX keeps its value. The call must also
// go through control(): a bare setCurrentX would find this class's own member and call itself
// without end.
void LateBoundInterface::setCurrentX(double value) { byName([&] { control().setCurrentX(toFloat(value)); }); }
// Widening a float to double is exact, yet a value may read back changed because it was rounded
// when set: 0.1 comes back as about 0.100000001.
double LateBoundInterface::CurrentY() { return byName([&] { return control().CurrentY(); }); }
void LateBoundInterface::setCurrentY(double value) { byName([&] { control().setCurrentY(toFloat(value)); }); }
QString LateBoundInterface::FontName() { return byName([&] { return control().FontName(); }); }
void LateBoundInterface::setFontName(const QString& value) { byName([&] { control().setFontName(value); }); }
double LateBoundInterface::FontSize() { return byName([&] { return control().FontSize(); }); }
// Sizes with a short binary fraction survive the trip through float, so 8.25 reads back as 8.25,
// while 9.1 comes back slightly off.
void LateBoundInterface::setFontSize(double value) { byName([&] { control().setFontSize(toFloat(value)); }); }
bool LateBoundInterface::FontBold() { return byName([&] { return control().FontBold(); }); }
void LateBoundInterface::setFontBold(bool value) { byName([&] { control().setFontBold(value); }); }
bool LateBoundInterface::FontItalic() { return byName([&] { return control().FontItalic(); }); }
void LateBoundInterface::setFontItalic(bool value) { byName([&] { control().setFontItalic(value); }); }
bool LateBoundInterface::FontUnderline() { return byName([&] { return control().FontUnderline(); }); }
void LateBoundInterface::setFontUnderline(bool value) { byName([&] { control().setFontUnderline(value); }); }
bool LateBoundInterface::FontStrikethru() { return byName([&] { return control().FontStrikethru(); }); }
void LateBoundInterface::setFontStrikethru(bool value) { byName([&] { control().setFontStrikethru(value); }); }
bool LateBoundInterface::FontTransparent() { return byName([&] { return control().FontTransparent(); }); }
void LateBoundInterface::setFontTransparent(bool value) { byName([&] { control().setFontTransparent(value); }); }
// A failed read gives 0, which by itself looks like any other colour number.
int32_t LateBoundInterface::ForeColor() { return byName([&] { return control().ForeColor(); }); }
void LateBoundInterface::setForeColor(int32_t value) { byName([&] { control().setForeColor(value); }); }
QFont LateBoundInterface::Font() { return byName([&] { return control().Font(); }); }
// The font is passed on as one object, and the control then tells its container of "Font" but not
// of the single font properties.
void LateBoundInterface::setFontObject(const QFont& value) { byName([&] { control().setFontObject(value); }); }
double LateBoundInterface::ScaleWidth() { return byName([&] { return control().ScaleWidth(); }); }
// The control refuses this property, so a set by name ends in the last error: 387 in design mode,
// 382 at run time. The argument is converted first, so 1e39 is reported as Overflow instead.
void LateBoundInterface::setScaleWidth(double value) { byName([&] { control().setScaleWidth(toFloat(value)); }); }
double LateBoundInterface::ScaleHeight() { return byName([&] { return control().ScaleHeight(); }); }
void LateBoundInterface::setScaleHeight(double value) { byName([&] { control().setScaleHeight(toFloat(value)); }); }
double LateBoundInterface::gtPrWidth() { return byName([&] { return control().gtPrWidth(); }); }
// Refused by the control like ScaleWidth. The setter is still reachable by name, so a host that
// tries it gets an error it can read.
void LateBoundInterface::setGtPrWidth(double value) { byName([&] { control().setGtPrWidth(toFloat(value)); }); }
double LateBoundInterface::currentYofPageNumber() { return byName([&] { return control().currentYofPageNumber(); }); }
void LateBoundInterface::setCurrentYofPageNumber(double value)
{
    // The fourth of the refused properties. The conversion is kept here too, so an oversized value
    // gives Overflow as it does with the other setters.
    byName([&] { control().setCurrentYofPageNumber(toFloat(value)); });
}

bool LateBoundInterface::gtAfterPage() { return byName([&] { return control().gtAfterPage(); }); }
void LateBoundInterface::setGtAfterPage(bool value) { byName([&] { control().setGtAfterPage(value); }); }
bool LateBoundInterface::dontPrintNumberPage() { return byName([&] { return control().dontPrintNumberPage(); }); }
void LateBoundInterface::setDontPrintNumberPage(bool value)
{
    byName([&] { control().setDontPrintNumberPage(value); });
}

bool LateBoundInterface::tfPrintFooter1() { return byName([&] { return control().tfPrintFooter1(); }); }
void LateBoundInterface::setTfPrintFooter1(bool value) { byName([&] { control().setTfPrintFooter1(value); }); }
bool LateBoundInterface::Header() { return byName([&] { return control().Header(); }); }
// In design mode the control throws before it stores anything, so Header keeps its value and the
// host finds SetNotPermitted in the last error.
void LateBoundInterface::setHeader(bool value) { byName([&] { control().setHeader(value); }); }
QString LateBoundInterface::jobDirectory() { return byName([&] { return control().jobDirectory(); }); }
void LateBoundInterface::setJobDirectory(const QString& value)
{
    byName([&] { control().setJobDirectory(value); });
}

// Methods.
void LateBoundInterface::StartPavoPrintPreview() { byName([&] { control().StartPavoPrintPreview(); }); }
QString LateBoundInterface::gtVersion() { return byName([&] { return control().gtVersion(); }); }
// The kind is passed on unchecked. One other than A2_JumpToNextLine is no error: the text is
// recorded and stays on its line.
void LateBoundInterface::printText(const QString& TXT, Pavo::AfterPrintType Entr)
{
    byName([&] { control().printText(TXT, Entr); });
}

void LateBoundInterface::JumpToNextLine() { byName([&] { control().JumpToNextLine(); }); }
// A failed measurement returns 0, the same as a text without width. A layout that adds up widths
// should look at lastErrorNumber before it uses the sum.
float LateBoundInterface::TextWidth(const QString& Str) { return byName([&] { return control().TextWidth(Str); }); }
float LateBoundInterface::TextHeight(const QString& Str) { return byName([&] { return control().TextHeight(Str); }); }
float LateBoundInterface::gtStartCurX() { return byName([&] { return control().gtStartCurX(); }); }
float LateBoundInterface::gtEndCurX() { return byName([&] { return control().gtEndCurX(); }); }
// The parameters are floats already, so toFloat has no part here and no range is checked. All four
// have the same type, so a swapped pair would compile unnoticed: the order is left, right, top,
// bottom.
void LateBoundInterface::fxMargins(float lftMargin, float rtMargin, float tpMargin, float btmMargin)
{
    byName([&] { control().fxMargins(lftMargin, rtMargin, tpMargin, btmMargin); });
}

void LateBoundInterface::fxDefaultMargins(float lMargin, float rMargin, float tMargin, float bMargin)
{
    // Same order of margins as in fxMargins. The two methods differ just in the control member
    // they reach, so a mix-up would not show at compile time.
    byName([&] { control().fxDefaultMargins(lMargin, rMargin, tMargin, bMargin); });
}

float LateBoundInterface::gtLeftMargin() { return byName([&] { return control().gtLeftMargin(); }); }
float LateBoundInterface::gtRightMargin() { return byName([&] { return control().gtRightMargin(); }); }
float LateBoundInterface::gtTopMargin() { return byName([&] { return control().gtTopMargin(); }); }
float LateBoundInterface::gtBottomMargin() { return byName([&] { return control().gtBottomMargin(); }); }
void LateBoundInterface::fxreduceTwips(float SZ) { byName([&] { control().fxreduceTwips(SZ); }); }
void LateBoundInterface::fxProporional_CurrentY(Pavo::Proporional_CurrentY PROP)
{
    byName([&] { control().fxProporional_CurrentY(PROP); });
}

// The draw width is a reference and the lambda captures by reference, so the control works on the
// caller's own variable and can change it. Capturing by copy would break that link. Mode comes
// before style here, the reverse of printBox and printCircle.
void LateBoundInterface::printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                                   int32_t lDrawMode, int32_t lDrawStyle, int16_t& lDrawWidth, Pavo::AlignType AL)
{
    byName([&] { control().printLine(lStartCurX, lStartCurY, lEndCurX, lEndCurY, lColor, lDrawMode, lDrawStyle,
                                     lDrawWidth, AL); });
}

// Style comes before mode here. Both are int32_t, as are the fill colour and the fill style, so
// arguments copied from printLine in its order would compile and draw with the two exchanged.
void LateBoundInterface::printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY,
                                  int32_t bFillColor, int32_t bDrawStyle, int32_t bDrawMode, int16_t& bDrawWidth,
                                  int32_t bFillStyle, Pavo::AlignType AL, const QString& txtInsideBox)
{
    byName([&] { control().printBox(bStartCurX, bStartCurY, bEndCurX, bEndCurY, bFillColor, bDrawStyle, bDrawMode,
                                    bDrawWidth, bFillStyle, AL, txtInsideBox); });
}

// The radius stands after the fill style, and the outline colour comes only after the alignment.
// The aspect ratio is last, behind the text. Keep this order when forwarding, since neighbouring
// numbers convert silently into each other.
void LateBoundInterface::printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor,
                                     int32_t cDrawStyle, int32_t cDrawMode, int16_t& cDrawWidth, int32_t cFillStyle,
                                     float CRadius, Pavo::AlignType AL, int32_t cColor, float StartRadians,
                                     float EndRadians, const QString& txtInsideCircle, float AspectRatio)
{
    byName([&] { control().printCircle(CenterPointOfCurX, CenterPointOfCury, cFillColor, cDrawStyle, cDrawMode,
                                       cDrawWidth, cFillStyle, CRadius, AL, cColor, StartRadians, EndRadians,
                                       txtInsideCircle, AspectRatio); });
}

// The horizontal alignment comes first, then the vertical one. They have different enum types, so
// exchanging them does not compile.
void LateBoundInterface::printPicture(const QString& txtFileBitmap, Pavo::AlignPicHorizontalType ALH,
                                      Pavo::AlignPicVerticalType ALV)
{
    byName([&] { control().printPicture(txtFileBitmap, ALH, ALV); });
}

// Entr and cKind are references to the caller's variables, and what the control writes to them is
// visible after the call. In printText and centerIT, Entr is a plain value.
void LateBoundInterface::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                         Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                                         Pavo::WhereToPrintChars& cKind)
{
    byName([&] { control().fxPrintingChars(startTwipsPoint, endTwipsPoint, ASCIICode, DR, Entr, cKind); });
}

// Centred, left and right text share one signature, so forwarding to the wrong one of the three
// would go unnoticed by the compiler.
void LateBoundInterface::centerIT(const QString& TXT, Pavo::AfterPrintType Entr)
{
    byName([&] { control().centerIT(TXT, Entr); });
}

void LateBoundInterface::LeftIT(const QString& TXT, Pavo::AfterPrintType Entr)
{
    byName([&] { control().LeftIT(TXT, Entr); });
}

void LateBoundInterface::RightIT(const QString& TXT, Pavo::AfterPrintType Entr)
{
    byName([&] { control().RightIT(TXT, Entr); });
}

// The two y points stand at the end, apart from the x points, with the text and the kind between
// them. Start comes before end in both pairs.
void LateBoundInterface::SpecialCenter(float startxPoint, float endxPoint, const QString& TXT,
                                       Pavo::AfterPrintType Entr, float startyPoint, float endyPoint)
{
    byName([&] { control().SpecialCenter(startxPoint, endxPoint, TXT, Entr, startyPoint, endyPoint); });
}

void LateBoundInterface::centerMixedLanguages(const QString& TXT)
{
    byName([&] { control().centerMixedLanguages(TXT); });
}

void LateBoundInterface::checkMin1() { byName([&] { control().checkMin1(); }); }
void LateBoundInterface::checkMin2() { byName([&] { control().checkMin2(); }); }
// There is no result to look at, so a failure shows just in the last error and the signal. The
// next call by name clears it: an error of printPage is gone once printLastPage begins, so a host
// checks after each page or follows errorOccurred.
void LateBoundInterface::printPage() { byName([&] { control().printPage(); }); }
void LateBoundInterface::printLastPage() { byName([&] { control().printLastPage(); }); }
// The three style flags are neighbouring bools in the order bold, italic, underline. The header
// setters take them one by one, so this is a place where they can be exchanged unnoticed.
void LateBoundInterface::Footer1Right(Pavo::Footer1Number kdOneToFour, const QString& TXT, const QString& R1FontName,
                                      float R1FontSize, bool R1FontBold, bool R1FontItalic, bool R1FontUnderline,
                                      int32_t R1Forecolor)
{
    byName([&] { control().Footer1Right(kdOneToFour, TXT, R1FontName, R1FontSize, R1FontBold, R1FontItalic,
                                        R1FontUnderline, R1Forecolor); });
}

void LateBoundInterface::PrintingLineAbovePagenumber(const QString& CharforPrintingTheLine)
{
    byName([&] { control().PrintingLineAbovePagenumber(CharforPrintingTheLine); });
}

// The number is 16 bits wide. A larger value is already changed when the caller's argument is
// converted, before byName starts, so it raises no Overflow here.
void LateBoundInterface::fxNumberOfFirstPage(int16_t X) { byName([&] { control().fxNumberOfFirstPage(X); }); }
// The page-number members ending in Numberpage are reads despite their fx prefix. A failure gives
// an empty name, a size of 0, colour 0 or not bold.
QString LateBoundInterface::fxFontnameNumberpage() { return byName([&] { return control().fxFontnameNumberpage(); }); }
float LateBoundInterface::fxFontsizeNumberpage() { return byName([&] { return control().fxFontsizeNumberpage(); }); }
int32_t LateBoundInterface::fxForecolorNumberpage()
{
    return byName([&] { return control().fxForecolorNumberpage(); });
}

bool LateBoundInterface::fxFontboldNumberpage() { return byName([&] { return control().fxFontboldNumberpage(); }); }
// X picks the header slot and is passed on as given. This layer checks no range, and an exception
// from the slot lookup would become the last error like any other.
void LateBoundInterface::fxNameHeader(int16_t X, const QString& TXT)
{
    byName([&] { control().fxNameHeader(X, TXT); });
}

void LateBoundInterface::fxFontNameHeader(int16_t X, const QString& TXT)
{
    byName([&] { control().fxFontNameHeader(X, TXT); });
}

// The size comes in as a float, unlike FontSize above, so it is not tested with toFloat.
void LateBoundInterface::fxFontsizeHeader(int16_t X, float kd) { byName([&] { control().fxFontsizeHeader(X, kd); }); }
void LateBoundInterface::fxFontBoldHeader(int16_t X, bool kd) { byName([&] { control().fxFontBoldHeader(X, kd); }); }
void LateBoundInterface::fxFontUnderlineHeader(int16_t X, bool kd)
{
    byName([&] { control().fxFontUnderlineHeader(X, kd); });
}

void LateBoundInterface::fxFontItalicHeader(int16_t X, bool kd)
{
    byName([&] { control().fxFontItalicHeader(X, kd); });
}

void LateBoundInterface::fxForecolorHeader(int16_t X, int32_t kd)
{
    byName([&] { control().fxForecolorHeader(X, kd); });
}

void LateBoundInterface::fxAlignHeader(int16_t X, Pavo::AlignType AL)
{
    byName([&] { control().fxAlignHeader(X, AL); });
}

void LateBoundInterface::fxKindOfHeader(int16_t X, Pavo::KindOfHeaderType AL)
{
    byName([&] { control().fxKindOfHeader(X, AL); });
}

// Takes a float, so fractions of a position are kept. The counterpart for the other header family
// takes whole numbers.
void LateBoundInterface::fxCurXHeader(int16_t X, float HeaderCurX)
{
    byName([&] { control().fxCurXHeader(X, HeaderCurX); });
}

// This is a count of lines after the header. The next method takes the count before it, with the
// same parameter types, so the two are easily crossed.
void LateBoundInterface::fxEnterAfterHeader(int16_t X, int16_t kd)
{
    byName([&] { control().fxEnterAfterHeader(X, kd); });
}

void LateBoundInterface::fxLinesBeforeHeader(int16_t X, int16_t kd)
{
    byName([&] { control().fxLinesBeforeHeader(X, kd); });
}

// From here on the setters reach the second family of slots. X = 1 here and X = 1 in fxNameHeader
// are looked up separately, so setting one leaves the other alone.
void LateBoundInterface::fxNameAnyHeader(int16_t X, const QString& TXT)
{
    byName([&] { control().fxNameAnyHeader(X, TXT); });
}

void LateBoundInterface::fxFontNameAnyHeader(int16_t X, const QString& TXT)
{
    byName([&] { control().fxFontNameAnyHeader(X, TXT); });
}

void LateBoundInterface::fxFontsizeAnyHeader(int16_t X, float kd)
{
    byName([&] { control().fxFontsizeAnyHeader(X, kd); });
}

void LateBoundInterface::fxFontBoldAnyHeader(int16_t X, bool kd)
{
    byName([&] { control().fxFontBoldAnyHeader(X, kd); });
}

void LateBoundInterface::fxFontUnderlineAnyHeader(int16_t X, bool kd)
{
    byName([&] { control().fxFontUnderlineAnyHeader(X, kd); });
}

void LateBoundInterface::fxFontItalicAnyHeader(int16_t X, bool kd)
{
    byName([&] { control().fxFontItalicAnyHeader(X, kd); });
}

void LateBoundInterface::fxForecolorAnyHeader(int16_t X, int32_t kd)
{
    byName([&] { control().fxForecolorAnyHeader(X, kd); });
}

void LateBoundInterface::fxAlignAnyHeader(int16_t X, Pavo::AlignType AL)
{
    byName([&] { control().fxAlignAnyHeader(X, AL); });
}

void LateBoundInterface::fxKindOfAnyHeader(int16_t X, Pavo::KindOfHeaderType AL)
{
    byName([&] { control().fxKindOfAnyHeader(X, AL); });
}

// The position is a 16-bit whole number: 100.5 is cut to 100 in the caller's conversion, and
// values above 32767 do not fit.
void LateBoundInterface::fxCurXAnyHeader(int16_t X, int16_t HeaderCurX)
{
    byName([&] { control().fxCurXAnyHeader(X, HeaderCurX); });
}

// This family has a y position of its own, with the same 16-bit limits as its x.
void LateBoundInterface::fxCurYAnyHeader(int16_t X, int16_t HeaderCurY)
{
    byName([&] { control().fxCurYAnyHeader(X, HeaderCurY); });
}

void LateBoundInterface::PrintHeader() { byName([&] { control().PrintHeader(); }); }
void LateBoundInterface::tfCenterPages(bool CN) { byName([&] { control().tfCenterPages(CN); }); }

// Cancel is the caller's variable, handed through by reference so that the control can answer in
// it. After an exception it holds whatever it had at that moment, so lastErrorNumber should be
// read before Cancel is believed.
void LateBoundInterface::SavePrint(const QString& FileName, bool& Cancel)
{
    byName([&] { control().SavePrint(FileName, Cancel); });
}

// No result says whether the file was read. A failure the control throws is found in the last
// error, so a host should check it before going on with the job.
void LateBoundInterface::ReadPrint(const QString& FileName) { byName([&] { control().ReadPrint(FileName); }); }

void LateBoundInterface::fxPrintWithoutPreview(bool tfPrintWithoutPreview)
{
    byName([&] { control().fxPrintWithoutPreview(tfPrintWithoutPreview); });
}

// The preview window's members.
int32_t LateBoundInterface::BackColor() { return byName([&] { return control().BackColor(); }); }
void LateBoundInterface::setBackColor(int32_t value) { byName([&] { control().setBackColor(value); }); }
// The cast makes the lambda's result an int, which is then also the type of the 0 returned after a
// failure.
int LateBoundInterface::Zoom() { return byName([&] { return static_cast<int>(control().Zoom()); }); }
// The range test keeps a large number from wrapping into a small one: cut to 16 bits, 65537 would
// become 1 and could pass for a real step. Anything below 0 or above 32767 is sent as -1 instead,
// so no Overflow is raised here, unlike in the setters that use toFloat.
void LateBoundInterface::setZoom(int value)
{
    // A value that is no 16-bit number is no zoom step either: ignored.
    byName([&] { control().setZoom(value >= 0 && value <= INT16_MAX ? static_cast<int16_t>(value) : int16_t{-1}); });
}
QString LateBoundInterface::fxAsciiChar() { return byName([&] { return control().fxAsciiChar(); }); }
void LateBoundInterface::setFxAsciiChar(const QString& value) { byName([&] { control().setFxAsciiChar(value); }); }
double LateBoundInterface::DrawWidth() { return byName([&] { return control().DrawWidth(); }); }
// Checked and rounded like the other double properties: a finite value too large for a float
// raises Overflow and leaves the width alone.
void LateBoundInterface::setDrawWidth(double value) { byName([&] { control().setDrawWidth(toFloat(value)); }); }
double LateBoundInterface::gtMaxp() { return byName([&] { return control().gtMaxp(); }); }
// The upper and lower values are set separately, and this layer does not compare them with each
// other.
void LateBoundInterface::setGtMaxp(double value) { byName([&] { control().setGtMaxp(toFloat(value)); }); }
double LateBoundInterface::gtMinp() { return byName([&] { return control().gtMinp(); }); }
void LateBoundInterface::setGtMinp(double value) { byName([&] { control().setGtMinp(toFloat(value)); }); }
QFont LateBoundInterface::fxCharset() { return byName([&] { return control().fxCharset(); }); }
// The value is a whole QFont although the name speaks of a character set, so it is read and
// written like Font.
void LateBoundInterface::setFxCharset(const QFont& value) { byName([&] { control().setFxCharset(value); }); }
bool LateBoundInterface::AutoSize() { return byName([&] { return control().AutoSize(); }); }
void LateBoundInterface::setAutoSize(bool value) { byName([&] { control().setAutoSize(value); }); }
bool LateBoundInterface::AutoRedraw() { return byName([&] { return control().AutoRedraw(); }); }
void LateBoundInterface::setAutoRedraw(bool value) { byName([&] { control().setAutoRedraw(value); }); }
bool LateBoundInterface::DontConsiderForCenter() { return byName([&] { return control().DontConsiderForCenter(); }); }
void LateBoundInterface::setDontConsiderForCenter(bool value) { byName([&] { control().setDontConsiderForCenter(value); }); }
// These three take no arguments and return nothing, so a failed load or save can be noticed just
// through the last error or the signal.
void LateBoundInterface::initProperties() { byName([&] { control().initProperties(); }); }
void LateBoundInterface::readProperties() { byName([&] { control().readProperties(); }); }
void LateBoundInterface::writeProperties() { byName([&] { control().writeProperties(); }); }
// The caption setters from here on pass the text through unchanged, an empty one included, and
// offer no way to read the earlier text back. They differ in name alone, so a new one must be
// checked for the right target: the compiler accepts any of them.
void LateBoundInterface::fxCaptionFraPrinter(const QString& TXT)
{
    byName([&] { control().fxCaptionFraPrinter(TXT); });
}

void LateBoundInterface::fxCaptionLblPrinterName(const QString& TXT)
{
    byName([&] { control().fxCaptionLblPrinterName(TXT); });
}

void LateBoundInterface::fxCaptionLblCopies(const QString& TXT) { byName([&] { control().fxCaptionLblCopies(TXT); }); }
void LateBoundInterface::fxCaptionLblQuality(const QString& TXT)
{
    byName([&] { control().fxCaptionLblQuality(TXT); });
}

void LateBoundInterface::fxCaptionLblZoomPrinting(const QString& TXT)
{
    byName([&] { control().fxCaptionLblZoomPrinting(TXT); });
}

void LateBoundInterface::fxCaptionLblFromPage(const QString& TXT)
{
    byName([&] { control().fxCaptionLblFromPage(TXT); });
}

void LateBoundInterface::fxCaptionLblToPage(const QString& TXT) { byName([&] { control().fxCaptionLblToPage(TXT); }); }
void LateBoundInterface::fxCaptionCmdPrintSetup(const QString& TXT)
{
    byName([&] { control().fxCaptionCmdPrintSetup(TXT); });
}

void LateBoundInterface::fxCaptionFraPrinterCmdOK(const QString& TXT)
{
    byName([&] { control().fxCaptionFraPrinterCmdOK(TXT); });
}

void LateBoundInterface::fxCaptionFraPrinterCmdCancel(const QString& TXT)
{
    byName([&] { control().fxCaptionFraPrinterCmdCancel(TXT); });
}

// The quality and zoom texts have one method for each entry, while the lists further down take the
// entry as an argument.
void LateBoundInterface::fxTextComboQuality_Draft(const QString& TXT)
{
    byName([&] { control().fxTextComboQuality_Draft(TXT); });
}

void LateBoundInterface::fxTextComboQuality_Low(const QString& TXT)
{
    byName([&] { control().fxTextComboQuality_Low(TXT); });
}

void LateBoundInterface::fxTextComboQuality_Medium(const QString& TXT)
{
    byName([&] { control().fxTextComboQuality_Medium(TXT); });
}

void LateBoundInterface::fxTextComboQuality_High(const QString& TXT)
{
    byName([&] { control().fxTextComboQuality_High(TXT); });
}

void LateBoundInterface::fxTextComboZoom_Ignore(const QString& TXT)
{
    byName([&] { control().fxTextComboZoom_Ignore(TXT); });
}

void LateBoundInterface::fxTextComboZoom_Defined(const QString& TXT)
{
    byName([&] { control().fxTextComboZoom_Defined(TXT); });
}

void LateBoundInterface::fxCaptionFraSearch(const QString& TXT) { byName([&] { control().fxCaptionFraSearch(TXT); }); }
void LateBoundInterface::fxCaptionLblSearch(const QString& TXT) { byName([&] { control().fxCaptionLblSearch(TXT); }); }
void LateBoundInterface::fxCaptionCmdSearch(const QString& TXT) { byName([&] { control().fxCaptionCmdSearch(TXT); }); }
void LateBoundInterface::fxCaptionCmdCancelSearch(const QString& TXT)
{
    byName([&] { control().fxCaptionCmdCancelSearch(TXT); });
}

void LateBoundInterface::fxCaptionButton_Close(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Close(TXT); });
}

void LateBoundInterface::fxCaptionButton_Print(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Print(TXT); });
}

void LateBoundInterface::fxCaptionButton_First_F5(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_First_F5(TXT); });
}

void LateBoundInterface::fxCaptionButton_Previous_F6(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Previous_F6(TXT); });
}

void LateBoundInterface::fxCaptionButton_Next_F7(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Next_F7(TXT); });
}

void LateBoundInterface::fxCaptionButton_Last_F8(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Last_F8(TXT); });
}

void LateBoundInterface::fxCaptionButton_Search_F3(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Search_F3(TXT); });
}

// A caption separate from that of the Search_F3 button. A host that translates one has to set the
// other as well.
void LateBoundInterface::fxCaptionButton_Continue_Search_F3(const QString& TXT)
{
    byName([&] { control().fxCaptionButton_Continue_Search_F3(TXT); });
}

void LateBoundInterface::fxCaption_chkDefaultMargins(const QString& TXT)
{
    byName([&] { control().fxCaption_chkDefaultMargins(TXT); });
}

void LateBoundInterface::fxCaption_cmdOK(const QString& TXT) { byName([&] { control().fxCaption_cmdOK(TXT); }); }
void LateBoundInterface::fxCaption_cmdCANCEL(const QString& TXT)
{
    byName([&] { control().fxCaption_cmdCANCEL(TXT); });
}

void LateBoundInterface::fxNameFormattingPage(const QString& TXT)
{
    byName([&] { control().fxNameFormattingPage(TXT); });
}

void LateBoundInterface::fxNamePageNumber(const QString& TXT) { byName([&] { control().fxNamePageNumber(TXT); }); }
void LateBoundInterface::fxNameWaitForCenter(const QString& TXT)
{
    byName([&] { control().fxNameWaitForCenter(TXT); });
}

void LateBoundInterface::Fontname_Buttons(const QString& TXT) { byName([&] { control().Fontname_Buttons(TXT); }); }
// CAP chooses the entry whose text is replaced and is passed on unchecked.
void LateBoundInterface::fxCaptionsOfComboMoreoptions(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT)
{
    byName([&] { control().fxCaptionsOfComboMoreoptions(CAP, TXT); });
}

// Uses the same enum type as the method above, so the method and not the argument decides which
// list is changed. Calling the wrong one compiles.
void LateBoundInterface::fxCaptionsOfComboChangeBackcolor(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT)
{
    byName([&] { control().fxCaptionsOfComboChangeBackcolor(CAP, TXT); });
}

void LateBoundInterface::fxCaptionsOflblMargins(Pavo::Captions_Of_lblMargins CAP, const QString& TXT)
{
    byName([&] { control().fxCaptionsOflblMargins(CAP, TXT); });
}

// The zoom options have an enum of their own, so a CAP meant for the margins labels is refused by
// the compiler.
void LateBoundInterface::fxCaptionsOfZoomOptions(Pavo::Caption_Of_ZoomOptions CAP, const QString& TXT)
{
    byName([&] { control().fxCaptionsOfZoomOptions(CAP, TXT); });
}

// The button sizes are floats and go on without a range test. Each button is set by itself, so a
// uniform look takes one call for each.
void LateBoundInterface::fxFontsize_Button_Close(float SZ) { byName([&] { control().fxFontsize_Button_Close(SZ); }); }
void LateBoundInterface::fxFontsize_Button_Print(float SZ) { byName([&] { control().fxFontsize_Button_Print(SZ); }); }
void LateBoundInterface::fxFontsize_Button_First(float SZ) { byName([&] { control().fxFontsize_Button_First(SZ); }); }
void LateBoundInterface::fxFontsize_Button_Previous(float SZ)
{
    byName([&] { control().fxFontsize_Button_Previous(SZ); });
}

void LateBoundInterface::fxFontsize_Button_Next(float SZ) { byName([&] { control().fxFontsize_Button_Next(SZ); }); }
void LateBoundInterface::fxFontsize_Button_Last(float SZ) { byName([&] { control().fxFontsize_Button_Last(SZ); }); }
void LateBoundInterface::fxFontsize_Button_Search(float SZ) { byName([&] { control().fxFontsize_Button_Search(SZ); }); }
void LateBoundInterface::fxFontsize_Button_Continue_Search(float SZ)
{
    byName([&] { control().fxFontsize_Button_Continue_Search(SZ); });
}

// Weight and size are independent calls, so making a button bold leaves the size set above as it
// is.
void LateBoundInterface::fxFontbold_Button_Close(bool BL) { byName([&] { control().fxFontbold_Button_Close(BL); }); }
void LateBoundInterface::fxFontbold_Button_Print(bool BL) { byName([&] { control().fxFontbold_Button_Print(BL); }); }
void LateBoundInterface::fxFontbold_Button_First(bool BL) { byName([&] { control().fxFontbold_Button_First(BL); }); }
void LateBoundInterface::fxFontbold_Button_Previous(bool BL)
{
    byName([&] { control().fxFontbold_Button_Previous(BL); });
}

void LateBoundInterface::fxFontbold_Button_Next(bool BL) { byName([&] { control().fxFontbold_Button_Next(BL); }); }
void LateBoundInterface::fxFontbold_Button_Last(bool BL) { byName([&] { control().fxFontbold_Button_Last(BL); }); }
void LateBoundInterface::fxFontbold_Button_Search(bool BL) { byName([&] { control().fxFontbold_Button_Search(BL); }); }
void LateBoundInterface::fxFontbold_Button_Continue_Search(bool BL)
{
    byName([&] { control().fxFontbold_Button_Continue_Search(BL); });
}

// Message picks the text to work on and TXT is passed on with it. This method and writeMsgbox have
// identical parameters, so crossing their targets would not be caught at compile time.
void LateBoundInterface::fxMessage(Pavo::txtMessageType Message, const QString& TXT)
{
    byName([&] { control().fxMessage(Message, TXT); });
}

// Forwards to the control member of the same name. As with the other void members, the host learns
// of a failure through the last error or errorOccurred, not through a result.
void LateBoundInterface::writeMsgbox(Pavo::txtMessageType Message, const QString& TXT)
{
    byName([&] { control().writeMsgbox(Message, TXT); });
}

} // namespace Pavo
