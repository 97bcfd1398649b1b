#pragma once

#include <PavoPP1LTR/PavoEnums.h>
#include <PavoPP1LTR/PavoError.h>
#include <PavoPP1LTR/pavopp1ltr_export.h>

#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace pavo {
struct ControlServices;
}

// The print-preview control. A host "prints" a report to it through the
// drawing interface below; the control lays every item out on a hidden page
// canvas exactly as it would be printed and records it in the job file
// "pavo.rpt" in the current directory.
//
// Units: positions and sizes are twips (1/1440 inch) from the top left of the
// printable area; font sizes are points; margins are centimetres; colours are
// 0x00BBGGRR. Failures reach the host as PavoError.
//
// Every public member is also reachable by name through Qt's meta-object
// system, for hosts that bind late.
class PAVOPP1LTR_EXPORT PavoPP1LTR : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(float CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(bool FontTransparent READ FontTransparent WRITE setFontTransparent)
    Q_PROPERTY(int32_t ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFontObject)
    Q_PROPERTY(float ScaleWidth READ ScaleWidth WRITE setScaleWidth)
    Q_PROPERTY(float ScaleHeight READ ScaleHeight WRITE setScaleHeight)
    Q_PROPERTY(float gtPrWidth READ gtPrWidth WRITE setGtPrWidth)
    Q_PROPERTY(float currentYofPageNumber READ currentYofPageNumber WRITE setCurrentYofPageNumber)

public:
    // A control on the real platform: the screen, printers and message boxes
    // of this machine.
    explicit PavoPP1LTR(QWidget* parent = nullptr);
    // A control on the services given (a fixed screen, scripted message
    // boxes, a container in design mode, ...).
    PavoPP1LTR(std::unique_ptr<pavo::ControlServices> services, QWidget* parent = nullptr);
    ~PavoPP1LTR() override;

    // Opens a job: empties "pavo.rpt", reads or creates "pavo.dfn", resets the
    // per-job state and sizes the page from the current printer (a fixed page
    // when there is none). Throws PavoError naming the file when a job file
    // cannot be created or opened; no job is open then.
    Q_INVOKABLE void StartPavoPrintPreview();
    // Major, minor and revision of the library joined by "."; empty until a
    // job has been started.
    Q_INVOKABLE QString gtVersion() const;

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
    Q_INVOKABLE void printText(const QString& TXT, Pavo::AfterPrintType Entr);
    // Moves CurrentY one line of the current font down; records nothing.
    Q_INVOKABLE void JumpToNextLine();
    // Size of a text in the page canvas's current font, twips.
    Q_INVOKABLE float TextWidth(const QString& Str) const;
    Q_INVOKABLE float TextHeight(const QString& Str) const;
    // Canvas X before and after the last text written, twips.
    Q_INVOKABLE float gtStartCurX() const;
    Q_INVOKABLE float gtEndCurX() const;

    // Margins in cm, each 0 to 4; saved in "pavo.dfn". The margins in force
    // are whole hundredths of a centimetre. Throws PavoError (invalid
    // argument) for a value outside 0 to 4 and changes nothing.
    Q_INVOKABLE void fxMargins(float lftMargin, float rtMargin, float tpMargin, float btmMargin);
    // The margins "Set the defaults" loads; each clamped into 0 to 4.
    Q_INVOKABLE void fxDefaultMargins(float lMargin, float rMargin, float tMargin, float bMargin);
    // Margins in twips.
    Q_INVOKABLE float gtLeftMargin() const;
    Q_INVOKABLE float gtRightMargin() const;
    Q_INVOKABLE float gtTopMargin() const;
    Q_INVOKABLE float gtBottomMargin() const;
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
    Q_INVOKABLE void fxreduceTwips(float SZ);
    // With P1_Proporional_To_currentYofPageNumber the next recorded item
    // keeps its distance above the page-number line.
    Q_INVOKABLE void fxProporional_CurrentY(Pavo::Proporional_CurrentY PROP);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
