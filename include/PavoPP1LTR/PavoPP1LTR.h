#pragma once

#include <PavoPP1LTR/LateBoundInterface.h>
#include <PavoPP1LTR/PavoEnums.h>
#include <PavoPP1LTR/PavoError.h>
#include <PavoPP1LTR/pavopp1ltr_export.h>

#include <QFont>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

// The print-preview control. A host "prints" a report to it through the
// drawing interface below; the control lays every item out on a hidden page
// canvas exactly as it would be printed and records it in the job file
// "pavo.rpt" in the current directory.
//
// Units: positions and sizes are twips (1/1440 inch) from the top left of the
// printable area; font sizes are points; margins are centimetres; colours are
// 0x00BBGGRR. Failures reach a host that calls a member directly as
// PavoError.
//
// Every public member is also reachable by name through Qt's meta-object
// system, for hosts that bind late; reached so, it never throws and reports a
// failure through lastErrorNumber(), lastErrorDescription() and
// errorOccurred() (LateBoundInterface.h).
class PAVOPP1LTR_EXPORT PavoPP1LTR : public Pavo::LateBoundInterface {
    Q_OBJECT

    // The public members. Each one is declared here plainly and, with the
    // same signature, in LateBoundInterface.h for callers by name (see there):
    // no Q_INVOKABLE or Q_PROPERTY in this class.
public:
    // A control on the real platform: the screen, printers and message boxes
    // of this machine.
    explicit PavoPP1LTR(QWidget* parent = nullptr);
    ~PavoPP1LTR() override;

    // Opens a job: empties "pavo.rpt", reads or creates "pavo.dfn", resets the
    // per-job state and sizes the page from the current printer (a fixed page
    // when there is none). Throws PavoError naming the file when a job file
    // cannot be created or opened; no job is open then.
    void StartPavoPrintPreview();
    // Major, minor and revision of the library joined by "."; empty until a
    // job has been started.
    QString gtVersion() const;
    // The folder the next StartPavoPrintPreview puts "pavo.rpt" and
    // "pavo.dfn" in; empty, the default, is the current directory at the
    // job's start. The job that is open keeps its folder. A folder that is
    // missing, not writable, a file or a symbolic link makes the start throw
    // PavoError (75) naming the folder.
    QString jobDirectory() const;
    void setJobDirectory(const QString& folder);

