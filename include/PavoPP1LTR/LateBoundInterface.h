#pragma once

#include <PavoPP1LTR/PavoEnums.h>
#include <PavoPP1LTR/pavopp1ltr_export.h>

#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>

class PavoPP1LTR;

namespace Pavo {

// The control's members as a late-bound caller reaches them: by name, through
// QObject::setProperty and property(), QMetaObject::invokeMethod or
// QMetaMethod::invoke (the demonstration program, Qt Designer, scripts).
//
// Called directly in C++, a member of PavoPP1LTR throws PavoError. Reached by
// name, the same member never throws through Qt's meta-object code: the call
// first clears the last error; a failure then sets lastErrorNumber() and
// lastErrorDescription() to the PavoError's number and message, emits
// errorOccurred() and returns the type's default value (0, false, ""). So
// after each call by name the last error describes that call, and 0 means it
// succeeded. Failures that are no error of the interface are reported the
// same way, as 7 (out of memory) or 51 (internal error). Direct calls leave
// the last error alone.
//
// How: Qt calls a meta-object's members through the code moc generates for
// the class that declares them, without a virtual call the control could
// intercept. So the members Qt sees are declared here, in a base class, and
// each forwards to the PavoPP1LTR member of the same name inside a handler;
// PavoPP1LTR declares no meta-object member of its own (a test checks it),
// and its members hide these from C++ callers.
//
// Adding a public member to the control: declare it in PavoPP1LTR.h, plain
// (no Q_INVOKABLE, no Q_PROPERTY); declare the same signature below, with
// Q_INVOKABLE (or a Q_PROPERTY naming accessors below); and forward it in
// control/shell/LateBoundInterface.cpp, one line each:
//     float LateBoundInterface::gtLeftMargin() { return byName([&] { return control().gtLeftMargin(); }); }
class PAVOPP1LTR_EXPORT LateBoundInterface : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lastErrorNumber READ lastErrorNumber DESIGNABLE false)
    Q_PROPERTY(QString lastErrorDescription READ lastErrorDescription DESIGNABLE false)

    // Members reached by name; see the PavoPP1LTR member of the same name.
    // Properties in twips and points are double here, the type forms and
    // form designers hold; a value beyond float fails as overflow (6).
    Q_PROPERTY(double CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(bool FontTransparent READ FontTransparent WRITE setFontTransparent)
    Q_PROPERTY(int32_t ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFontObject)
    // Read-only: a form designer offers them for no editing (setting one
    // there raises 387, and only a job start changes them).
    Q_PROPERTY(double ScaleWidth READ ScaleWidth WRITE setScaleWidth DESIGNABLE false)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight WRITE setScaleHeight DESIGNABLE false)
    Q_PROPERTY(double gtPrWidth READ gtPrWidth WRITE setGtPrWidth DESIGNABLE false)
    Q_PROPERTY(double currentYofPageNumber READ currentYofPageNumber WRITE setCurrentYofPageNumber DESIGNABLE false)
    Q_PROPERTY(bool gtAfterPage READ gtAfterPage WRITE setGtAfterPage)
    Q_PROPERTY(bool dontPrintNumberPage READ dontPrintNumberPage WRITE setDontPrintNumberPage)
    Q_PROPERTY(bool tfPrintFooter1 READ tfPrintFooter1 WRITE setTfPrintFooter1)
    Q_PROPERTY(bool Header READ Header WRITE setHeader)
    Q_PROPERTY(QString jobDirectory READ jobDirectory WRITE setJobDirectory DESIGNABLE false)
    // The preview window's properties.
    Q_PROPERTY(int32_t BackColor READ BackColor WRITE setBackColor)
    // An int, which forms and form designers hold; outside 0 to 18 ignored.
    Q_PROPERTY(int Zoom READ Zoom WRITE setZoom)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(bool DontConsiderForCenter READ DontConsiderForCenter WRITE setDontConsiderForCenter)
    // Stored with the form only.
    Q_PROPERTY(QString fxAsciiChar READ fxAsciiChar WRITE setFxAsciiChar)
    Q_PROPERTY(double DrawWidth READ DrawWidth WRITE setDrawWidth)
    Q_PROPERTY(double gtMaxp READ gtMaxp WRITE setGtMaxp)
    Q_PROPERTY(double gtMinp READ gtMinp WRITE setGtMinp)
    Q_PROPERTY(QFont fxCharset READ fxCharset WRITE setFxCharset)

