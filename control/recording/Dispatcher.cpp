#include "Dispatcher.h"

#include "Blanks.h"
#include "DrawingState.h"
#include "JobFiles.h"
#include "JobState.h"
#include "NumberField.h"
#include "PackedParameters.h"
#include "PageGeometry.h"
#include "PendingItem.h"
#include "Windows1252.h"

#include "../../platform/Picture.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

#include <cmath>

namespace Pavo::Internal {

namespace {

bool isKnownKind(int16_t kind)
{
    switch (static_cast<Kind>(kind)) {
    case Kind::NewLine:
    case Kind::TextStay:
    case Kind::TextEndLine:
    case Kind::BoxedTextStay:
    case Kind::BoxedTextEndLine:
    case Kind::Picture:
    case Kind::CharRowStay:
    case Kind::CharRowEndLine:
    case Kind::Box:
    case Kind::Line:
    case Kind::Circle:
        return true;
    }
    return false;
}

bool isShape(Kind kind)
{
    return kind == Kind::Box || kind == Kind::Line || kind == Kind::Circle;
}

// The character row's picture size in points, whatever the canvas size.
constexpr float kCharRowFontSize = 8;
// A row of this character is drawn without underline.
constexpr unsigned char kMacronCode = 175;

} // namespace

Dispatcher::Dispatcher(Surface& canvas, JobFiles& files, JobState& job, DrawingState& drawing, PendingItem& pending,
                       const PageGeometry& geometry)
    : canvas_(canvas), files_(files), job_(job), drawing_(drawing), pending_(pending), geometry_(geometry)
{
}

void Dispatcher::dispatch(const QString& text)
{
    if (!isKnownKind(pending_.kind))
        pending_.kind = static_cast<int16_t>(Kind::TextStay);
    const auto kind = static_cast<Kind>(pending_.kind);
    if (pending_.alignMode < 0 || pending_.alignMode > 6 ||
        (pending_.alignMode == static_cast<int16_t>(AlignMode::PictureCentre) && kind != Kind::Picture))
        pending_.alignMode = 0;

    if (kind == Kind::NewLine) {
        canvas_.newLine();
        drawing_.currentY = canvas_.currentY();
        return;
    }
    if (((kind == Kind::BoxedTextStay || kind == Kind::BoxedTextEndLine) && text.isEmpty()) ||
        ((kind == Kind::CharRowStay || kind == Kind::CharRowEndLine) && text.size() != 1) ||
        (isShape(kind) && !pending_.shapePending) || (kind == Kind::Picture && pending_.picture == nullptr))
        return;

    if (job_.recordCount >= kMaxRecords)
        throw PavoError(PavoError::Overflow,
                        QStringLiteral("Overflow: a job holds at most %1 items").arg(kMaxRecords));
    if (job_.pageIndex + 1 > kMaxPages)
        throw PavoError(PavoError::Overflow, QStringLiteral("Overflow: a job holds at most %1 pages").arg(kMaxPages));
    const RecordNumber number = job_.recordCount + 1;

    PrintItemRecord record;
    record.pageNo = static_cast<int16_t>(job_.pageIndex + 1);
    record.curY = canvas_.currentY();
    record.setFontName(toWindows1252(drawing_.recordedFontName));
    record.foreColor = canvas_.foreColor();
    record.fontBold = canvas_.fontBold();
    record.fontItalic = canvas_.fontItalic();
    record.fontUnderline = canvas_.fontUnderline();
    record.fontSize = canvas_.fontSize();
    record.fontStrikethru = canvas_.fontStrikethru();
    record.fontTransparent = canvas_.fontTransparent();
    record.kind = pending_.kind;
    record.alignH = pending_.alignMode;
    record.alignV = pending_.pictureAlignV;
    record.charsKind = pending_.charsKind;
    if (pending_.charsKind == 1 || pending_.charsKind == 2)
        pending_.excludeFromCentering = true;
    record.zoomMark = pending_.zoomMark;

    // Measured only when the alignment needs it: shaping a text is the
    // dearest step of recording one, and printing measures it again.
    const auto visibleWidth = [this, &text] { return canvas_.textWidth(trimBlanks(text)); };
    switch (static_cast<AlignMode>(pending_.alignMode)) {
    case AlignMode::Right:
        pending_.excludeFromCentering = true;
        canvas_.setCurrentX(canvas_.scaleWidth() - geometry_.rightMargin - visibleWidth());
        break;
    case AlignMode::Centre:
        canvas_.setCurrentX(
            (canvas_.scaleWidth() - geometry_.leftMargin - geometry_.rightMargin - visibleWidth()) / 2 +
            geometry_.leftMargin);
        break;
    case AlignMode::Left:
        pending_.excludeFromCentering = true;
        canvas_.setCurrentX(geometry_.leftMargin);
        break;
    default:
        break;
    }

    record.curX = canvas_.currentX();
    record.footerMark = pending_.footerMark;
    if (pending_.fromNumberLine == 1)
        record.curY = geometry_.pageNumberLineY - canvas_.currentY();

    const auto writeText = [this](const QString& shown) {
        // A negative X continues the text where the previous text ended; the
        // record keeps the negative X and replay does the same.
        if (canvas_.currentX() < 0)
            canvas_.setCurrentX(drawing_.lastTextEndX);
        drawing_.lastTextStartX = canvas_.currentX();
        canvas_.print(shown);
        drawing_.lastTextEndX = canvas_.currentX();
    };
    const auto endLine = [this] {
        canvas_.newLine();
        drawing_.currentY = canvas_.currentY();
    };

    switch (kind) {
    case Kind::TextStay:
        writeText(text);
        drawing_.currentX = canvas_.currentX();
        record.setItemText(toWindows1252(text));
        break;
    case Kind::TextEndLine:
        writeText(text);
        record.setItemText(toWindows1252(text));
        endLine();
        break;
    case Kind::BoxedTextStay:
    case Kind::BoxedTextEndLine: {
        const std::string fitted = fitText(toWindows1252(text), packed::kPathLength);
        drawing_.lastTextStartX = canvas_.currentX();
        canvas_.print(fromWindows1252(fitted));
        drawing_.lastTextEndX = canvas_.currentX();
        record.itemText = packed::writeBoxedText(fitted, pending_.boxedTextFields);
        if (kind == Kind::BoxedTextEndLine)
            endLine();
        break;
    }
    case Kind::Picture: {
        const Picture& picture = *pending_.picture;
        const float w = picture.widthTwips();
        const float h = picture.heightTwips();
        pending_.excludeFromCentering = true;
        switch (pending_.alignMode) {
        case 1: canvas_.setCurrentX(canvas_.scaleWidth() - w); break;
        case 3: canvas_.setCurrentX(0); break;
        case 2:
        case 4: canvas_.setCurrentX((canvas_.scaleWidth() - w) / 2); break;
        default: break;
        }
        record.curX = canvas_.currentX();
        canvas_.paintPicture(picture, canvas_.currentX(), canvas_.currentY());
        canvas_.setCurrentY(std::nearbyint(pending_.pictureTopY + h));
        record.itemText = packed::writePicture(toWindows1252(text), w, h);
        drawing_.currentY = canvas_.currentY();
        pending_.picture = nullptr;
        break;
    }
    case Kind::CharRowStay:
    case Kind::CharRowEndLine: {
        const std::string character = toWindows1252(text);
        record.itemText = packed::writeCharRow(character.at(0), pending_.rowDirection, pending_.rowStart,
                                               pending_.rowEnd);
        if (static_cast<unsigned char>(character.at(0)) == kMacronCode)
            record.fontUnderline = false;
        record.fontSize = kCharRowFontSize;
        if (kind == Kind::CharRowEndLine)
            endLine();
        break;
    }
    case Kind::Box:
    case Kind::Line:
    case Kind::Circle: {
        ShapeParameters shape = pending_.shape;
        shape.alignment = pending_.alignMode;
        record.itemText = packed::writeShape(shape);
        pending_.shapePending = false;
        break;
    }
    case Kind::NewLine:
        break;
    }

    if (pending_.excludeFromCentering && kind != Kind::Picture) {
        record.noCenter = 1;
        pending_.excludeFromCentering = false;
    } else {
        record.noCenter = 0;
    }
    record.centered = 0;
    record.fromNumberLine = pending_.fromNumberLine;

    files_.write(number, record);
    job_.recordCount = number;
    job_.pageEndFlags.push_back(false);

    drawing_.currentY = canvas_.currentY();
    if (drawing_.currentY > geometry_.pageTopY)
        job_.afterPage = false;
    pending_.resetOneShot();
}

} // namespace Pavo::Internal