    // Drawing state. The setters apply the value to the page canvas; an
    // illegal font name, size or colour is warned about once in the life of
    // the control and replaced by "Ms Sans Serif", 12 or black.
    float CurrentX() const;
    void setCurrentX(float twips);
    float CurrentY() const;
    void setCurrentY(float twips);
    QString FontName() const;
    void setFontName(const QString& name);
    float FontSize() const;
    void setFontSize(float points);
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);
    // Stored only: they do not change the canvas or the records.
    bool FontStrikethru() const;
    void setFontStrikethru(bool on);
    bool FontTransparent() const;
    void setFontTransparent(bool on);
    QFont Font() const;
    void setFontObject(const QFont& font);
    int32_t ForeColor() const;
    void setForeColor(int32_t colour);

    // Text at the current position. Entr: A1_StayWhereYouAre keeps the line,
    // A2_JumpToNextLine ends it; any other value keeps the line.
    void printText(const QString& TXT, Pavo::AfterPrintType Entr);
    // Moves CurrentY one line of the current font down; records nothing.
    void JumpToNextLine();
    // Size of a text in the page canvas's current font, twips.
    float TextWidth(const QString& Str) const;
    float TextHeight(const QString& Str) const;
    // Canvas X before and after the last text written, twips.
    float gtStartCurX() const;
    float gtEndCurX() const;

    // Margins in cm, each 0 to 4; saved in "pavo.dfn". The margins in force
    // are whole hundredths of a centimetre. Throws PavoError (invalid
    // argument) for a value outside 0 to 4 and changes nothing.
    void fxMargins(float lftMargin, float rtMargin, float tpMargin, float btmMargin);
    // The margins "Set the defaults" loads; each clamped into 0 to 4.
    void fxDefaultMargins(float lMargin, float rMargin, float tMargin, float bMargin);
    // Margins in twips.
    float gtLeftMargin() const;
    float gtRightMargin() const;
    float gtTopMargin() const;
    float gtBottomMargin() const;
    // The page at 100 %, twips: usable width and height, full width, and
    // the Y of the page-number line. Read-only: setting one raises error 387
    // in the container's design mode and 382 at run time.
    float ScaleWidth() const;
    void setScaleWidth(float);
    float ScaleHeight() const;
    void setScaleHeight(float);
    float gtPrWidth() const;
    void setGtPrWidth(float);
    float currentYofPageNumber() const;
    void setCurrentYofPageNumber(float);
    // Room kept free at the page end by checkMin1, twips; negative gives 0.
    void fxreduceTwips(float SZ);
    // With P1_Proporional_To_currentYofPageNumber the next recorded item
    // keeps its distance above the page-number line.
    void fxProporional_CurrentY(Pavo::Proporional_CurrentY PROP);

    // Drawing primitives. Shapes are recorded now and drawn when a page is
    // shown or printed; they do not move CurrentY. Positions and sizes are
    // twips, angles radians counter-clockwise from three o'clock, colours
    // 0x00BBGGRR; draw width is pixels, draw style 0..6, draw mode 1..16 and
    // fill style 0..7 as the page surface numbers them (a style outside 16
    // bits throws PavoError (overflow)). AL right or left excludes the shape
    // from page centering and moves the canvas X to the right margin line
    // (left margin); centre to the middle between the margins; the shape
    // itself is placed by AL when the page is drawn.
    //
    // A draw width below 1 is recorded as 1 and written back to the caller's
    // variable; the && overloads take a literal and write back nothing.
    void printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                   int32_t lDrawMode, int32_t lDrawStyle, int16_t& lDrawWidth, Pavo::AlignType AL);
    void printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                   int32_t lDrawMode, int32_t lDrawStyle, int16_t&& lDrawWidth, Pavo::AlignType AL);
    // txtInsideBox (at most 60 characters kept) is centred in the box.
    void printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY, int32_t bFillColor,
                  int32_t bDrawStyle, int32_t bDrawMode, int16_t& bDrawWidth, int32_t bFillStyle,
                  Pavo::AlignType AL, const QString& txtInsideBox);
    void printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY, int32_t bFillColor,
                  int32_t bDrawStyle, int32_t bDrawMode, int16_t&& bDrawWidth, int32_t bFillStyle, Pavo::AlignType AL,
                  const QString& txtInsideBox);
    // cColor is the outline, cFillColor the fill. AspectRatio (height / width)
    // above 0 draws an ellipse or the arc from StartRadians to EndRadians; 0
    // draws a full circle. txtInsideCircle: at most 60 characters kept.
    void printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor,
                     int32_t cDrawStyle, int32_t cDrawMode, int16_t& cDrawWidth, int32_t cFillStyle,
                     float CRadius, Pavo::AlignType AL, int32_t cColor = 0, float StartRadians = 0,
                     float EndRadians = 0, const QString& txtInsideCircle = QString(),
                     float AspectRatio = 0);
    void printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor, int32_t cDrawStyle,
                     int32_t cDrawMode, int16_t&& cDrawWidth, int32_t cFillStyle, float CRadius, Pavo::AlignType AL,
                     int32_t cColor = 0, float StartRadians = 0, float EndRadians = 0,
                     const QString& txtInsideCircle = QString(), float AspectRatio = 0);
    // A picture file (BMP, GIF, JPEG, PNG, ...) at its natural size, at the
    // canvas Y; CurrentY moves below it. ALH: right and centre place it by
    // the page width, left at X 0 (the margins play no part), none at the
    // canvas X; ALV is applied when the page is drawn. The item after a
    // picture is excluded from page centering. A file that does not
    // exist or cannot be read shows a message and records nothing, and so
    // does a path the record cannot hold whole (more than 100 characters, or
    // characters outside Windows-1252).
    void printPicture(const QString& txtFileBitmap, Pavo::AlignPicHorizontalType ALH,
                      Pavo::AlignPicVerticalType ALV);
    // A row of the character with code ASCIICode (Windows-1252) from
    // startTwipsPoint to endTwipsPoint, drawn in 8 points when the page is
    // shown. Entr 1 stays on the line and any other value ends it; Entr is
    // written back as the item's kind, 13 (stays) or 14 (ends the line). A
    // cKind other than 0..2 is written back as 0. A code of 256 or more shows
    // a message and records nothing; a negative one throws PavoError
    // (invalid argument).
    void fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                         Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                         Pavo::WhereToPrintChars& cKind);
    void fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                         Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType&& Entr,
                         Pavo::WhereToPrintChars& cKind);
    void fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                         Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                         Pavo::WhereToPrintChars&& cKind);
    void fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                         Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType&& Entr,
                         Pavo::WhereToPrintChars&& cKind);

    // Text placement, on the line at the canvas Y. Entr: A2_JumpToNextLine
    // ends the line, any other value keeps it. centerIT centres between the
    // margins; LeftIT starts at the left margin, RightIT ends the visible
    // characters (trailing blanks do not count) at the right margin; both
    // exclude the text from page centering.
    void centerIT(const QString& TXT, Pavo::AfterPrintType Entr);
    void LeftIT(const QString& TXT, Pavo::AfterPrintType Entr);
    void RightIT(const QString& TXT, Pavo::AfterPrintType Entr);
    // The text without blanks around it, centred between startxPoint and
    // endxPoint when the page is drawn (twips); CurrentY becomes startyPoint.
    // A blank text records nothing and moves nothing.
    void SpecialCenter(float startxPoint, float endxPoint, const QString& TXT,
                       Pavo::AfterPrintType Entr, float startyPoint, float endyPoint = 0);
    // One piece of a line of texts in mixed languages, written at the
    // current position; the line is centred as a whole when the page is drawn.
    void centerMixedLanguages(const QString& TXT);

    // Page flow. A finished page gets, on its page-number line, an optional
    // row of one character, its number between hyphens ("-7-") centred
    // between the margins in 14-point bold black, and the footers. The page
    // that follows starts at the top margin; its text stays bold until the
    // host sets FontBold again.
    //
    // checkMin1 breaks the page (and prints the header block) below
    // currentYofPageNumber - 1800 - the reduce twips; checkMin2 below
    // currentYofPageNumber - 1800 but only above the page-number line.
    void checkMin1();
    void checkMin2();
    // Breaks the page without printing the header block. A job holds at most
    // 32767 pages: the page after them throws PavoError (overflow) and the
    // job stays as it was.
    void printPage();
    // Ends the job: finishes the last page unless nothing stands on it and
    // fills the page list.
    void printLastPage();
    // True from a page break until an item stands below the page top or the
    // header block is printed. Setting it in design mode raises error 387.
    bool gtAfterPage() const;
    void setGtAfterPage(bool on);
    // True: no row, no page number and no page count in the formatting
    // indicator; the footers still print.
    bool dontPrintNumberPage() const;
    void setDontPrintNumberPage(bool on);
    // True: the footers print at every page end.
    bool tfPrintFooter1() const;
    void setTfPrintFooter1(bool on);
    // Page centering: true centres every page of the preview at the end of
    // the job and after every zoom change. Nothing is centred at the call.
    void tfCenterPages(bool CN);
    // Footer slot 1 to 4 (0 is a spare that never prints). A text that is
    // blank prints nothing. Throws PavoError (subscript out of range) below 0
    // or above 4, and PavoError (invalid argument) when a printed footer's
    // font name, size (1 to 2048 points) or colour cannot be used; nothing is
    // stored then.
    void Footer1Right(Pavo::Footer1Number kdOneToFour, const QString& TXT, const QString& R1FontName,
                      float R1FontSize, bool R1FontBold, bool R1FontItalic, bool R1FontUnderline,
                      int32_t R1Forecolor);
    // The first character is repeated in a row above the page number; an
    // empty string or a blank turns the row off.
    void PrintingLineAbovePagenumber(const QString& CharforPrintingTheLine);
    // The number of the first page; a job started with a number below 1
    // begins at 1. Page numbers end at 32767: throws PavoError (overflow)
    // and keeps the number in force when a page already finished would pass
    // it, and a page that would pass it fails when it is finished (printPage,
    // checkMin1, checkMin2, printLastPage) as a 32768th page does.
    void fxNumberOfFirstPage(int16_t X);
    // Kept for hosts that call them: they return "", 0, 0 and false and
    // change nothing.
    QString fxFontnameNumberpage();
    float fxFontsizeNumberpage();
    int32_t fxForecolorNumberpage();
    bool fxFontboldNumberpage();

    // Page headers: 30 lines that flow from where PrintHeader is called and
    // 20 texts at fixed positions (twips) that do not move the flow. A job
    // start empties every slot and gives it "Ms Sans Serif" 12 points plain
    // black, alignment 0, one line end after and none before; kinds and
    // positions stay. X is the slot number (1 to 30, 1 to 20): any other
    // throws PavoError (subscript out of range) and stores nothing. A font
    // name, size (1 to 2048 points) or colour the page canvas cannot use
    // throws PavoError (invalid argument) and stores nothing.
    //
    // Alignment: 0 at the slot's X, 1 against the right margin, 2 centred
    // between the margins, 3 at the left page edge; any other value prints
    // nothing. The kind is kept; every slot prints as text.
    void fxNameHeader(int16_t X, const QString& TXT);
    void fxFontNameHeader(int16_t X, const QString& TXT);
    void fxFontsizeHeader(int16_t X, float kd);
    void fxFontBoldHeader(int16_t X, bool kd);
    void fxFontUnderlineHeader(int16_t X, bool kd);
    void fxFontItalicHeader(int16_t X, bool kd);
    void fxForecolorHeader(int16_t X, int32_t kd);
    void fxAlignHeader(int16_t X, Pavo::AlignType AL);
    void fxKindOfHeader(int16_t X, Pavo::KindOfHeaderType AL);
    void fxCurXHeader(int16_t X, float HeaderCurX);
    void fxEnterAfterHeader(int16_t X, int16_t kd);
    void fxLinesBeforeHeader(int16_t X, int16_t kd);
    void fxNameAnyHeader(int16_t X, const QString& TXT);
    void fxFontNameAnyHeader(int16_t X, const QString& TXT);
    void fxFontsizeAnyHeader(int16_t X, float kd);
    void fxFontBoldAnyHeader(int16_t X, bool kd);
    void fxFontUnderlineAnyHeader(int16_t X, bool kd);
    void fxFontItalicAnyHeader(int16_t X, bool kd);
    void fxForecolorAnyHeader(int16_t X, int32_t kd);
    void fxAlignAnyHeader(int16_t X, Pavo::AlignType AL);
    void fxKindOfAnyHeader(int16_t X, Pavo::KindOfHeaderType AL);
    void fxCurXAnyHeader(int16_t X, int16_t HeaderCurX);
    void fxCurYAnyHeader(int16_t X, int16_t HeaderCurY);
    // Prints the header block when Header is true. Afterwards the canvas is
    // not bold, italic or underlined and is black; font name and size are
    // those of the last printed slot.
    void PrintHeader();
    // Setting it in design mode raises error 387.
    bool Header() const;
    void setHeader(bool on);

    // Saved print files. SavePrint names the file the job's items are written
    // to when the control is torn down (page numbers and footers are not
    // saved) and creates or empties it at once; while saving is armed, page
    // ends print no page number, no row above it and no page count. A blank
    // name turns saving off. A file that is already open (another control
    // saves to it, or it is a job file) or cannot be created is reported in
    // a message, sets Cancel and closes the preview. Cancel is false
    // otherwise. Call it after StartPavoPrintPreview.
    void SavePrint(const QString& FileName, bool& Cancel);
    void SavePrint(const QString& FileName, bool&& Cancel);
    // Replays a saved print file into the job being recorded, on its current
    // page, with the job's own page numbering. A file that does not exist or
    // cannot be opened is reported in a message; a line that cannot be
    // replayed ends the replay with a beep, and what was replayed stays.
    void ReadPrint(const QString& FileName);

    // Printing without preview: when true at the end of recording,
    // printLastPage prints every page of the job once on the current
    // printer, at its own quality and 100 %, in black unless it prints in
    // colour. A printer problem is shown as the printer-problem message. The
    // switch stays until the host clears it.
    void fxPrintWithoutPreview(bool tfPrintWithoutPreview);

    // ---- The preview window: stored properties, captions, messages, colours.

    // The control's background, and with it the preview area's and the
    // page canvas's, 0x00BBGGRR, for this job: the next start paints the
    // stored colour again. Throws PavoError (invalid argument) for a value
    // outside 0 to 0xFFFFFF and changes nothing.
    int32_t BackColor() const;
    void setBackColor(int32_t colour);
    // The zoom step 0 ("20%") to 18 ("200%"); a value outside is ignored.
    int16_t Zoom() const;
    void setZoom(int16_t step);
    // Stored only.
    bool AutoSize() const;
    void setAutoSize(bool on);
    bool AutoRedraw() const;
    void setAutoRedraw(bool on);
    // Reading it at run time raises error 393; setting is always allowed.
    // Setting it true leaves the next item recorded that is not a picture
    // out of page centering (neither measured nor moved); false takes back
    // that mark while no item has used it. Loading the stored value marks
    // nothing.
    bool DontConsiderForCenter() const;
    void setDontConsiderForCenter(bool on);
    // Stored with the host's form and changing nothing else, so that a form
    // designer can hold them: "fxAsciiChar", "DrawWidth", "gtMaxp", "gtMinp".
    QString fxAsciiChar() const;
    void setFxAsciiChar(const QString& text);
    float DrawWidth() const;
    void setDrawWidth(float width);
    float gtMaxp() const;
    void setGtMaxp(float twips);
    float gtMinp() const;
    void setGtMinp(float twips);
    // The font of the preview's page canvas ("fxCharset").
    QFont fxCharset() const;
    void setFxCharset(const QFont& font);

    // The container's events: a new instance's values; the 30 stored
    // properties read from and written to the container's property bag. A
    // stored value of the wrong type is read as the key's default.
    void initProperties();
    void readProperties();
    void writeProperties() const;

    // Captions. Each writes its text at once; a job start restores them
    // all except the toolbar buttons' captions and fonts.
    void fxCaptionFraPrinter(const QString& TXT);
    void fxCaptionLblPrinterName(const QString& TXT);
    void fxCaptionLblCopies(const QString& TXT);
    void fxCaptionLblQuality(const QString& TXT);
    void fxCaptionLblZoomPrinting(const QString& TXT);
    void fxCaptionLblFromPage(const QString& TXT);
    void fxCaptionLblToPage(const QString& TXT);
    void fxCaptionCmdPrintSetup(const QString& TXT);
    void fxCaptionFraPrinterCmdOK(const QString& TXT);
    void fxCaptionFraPrinterCmdCancel(const QString& TXT);
    void fxTextComboQuality_Draft(const QString& TXT);
    void fxTextComboQuality_Low(const QString& TXT);
    void fxTextComboQuality_Medium(const QString& TXT);
    void fxTextComboQuality_High(const QString& TXT);
    void fxTextComboZoom_Ignore(const QString& TXT);
    void fxTextComboZoom_Defined(const QString& TXT);
    void fxCaptionFraSearch(const QString& TXT);
    void fxCaptionLblSearch(const QString& TXT);
    void fxCaptionCmdSearch(const QString& TXT);
    void fxCaptionCmdCancelSearch(const QString& TXT);
    void fxCaptionButton_Close(const QString& TXT);
    void fxCaptionButton_Print(const QString& TXT);
    void fxCaptionButton_First_F5(const QString& TXT);
    void fxCaptionButton_Previous_F6(const QString& TXT);
    void fxCaptionButton_Next_F7(const QString& TXT);
    void fxCaptionButton_Last_F8(const QString& TXT);
    void fxCaptionButton_Search_F3(const QString& TXT);
    void fxCaptionButton_Continue_Search_F3(const QString& TXT);
    void fxCaption_chkDefaultMargins(const QString& TXT);
    // The OK (Cancel) buttons of the print settings, margins and zoom
    // options dialogs together.
    void fxCaption_cmdOK(const QString& TXT);
    void fxCaption_cmdCANCEL(const QString& TXT);
    // The formatting prefix, the page-list prefix and the centring notice:
    // in effect the next time each is shown.
    void fxNameFormattingPage(const QString& TXT);
    void fxNamePageNumber(const QString& TXT);
    void fxNameWaitForCenter(const QString& TXT);
    // Entry CAP of a list or caption CAP of a dialog; an index outside the
    // list (0 to 5, 0 to 16, 0 to 4, 0 to 4) is ignored.
    void fxCaptionsOfComboMoreoptions(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT);
    void fxCaptionsOfComboChangeBackcolor(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT);
    void fxCaptionsOflblMargins(Pavo::Captions_Of_lblMargins CAP, const QString& TXT);
    void fxCaptionsOfZoomOptions(Pavo::Caption_Of_ZoomOptions CAP, const QString& TXT);

    // Fonts of the toolbar buttons 0 (Close) to 7 (Continue Search), points.
    // A size outside 1 to 2048 points throws PavoError (invalid argument).
    void fxFontsize_Button_Close(float SZ);
    void fxFontsize_Button_Print(float SZ);
    void fxFontsize_Button_First(float SZ);
    void fxFontsize_Button_Previous(float SZ);
    void fxFontsize_Button_Next(float SZ);
    void fxFontsize_Button_Last(float SZ);
    void fxFontsize_Button_Search(float SZ);
    void fxFontsize_Button_Continue_Search(float SZ);
    void fxFontbold_Button_Close(bool BL);
    void fxFontbold_Button_Print(bool BL);
    void fxFontbold_Button_First(bool BL);
    void fxFontbold_Button_Previous(bool BL);
    void fxFontbold_Button_Next(bool BL);
    void fxFontbold_Button_Last(bool BL);
    void fxFontbold_Button_Search(bool BL);
    void fxFontbold_Button_Continue_Search(bool BL);
    // The font of all eight buttons, without the blanks around TXT.
    void Fontname_Buttons(const QString& TXT);

    // Message table slot 0 to 3; any other is ignored.
    void fxMessage(Pavo::txtMessageType Message, const QString& TXT);
    // A modal box with TXT: 0 OK, 1 Yes and No (the answer is kept, "6" Yes
    // and "7" No), 2 OK with the information icon (kept as "1"), 3 OK with
    // the exclamation icon; any other value shows nothing.
    void writeMsgbox(Pavo::txtMessageType Message, const QString& TXT);

    // The about box, frmAbout_LTR: the control's name and version, its logo
    // and links to the maker's web page and mail address. Modal: returns once
    // it has been closed. A host's "About" action can be connected to it.
    void About();

    // What a host's layout gives the control by preference: the screen the
    // preview was designed for (640 x 480 pixels at 96 DPI); and the least
    // it stays usable at: the toolbar at its design width above an inch of
    // page.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    struct Impl;
    // The library's own code makes controls on other services (a fixed
    // screen, scripted message boxes, a container in design mode) through
    // this: `makeImpl` builds the control's parts on the control given.
    PavoPP1LTR(const std::function<std::unique_ptr<Impl>(PavoPP1LTR& control)>& makeImpl, QWidget* parent);