public:
    // The error of the last call by name: its PavoError number (0 when it
    // succeeded) and message. Reading them by name does not clear them.
    int lastErrorNumber() const noexcept;
    QString lastErrorDescription() const;

signals:
    // A call by name failed; number and description are the last error's.
    void errorOccurred(int number, const QString& description);

protected:
    explicit LateBoundInterface(QWidget* parent);
    ~LateBoundInterface() override;

private:
    PavoPP1LTR& control();
    // Runs one call by name: clears the last error, runs the call, and turns
    // whatever it throws into the last error and errorOccurred.
    template <class Call> auto byName(Call&& call) -> decltype(call());
    void raise(int number, const QString& description);

    double CurrentX();
    void setCurrentX(double value);
    double CurrentY();
    void setCurrentY(double value);
    QString FontName();
    void setFontName(const QString& value);
    double FontSize();
    void setFontSize(double value);
    bool FontBold();
    void setFontBold(bool value);
    bool FontItalic();
    void setFontItalic(bool value);
    bool FontUnderline();
    void setFontUnderline(bool value);
    bool FontStrikethru();
    void setFontStrikethru(bool value);
    bool FontTransparent();
    void setFontTransparent(bool value);
    int32_t ForeColor();
    void setForeColor(int32_t value);
    QFont Font();
    void setFontObject(const QFont& value);
    double ScaleWidth();
    void setScaleWidth(double value);
    double ScaleHeight();
    void setScaleHeight(double value);
    double gtPrWidth();
    void setGtPrWidth(double value);
    double currentYofPageNumber();
    void setCurrentYofPageNumber(double value);
    bool gtAfterPage();
    void setGtAfterPage(bool value);
    bool dontPrintNumberPage();
    void setDontPrintNumberPage(bool value);
    bool tfPrintFooter1();
    void setTfPrintFooter1(bool value);
    bool Header();
    void setHeader(bool value);
    QString jobDirectory();
    void setJobDirectory(const QString& value);
    // The preview window's.
    int32_t BackColor();
    void setBackColor(int32_t value);
    int Zoom();
    void setZoom(int value);
    bool AutoSize();
    void setAutoSize(bool value);
    bool AutoRedraw();
    void setAutoRedraw(bool value);
    bool DontConsiderForCenter();
    void setDontConsiderForCenter(bool value);
    QString fxAsciiChar();
    void setFxAsciiChar(const QString& value);
    double DrawWidth();
    void setDrawWidth(double value);
    double gtMaxp();
    void setGtMaxp(double value);
    double gtMinp();
    void setGtMinp(double value);
    QFont fxCharset();
    void setFxCharset(const QFont& value);

    Q_INVOKABLE void StartPavoPrintPreview();
    Q_INVOKABLE QString gtVersion();
    Q_INVOKABLE void printText(const QString& TXT, Pavo::AfterPrintType Entr);
    Q_INVOKABLE void JumpToNextLine();
    Q_INVOKABLE float TextWidth(const QString& Str);
    Q_INVOKABLE float TextHeight(const QString& Str);
    Q_INVOKABLE float gtStartCurX();
    Q_INVOKABLE float gtEndCurX();
    Q_INVOKABLE void fxMargins(float lftMargin, float rtMargin, float tpMargin, float btmMargin);
    Q_INVOKABLE void fxDefaultMargins(float lMargin, float rMargin, float tMargin, float bMargin);
    Q_INVOKABLE float gtLeftMargin();
    Q_INVOKABLE float gtRightMargin();
    Q_INVOKABLE float gtTopMargin();
    Q_INVOKABLE float gtBottomMargin();
    Q_INVOKABLE void fxreduceTwips(float SZ);
    Q_INVOKABLE void fxProporional_CurrentY(Pavo::Proporional_CurrentY PROP);
    Q_INVOKABLE void printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                               int32_t lDrawMode, int32_t lDrawStyle, int16_t& lDrawWidth, Pavo::AlignType AL);
    Q_INVOKABLE void printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY, int32_t bFillColor,
                              int32_t bDrawStyle, int32_t bDrawMode, int16_t& bDrawWidth, int32_t bFillStyle,
                              Pavo::AlignType AL, const QString& txtInsideBox);
    Q_INVOKABLE void printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor,
                                 int32_t cDrawStyle, int32_t cDrawMode, int16_t& cDrawWidth, int32_t cFillStyle,
                                 float CRadius, Pavo::AlignType AL, int32_t cColor = 0, float StartRadians = 0,
                                 float EndRadians = 0, const QString& txtInsideCircle = QString(),
                                 float AspectRatio = 0);
    Q_INVOKABLE void printPicture(const QString& txtFileBitmap, Pavo::AlignPicHorizontalType ALH,
                                  Pavo::AlignPicVerticalType ALV);
    Q_INVOKABLE void fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                     Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                                     Pavo::WhereToPrintChars& cKind);
    Q_INVOKABLE void centerIT(const QString& TXT, Pavo::AfterPrintType Entr);
    Q_INVOKABLE void LeftIT(const QString& TXT, Pavo::AfterPrintType Entr);
    Q_INVOKABLE void RightIT(const QString& TXT, Pavo::AfterPrintType Entr);
    Q_INVOKABLE void SpecialCenter(float startxPoint, float endxPoint, const QString& TXT, Pavo::AfterPrintType Entr,
                                   float startyPoint, float endyPoint = 0);
    Q_INVOKABLE void centerMixedLanguages(const QString& TXT);
    Q_INVOKABLE void checkMin1();
    Q_INVOKABLE void checkMin2();
    Q_INVOKABLE void printPage();
    Q_INVOKABLE void printLastPage();
    Q_INVOKABLE void Footer1Right(Pavo::Footer1Number kdOneToFour, const QString& TXT, const QString& R1FontName,
                                  float R1FontSize, bool R1FontBold, bool R1FontItalic, bool R1FontUnderline,
                                  int32_t R1Forecolor);
    Q_INVOKABLE void PrintingLineAbovePagenumber(const QString& CharforPrintingTheLine);
    Q_INVOKABLE void fxNumberOfFirstPage(int16_t X);
    Q_INVOKABLE QString fxFontnameNumberpage();
    Q_INVOKABLE float fxFontsizeNumberpage();
    Q_INVOKABLE int32_t fxForecolorNumberpage();
    Q_INVOKABLE bool fxFontboldNumberpage();
    Q_INVOKABLE void fxNameHeader(int16_t X, const QString& TXT);
    Q_INVOKABLE void fxFontNameHeader(int16_t X, const QString& TXT);
    Q_INVOKABLE void fxFontsizeHeader(int16_t X, float kd);
    Q_INVOKABLE void fxFontBoldHeader(int16_t X, bool kd);
    Q_INVOKABLE void fxFontUnderlineHeader(int16_t X, bool kd);
    Q_INVOKABLE void fxFontItalicHeader(int16_t X, bool kd);
    Q_INVOKABLE void fxForecolorHeader(int16_t X, int32_t kd);
    Q_INVOKABLE void fxAlignHeader(int16_t X, Pavo::AlignType AL);
    Q_INVOKABLE void fxKindOfHeader(int16_t X, Pavo::KindOfHeaderType AL);
    Q_INVOKABLE void fxCurXHeader(int16_t X, float HeaderCurX);
    Q_INVOKABLE void fxEnterAfterHeader(int16_t X, int16_t kd);
    Q_INVOKABLE void fxLinesBeforeHeader(int16_t X, int16_t kd);
    Q_INVOKABLE void fxNameAnyHeader(int16_t X, const QString& TXT);
    Q_INVOKABLE void fxFontNameAnyHeader(int16_t X, const QString& TXT);
    Q_INVOKABLE void fxFontsizeAnyHeader(int16_t X, float kd);
    Q_INVOKABLE void fxFontBoldAnyHeader(int16_t X, bool kd);
    Q_INVOKABLE void fxFontUnderlineAnyHeader(int16_t X, bool kd);
    Q_INVOKABLE void fxFontItalicAnyHeader(int16_t X, bool kd);
    Q_INVOKABLE void fxForecolorAnyHeader(int16_t X, int32_t kd);
    Q_INVOKABLE void fxAlignAnyHeader(int16_t X, Pavo::AlignType AL);
    Q_INVOKABLE void fxKindOfAnyHeader(int16_t X, Pavo::KindOfHeaderType AL);
    Q_INVOKABLE void fxCurXAnyHeader(int16_t X, int16_t HeaderCurX);
    Q_INVOKABLE void fxCurYAnyHeader(int16_t X, int16_t HeaderCurY);
    Q_INVOKABLE void PrintHeader();
    Q_INVOKABLE void SavePrint(const QString& FileName, bool& Cancel);
    Q_INVOKABLE void ReadPrint(const QString& FileName);
    Q_INVOKABLE void fxPrintWithoutPreview(bool tfPrintWithoutPreview);
    Q_INVOKABLE void tfCenterPages(bool CN);

    // The preview window's: stored properties, captions, messages.
    Q_INVOKABLE void initProperties();
    Q_INVOKABLE void readProperties();
    Q_INVOKABLE void writeProperties();
    Q_INVOKABLE void fxCaptionFraPrinter(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblPrinterName(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblCopies(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblQuality(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblZoomPrinting(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblFromPage(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblToPage(const QString& TXT);
    Q_INVOKABLE void fxCaptionCmdPrintSetup(const QString& TXT);
    Q_INVOKABLE void fxCaptionFraPrinterCmdOK(const QString& TXT);
    Q_INVOKABLE void fxCaptionFraPrinterCmdCancel(const QString& TXT);
    Q_INVOKABLE void fxTextComboQuality_Draft(const QString& TXT);
    Q_INVOKABLE void fxTextComboQuality_Low(const QString& TXT);
    Q_INVOKABLE void fxTextComboQuality_Medium(const QString& TXT);
    Q_INVOKABLE void fxTextComboQuality_High(const QString& TXT);
    Q_INVOKABLE void fxTextComboZoom_Ignore(const QString& TXT);
    Q_INVOKABLE void fxTextComboZoom_Defined(const QString& TXT);
    Q_INVOKABLE void fxCaptionFraSearch(const QString& TXT);
    Q_INVOKABLE void fxCaptionLblSearch(const QString& TXT);
    Q_INVOKABLE void fxCaptionCmdSearch(const QString& TXT);
    Q_INVOKABLE void fxCaptionCmdCancelSearch(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Close(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Print(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_First_F5(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Previous_F6(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Next_F7(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Last_F8(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Search_F3(const QString& TXT);
    Q_INVOKABLE void fxCaptionButton_Continue_Search_F3(const QString& TXT);
    Q_INVOKABLE void fxCaption_chkDefaultMargins(const QString& TXT);
    Q_INVOKABLE void fxCaption_cmdOK(const QString& TXT);
    Q_INVOKABLE void fxCaption_cmdCANCEL(const QString& TXT);
    Q_INVOKABLE void fxNameFormattingPage(const QString& TXT);
    Q_INVOKABLE void fxNamePageNumber(const QString& TXT);
    Q_INVOKABLE void fxNameWaitForCenter(const QString& TXT);
    Q_INVOKABLE void Fontname_Buttons(const QString& TXT);
    Q_INVOKABLE void fxCaptionsOfComboMoreoptions(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT);
    Q_INVOKABLE void fxCaptionsOfComboChangeBackcolor(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT);
    Q_INVOKABLE void fxCaptionsOflblMargins(Pavo::Captions_Of_lblMargins CAP, const QString& TXT);
    Q_INVOKABLE void fxCaptionsOfZoomOptions(Pavo::Caption_Of_ZoomOptions CAP, const QString& TXT);
    Q_INVOKABLE void fxFontsize_Button_Close(float SZ);
    Q_INVOKABLE void fxFontsize_Button_Print(float SZ);
    Q_INVOKABLE void fxFontsize_Button_First(float SZ);
    Q_INVOKABLE void fxFontsize_Button_Previous(float SZ);
    Q_INVOKABLE void fxFontsize_Button_Next(float SZ);
    Q_INVOKABLE void fxFontsize_Button_Last(float SZ);
    Q_INVOKABLE void fxFontsize_Button_Search(float SZ);
    Q_INVOKABLE void fxFontsize_Button_Continue_Search(float SZ);
    Q_INVOKABLE void fxFontbold_Button_Close(bool BL);
    Q_INVOKABLE void fxFontbold_Button_Print(bool BL);
    Q_INVOKABLE void fxFontbold_Button_First(bool BL);
    Q_INVOKABLE void fxFontbold_Button_Previous(bool BL);
    Q_INVOKABLE void fxFontbold_Button_Next(bool BL);
    Q_INVOKABLE void fxFontbold_Button_Last(bool BL);
    Q_INVOKABLE void fxFontbold_Button_Search(bool BL);
    Q_INVOKABLE void fxFontbold_Button_Continue_Search(bool BL);
    Q_INVOKABLE void fxMessage(Pavo::txtMessageType Message, const QString& TXT);
    Q_INVOKABLE void writeMsgbox(Pavo::txtMessageType Message, const QString& TXT);

    int lastErrorNumber_ = 0;
    QString lastErrorDescription_;
};

} // namespace Pavo
