// Saved print files: SavePrint and ReadPrint, and writing the armed file when
// the control is torn down.

#include "ControlImpl.h"

#include "../recording/Blanks.h"
#include "../recording/MessageLines.h"
#include "../recording/PrintItem.h"
#include "../recording/Primitives.h"
#include "../savedprint/PrintCalls.h"
#include "../savedprint/SavedPrintReplay.h"
#include "../savedprint/SavedPrintWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>

namespace {

using Pavo::Internal::MessageButtons;
using Pavo::Internal::MessageIcon;

QString cannotSaveMessage(const QString& name, const QString& why)
{
    return Pavo::Internal::messageLines({QStringLiteral("the file name that you want to save"), name, why,
                                         QStringLiteral("please start printing again in order to close it."),
                                         QStringLiteral("please send this error message to"),
                                         QStringLiteral("the developer of your software.")});
}

QString cannotReadMessage(const QString& name)
{
    return Pavo::Internal::messageLines({QStringLiteral("you defined a file for printing data"),
                                         QStringLiteral("but the file does not exist"),
                                         QStringLiteral("or cannot be opened because of some reasons."),
                                         QStringLiteral("the name of the file is ") + name,
                                         QStringLiteral("Please check your file name and path if it is Ok.")});
}

// The messages of the pictures of one replay: the first picture that cannot
// be presented gives its beep and its message, every later one is left out
// silently, so that a file that names a thousand missing pictures shows one
// message box, not a thousand.
class PictureMessagesOnce final : public Pavo::Internal::MessageService {
public:
    explicit PictureMessagesOnce(Pavo::Internal::MessageService& real) : real_(real) {}

    Pavo::Internal::MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override
    {
        if (shown_)
            return buttons == MessageButtons::YesNo ? Pavo::Internal::MessageAnswer::Yes : Pavo::Internal::MessageAnswer::Ok;
        shown_ = true;
        return real_.show(text, buttons, icon);
    }
    void beep() override
    {
        if (!shown_)
            real_.beep();
    }

private:
    Pavo::Internal::MessageService& real_;
    bool shown_ = false;
};

// A replay drives the control through its public print methods; the
// attribute lines of the file set the page canvas only. Texts of alignment
// mode 5 and shapes go to the dispatcher as one item each, as the print
// methods would make them; pictures go through primitives of the replay's
// own, whose messages are told once.
class ControlPrintCalls final : public Pavo::Internal::savedprint::PrintCalls {
public:
    ControlPrintCalls(PavoPP1LTR& control, Pavo::Internal::Surface& canvas, Pavo::Internal::DrawingState& drawing,
                      Pavo::Internal::Dispatcher& dispatcher, Pavo::Internal::MessageService& messages,
                      const Pavo::Internal::PictureLoader& pictures)
        : control_(control),
          canvas_(canvas),
          drawing_(drawing),
          dispatcher_(dispatcher),
          pictureMessages_(messages),
          pictures_(dispatcher, pictureMessages_, pictures)
    {
    }

    void setCanvasX(float twips) override { canvas_.setCurrentX(twips); }
    void setCanvasY(float twips) override { canvas_.setCurrentY(twips); }
    void setCanvasFontSize(float points) override { canvas_.setFontSize(points); }
    void setCanvasBold(bool on) override { canvas_.setFontBold(on); }
    void setCanvasUnderline(bool on) override { canvas_.setFontUnderline(on); }
    void setCanvasItalic(bool on) override { canvas_.setFontItalic(on); }
    void setCanvasStrikethru(bool on) override { canvas_.setFontStrikethru(on); }
    void setCanvasColour(int32_t colour) override { canvas_.setForeColor(colour); }
    void setFontName(const QString& name) override { control_.setFontName(name); }
    void setCharRowDirection(int16_t direction) override { drawing_.charRowDirection = direction; }

    void JumpToNextLine() override { control_.JumpToNextLine(); }
    void printText(const QString& text, Pavo::AfterPrintType entr) override { control_.printText(text, entr); }
    void printTextInPlace(const QString& text, Pavo::AfterPrintType entr) override
    {
        dispatcher_.dispatch(Pavo::Internal::PrintItem::plainText(text, entr == Pavo::A2_JumpToNextLine,
                                                                  Pavo::Internal::AlignMode::NoMovement));
    }
    void centerIT(const QString& text, Pavo::AfterPrintType entr) override { control_.centerIT(text, entr); }
    void LeftIT(const QString& text, Pavo::AfterPrintType entr) override { control_.LeftIT(text, entr); }
    void RightIT(const QString& text, Pavo::AfterPrintType entr) override { control_.RightIT(text, entr); }
    void centerMixedLanguages(const QString& text) override { control_.centerMixedLanguages(text); }
    void SpecialCenter(float startX, float endX, const QString& text, Pavo::AfterPrintType entr, float startY,
                       float endY) override
    {
        control_.SpecialCenter(startX, endX, text, entr, startY, endY);
    }
    void printPicture(const QString& path, Pavo::AlignPicHorizontalType alignH,
                      Pavo::AlignPicVerticalType alignV) override
    {
        pictures_.printPicture(path, alignH, alignV);
    }
    void fxPrintingChars(float start, float end, int16_t code, Pavo::DirectionOfPrintCharsType direction,
                         Pavo::AfterPrintType entr, Pavo::WhereToPrintChars placement) override
    {
        control_.fxPrintingChars(start, end, code, direction, entr, placement);
    }
    void printBox(const Pavo::Internal::ShapeParameters& s) override { recordShape(Pavo::Internal::Kind::Box, s); }
    void printLine(const Pavo::Internal::ShapeParameters& s) override { recordShape(Pavo::Internal::Kind::Line, s); }
    void printCircle(const Pavo::Internal::ShapeParameters& s) override
    {
        recordShape(Pavo::Internal::Kind::Circle, s);
    }

private:
    void recordShape(Pavo::Internal::Kind kind, const Pavo::Internal::ShapeParameters& s)
    {
        dispatcher_.dispatch(Pavo::Internal::PrintItem::shape(
            kind, Pavo::Internal::shapeAsItsMethodTakesIt(kind, s), static_cast<Pavo::Internal::AlignMode>(s.alignment)));
    }