signals:
    // The control's declared events, for hosts written against them; the
    // control never raises any of them.
    void Hide();
    void InitProperties();
    void ReadProperties(const QVariant& PropBag);
    void WriteProperties(const QVariant& PropBag);
    void Resize();
    void KeyDown(int16_t KeyCode, int16_t Shift);
    void KeyPress(int16_t KeyAscii);
    void KeyUp(int16_t KeyCode, int16_t Shift);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // Signals a host can follow. Each is emitted once per change, by the
    // call or the user's action that made it, never from inside a paint.
    //
    // The preview shows another page: its number as printed on it (the
    // first page of a job is fxNumberOfFirstPage's number, 1 by default).
    void currentPageChanged(int page);
    // The zoom list shows another step: 0 (20 %) to 18 (200 %), numbered as
    // the Zoom property numbers them.
    void zoomChanged(int step);
    // printLastPage ended the job; the preview holds `pages` pages. Comes
    // before the print run of printing without preview.
    void jobEnded(int pages);
    // A print run ended (the print settings dialog's OK, or printing without
    // preview): ok when the document was delivered to the printer, with
    // `sheets` sheets in it; false when it was not (the problem was shown).
    void printFinished(bool ok, int sheets);
    // The Close button closed the preview; the host's window is unloaded
    // after this returns.
    void previewClosed();

protected:
    // In the container's design mode the control keeps itself at most 300
    // twips wide and high; in a host's layout the preview follows the size
    // it is given.
    void resizeEvent(QResizeEvent* event) override;
    // The stored Font follows the control's own font, as a form that sets
    // the font (uic's setFont) leaves it.
    void changeEvent(QEvent* event) override;
    // A dynamic property set on the control (a form's key it does not know)
    // is warned about, naming it.
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Impl> d;
};