    PavoPP1LTR& control_;
    Pavo::Internal::Surface& canvas_;
    Pavo::Internal::DrawingState& drawing_;
    Pavo::Internal::Dispatcher& dispatcher_;
    PictureMessagesOnce pictureMessages_;
    Pavo::Internal::Primitives pictures_;
};

} // namespace

void PavoPP1LTR::SavePrint(const QString& FileName, bool& Cancel)
{
    Impl& c = *d;
    Cancel = false;
    // An earlier file is closed as it stands (created empty) and page
    // numbers print as before it was armed.
    if (c.savedPrint.isOpen()) {
        c.savedPrint.close();
        c.pageFlowState.suppressPageNumbers = c.suppressionBeforeSaving;
    }
    if (Pavo::Internal::trimBlanks(FileName).isEmpty())
        return;

    QStringList jobFiles;
    if (c.files.isOpen())
        jobFiles = {c.files.itemPath(), c.files.definitionsPath()};
    QString why;
    switch (c.savedPrint.open(FileName, jobFiles)) {
    case Pavo::Internal::savedprint::SavedPrintFile::Opened::Yes:
        c.suppressionBeforeSaving = c.pageFlowState.suppressPageNumbers;
        c.pageFlowState.suppressPageNumbers = true;
        return;
    case Pavo::Internal::savedprint::SavedPrintFile::Opened::AlreadyOpen:
        why = QStringLiteral("is already open.");
        break;
    case Pavo::Internal::savedprint::SavedPrintFile::Opened::CannotOpen:
        why = QStringLiteral("cannot be open For Output.");
        break;
    }
    c.services->messages->beep();
    c.services->messages->show(cannotSaveMessage(FileName, why), MessageButtons::Ok, MessageIcon::Warning);
    Cancel = true;

    // Closed as by the preview's Close button: the job's counts start again
    // and the window holding the control closes once this call has returned.
    c.job.recordCount = 0;
    c.job.pagesFinished = 0;
    c.job.firstPageNumber = 0;
    c.services->hostWindow->unload(*this);
}

void PavoPP1LTR::SavePrint(const QString& FileName, bool&& Cancel)
{
    SavePrint(FileName, Cancel);
}

void PavoPP1LTR::ReadPrint(const QString& FileName)
{
    Impl& c = *d;
    // Only a regular file: a device or a pipe could be read without end.
    QFile file(FileName);
    if (!QFileInfo(FileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        c.services->messages->show(cannotReadMessage(FileName), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    ControlPrintCalls calls(*this, *c.pageCanvas, c.drawing, c.dispatcher, *c.services->messages, *c.services->pictures);
    Pavo::Internal::savedprint::SavedPrintReplay replay(calls);
    if (replay.replay(file) == Pavo::Internal::savedprint::SavedPrintReplay::End::Failed)
        c.services->messages->beep();
}

QString PavoPP1LTR::Impl::writeSavedPrintAtTeardown()
{
    // Never into a directory that is gone: the file would vanish unseen
    // when it is closed.
    files.requireStillNamed();
    QFile& out = savedPrint.file();
    const QString name = savedPrint.name();
    if (!savedPrint.stillNamed())
        return QStringLiteral("The saved print file \"%1\" has been removed with its directory.").arg(name);
    Pavo::Internal::savedprint::SavedPrintWriter::Settings settings;
    settings.zoom = view.zoom;
    settings.zoomCurrentX = view.zoomOptions.currentX;
    settings.charRowDirection = drawing.charRowDirection;
    settings.pageNumberLineY = geometry.pageNumberLineY;
    if (!Pavo::Internal::savedprint::writeSavedPrint(files, out, settings) || !out.flush())
        return QStringLiteral("The saved print file \"%1\" cannot be written: %2").arg(name, out.errorString());
    return {};
}

void PavoPP1LTR::Impl::closeFilesAtTeardown() noexcept
{
    QString notSaved;
    try {
        if (savedPrint.isOpen() && files.isOpen())
            notSaved = writeSavedPrintAtTeardown();
    } catch (const std::exception& e) {
        notSaved = QString::fromUtf8(e.what());
    }
    savedPrint.close();
    try {
        files.close();
    } catch (const std::exception&) {
        // The files are closed all the same; records that could not be
        // written out go with the control.
    }
    if (notSaved.isEmpty())
        return;
    try {
        services->messages->beep();
        services->messages->show(notSaved, MessageButtons::Ok, MessageIcon::Warning);
    } catch (...) {
        // A message box that cannot be shown leaves nothing more to tell.
    }
}
