#include "Dispatcher.h"

#include "Blanks.h"
#include "DrawingState.h"
#include "JobFiles.h"
#include "JobState.h"
#include "NumberField.h"
#include "PackedParameters.h"
#include "PageGeometry.h"
#include "Windows1252.h"

#include "../../platform/Picture.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

namespace {

bool isKnownKind(Kind kind)
{
    switch (kind) {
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

bool isBoxedText(Kind kind)
{
    return kind == Kind::BoxedTextStay || kind == Kind::BoxedTextEndLine;
}

bool isPlainText(Kind kind)
{
    return kind == Kind::TextStay || kind == Kind::TextEndLine;
}

bool isCharRow(Kind kind)
{
    return kind == Kind::CharRowStay || kind == Kind::CharRowEndLine;
}

bool isKnownAlignment(AlignMode mode)
{
    return static_cast<int16_t>(mode) >= static_cast<int16_t>(AlignMode::None) &&
           static_cast<int16_t>(mode) <= static_cast<int16_t>(AlignMode::MixedLanguageCenter);
}

// Character rows placed by the margins (from the left to the right margin,
// or as long as the last text) are left where they are by page centering.
bool rowPlacedByMargins(int16_t placement)
{
    return placement == 1 || placement == 2;
}

// The character row's picture size in points, whatever the canvas size.
constexpr float kCharRowFontSize = 8;
// A row of this character is drawn without underline.
constexpr unsigned char kMacronCode = 175;

} // namespace

Dispatcher::Dispatcher(Surface& canvas, JobFiles& files, JobState& job, DrawingState& drawing,
                       const PageGeometry& geometry)
    : canvas_(canvas), files_(files), job_(job), drawing_(drawing), geometry_(geometry)
{
}

void Dispatcher::dispatch(PrintItem item)
{
    validate(item);
    if (item.kind == Kind::NewLine) {
        endLine();
        return;
    }
    if (!isRecordable(item))
        return;

    // Nothing moves before the record is in the file: a call that fails
    // leaves the canvas, the drawing state and the job as they were.
    const RecordNumber number = nextRecordNumber();
    const Layout layout = layOut(item);
    buildRecord(item, layout);
    append(number, item);
    draw(item, layout);
    updateCounters(item);
}

void Dispatcher::dispatchText(const QString& text, bool endLine, AlignMode alignment, ItemMarks marks)
{
    if (!isKnownAlignment(alignment) || alignment == AlignMode::PictureCenter)
        alignment = AlignMode::None;
    // The steps of dispatch(), for a text: nothing moves before the record
    // is in the file.
    const RecordNumber number = nextRecordNumber();
    Layout layout;
    layout.canvasY = canvas_.currentY();
    layout.excludeFromCentering = marks.excludeFromCentering || excludeNextFromCentering_;
    alignText(text, alignment, layout);
    // Read once: the record's X is where the text starts.
    const float x = layout.alignedX.value_or(canvas_.currentX());
    buildCommonFields(endLine ? Kind::TextEndLine : Kind::TextStay, alignment, marks, layout, x);
    appendRecord(number, &text);
    // The canvas stands at the record's Y already.
    if (layout.alignedX)
        canvas_.setCurrentX(x);
    drawText(text, x, endLine);
    updateCounters();
}

void Dispatcher::validate(PrintItem& item)
{
    if (!isKnownKind(item.kind))
        item.kind = Kind::TextStay;
    if (!isKnownAlignment(item.alignment) ||
        (item.alignment == AlignMode::PictureCenter && item.kind != Kind::Picture))
        item.alignment = AlignMode::None;
}

bool Dispatcher::isRecordable(const PrintItem& item)
{
    if (isBoxedText(item.kind))
        return !item.text.isEmpty();
    if (isCharRow(item.kind))
        return item.text.size() == 1 && std::holds_alternative<CharRowParameters>(item.parameters);
    if (isShape(item.kind))
        return std::holds_alternative<ShapeParameters>(item.parameters);
    if (item.kind == Kind::Picture) {
        const auto* placed = std::get_if<PlacedPicture>(&item.parameters);
        return placed != nullptr && placed->picture != nullptr;
    }
    return true;
}

RecordNumber Dispatcher::nextRecordNumber() const
{
    if (job_.recordCount >= kMaxRecords)
        throw PavoError(PavoError::Overflow,
                        QStringLiteral("Overflow: a job holds at most %1 items").arg(kMaxRecords));
    if (job_.pageIndex + 1 > kMaxPages)
        throw PavoError(PavoError::Overflow, QStringLiteral("Overflow: a job holds at most %1 pages").arg(kMaxPages));
    return job_.recordCount + 1;
}

Dispatcher::Layout Dispatcher::layOut(const PrintItem& item) const
{
    Layout layout;
    layout.canvasY = canvas_.currentY();
    if (const auto* points = std::get_if<BoxedTextPoints>(&item.parameters); points && points->startY)
        layout.canvasY = *points->startY;
    layout.excludeFromCentering = item.marks.excludeFromCentering || excludeNextFromCentering_;

    if (const auto* placed = std::get_if<PlacedPicture>(&item.parameters); item.kind == Kind::Picture && placed) {
        // Pictures align on the page edges, not the margins.
        const float w = placed->picture->widthTwips();
        layout.excludeFromCentering = true;
        switch (item.alignment) {
        case AlignMode::Right: layout.alignedX = canvas_.scaleWidth() - w; break;
        case AlignMode::Left: layout.alignedX = 0; break;
        case AlignMode::Centre:
        case AlignMode::PictureCenter: layout.alignedX = (canvas_.scaleWidth() - w) / 2; break;
        default: break;
        }
        return layout;
    }

    if (const auto* row = std::get_if<CharRowParameters>(&item.parameters); row && rowPlacedByMargins(row->placement))
        layout.excludeFromCentering = true;

    alignText(item.text, item.alignment, layout);
    if (isBoxedText(item.kind))
        layout.fittedText = fitText(toWindows1252(item.text), packed::kPathLength);
    return layout;
}

void Dispatcher::alignText(const QString& text, AlignMode alignment, Layout& layout) const
{
    // Measured only when the alignment needs it: shaping a text is the
    // dearest step of recording one, and printing measures it again.
    const auto visibleWidth = [this, &text] { return canvas_.textWidth(trimBlanks(text)); };
    switch (alignment) {
    case AlignMode::Right:
        layout.excludeFromCentering = true;
        layout.alignedX = canvas_.scaleWidth() - geometry_.rightMargin - visibleWidth();
        break;
    case AlignMode::Centre:
        layout.alignedX = (canvas_.scaleWidth() - geometry_.leftMargin - geometry_.rightMargin - visibleWidth()) / 2 +
                          geometry_.leftMargin;
        break;
    case AlignMode::Left:
        layout.excludeFromCentering = true;
        layout.alignedX = geometry_.leftMargin;
        break;
    default:
        break;
    }
}

void Dispatcher::buildCommonFields(Kind kind, AlignMode alignment, const ItemMarks& marks, const Layout& layout,
                                   float x)
{
    // Every field is set: the record's text buffers serve item after item.
    PrintItemRecord& record = record_;
    record.pageNo = static_cast<int16_t>(job_.pageIndex + 1);
    record.curX = x;
    record.curY = layout.canvasY;
    // The font name changes with a few items in a report, not with each.
    const QString& fontName = drawing_.recordedFontName;
    if (fontName.constData() != fontNameInRecord_.constData() || fontName.size() != fontNameInRecord_.size()) {
        record.setFontName(fontName);
        fontNameInRecord_ = fontName;
    }
    // One call for what the canvas would tell in seven.
    const Surface::TextLook look = canvas_.textLook();
    record.foreColor = look.foreColor;
    record.fontBold = look.fontBold;
    record.fontItalic = look.fontItalic;
    record.fontUnderline = look.fontUnderline;
    record.fontSize = look.fontSize;
    record.fontStrikethru = look.fontStrikethru;
    record.fontTransparent = look.fontTransparent;
    record.kind = static_cast<int16_t>(kind);
    record.alignH = static_cast<int16_t>(alignment);
    record.zoomMark = marks.zoomMark;
    record.footerMark = marks.footerMark;
    record.fromNumberLine = marks.fromNumberLine != 0 ? marks.fromNumberLine : nextFromNumberLine_;
    if (record.fromNumberLine == 1)
        record.curY = geometry_.pageNumberLineY - layout.canvasY;
    record.noCenter = layout.excludeFromCentering && kind != Kind::Picture ? 1 : 0;
    record.alignV = 0;
    record.charsKind = 0;
    record.centerShiftPreview = 0;
    record.centerShiftPrinter = 0;
    record.centerShiftSpare = 0;
    record.centered = 0;
}

void Dispatcher::buildRecord(const PrintItem& item, const Layout& layout)
{
    buildCommonFields(item.kind, item.alignment, item.marks, layout, layout.alignedX.value_or(canvas_.currentX()));
    PrintItemRecord& record = record_;
    switch (item.kind) {
    case Kind::TextStay:
    case Kind::TextEndLine:
        // Converted straight into the file form by append().
        break;
    case Kind::BoxedTextStay:
    case Kind::BoxedTextEndLine: {
        const auto* points = std::get_if<BoxedTextPoints>(&item.parameters);
        record.itemText = packed::writeBoxedText(layout.fittedText, points ? points->fields : BoxedTextPoints().fields);
        break;
    }
    case Kind::Picture: {
        const PlacedPicture& placed = std::get<PlacedPicture>(item.parameters);
        record.alignV = placed.alignV;
        record.itemText =
            packed::writePicture(toWindows1252(item.text), placed.picture->widthTwips(), placed.picture->heightTwips());
        break;
    }
    case Kind::CharRowStay:
    case Kind::CharRowEndLine: {
        const auto& row = std::get<CharRowParameters>(item.parameters);
        const std::string character = toWindows1252(item.text);
        record.charsKind = row.placement;
        record.itemText = packed::writeCharRow(character.at(0), row.direction, row.start, row.end);
        if (static_cast<unsigned char>(character.at(0)) == kMacronCode)
            record.fontUnderline = false;
        record.fontSize = kCharRowFontSize;
        break;
    }
    case Kind::Box:
    case Kind::Line:
    case Kind::Circle: {
        ShapeParameters shape = std::get<ShapeParameters>(item.parameters);
        shape.alignment = static_cast<int16_t>(item.alignment);
        record.itemText = packed::writeShape(shape);
        break;
    }
    case Kind::NewLine:
        break;
    }
}

void Dispatcher::append(RecordNumber number, const PrintItem& item)
{
    appendRecord(number, isPlainText(item.kind) ? &item.text : nullptr);
}

void Dispatcher::appendRecord(RecordNumber number, const QString* plainText)
{
    try {
        if (plainText)
            files_.write(number, record_, *plainText);
        else
            files_.write(number, record_);
    } catch (const PavoError&) {
        keepOnlyRecordsInTheFile();
        throw;
    }
    job_.recordCount = number;
    job_.pageEndFlags.push_back(false);
}

void Dispatcher::completeItemFile()
{
    try {
        files_.flush();
    } catch (const PavoError&) {
        keepOnlyRecordsInTheFile();
        throw;
    }
    // A job whose directory was removed is told at its page ends and at its
    // end, not only after the next many records.
    files_.requireStillNamed();
}

void Dispatcher::keepOnlyRecordsInTheFile()
{
    // Records gathered for the file and lost with a failed write are no
    // longer the job's: the next item takes the number of the first of them,
    // so the job goes on without a gap. Pages end with the file written out,
    // so only the open page loses items.
    const RecordNumber kept = std::min(job_.recordCount, files_.appendedRecords());
    job_.recordCount = kept;
    job_.pageEndFlags.resize(static_cast<std::size_t>(kept) + 1);
}

void Dispatcher::writeText(const QString& shown, float x)
{
    // A negative X continues the text where the previous text ended; the
    // record keeps the negative X and replay does the same.
    if (x < 0) {
        x = drawing_.lastTextEndX;
        canvas_.setCurrentX(x);
    }
    drawing_.lastTextStartX = x;
    canvas_.print(shown);
    // Measured only if something reads where the text ended.
    drawing_.lastTextEndX = canvas_.currentXLater();
}

void Dispatcher::endLine()
{
    canvas_.newLine();
    drawing_.currentY = canvas_.currentY();
}

void Dispatcher::moveTo(const Layout& layout)
{
    if (layout.alignedX)
        canvas_.setCurrentX(*layout.alignedX);
    if (layout.canvasY != canvas_.currentY())
        canvas_.setCurrentY(layout.canvasY);
}

void Dispatcher::drawText(const QString& text, float x, bool endLine)
{
    writeText(text, x);
    if (endLine)
        this->endLine();
    else
        drawing_.currentX = drawing_.lastTextEndX;
}

void Dispatcher::draw(const PrintItem& item, const Layout& layout)
{
    moveTo(layout);
    switch (item.kind) {
    case Kind::TextStay:
    case Kind::TextEndLine:
        drawText(item.text, canvas_.currentX(), item.kind == Kind::TextEndLine);
        break;
    case Kind::BoxedTextStay:
    case Kind::BoxedTextEndLine:
        drawing_.lastTextStartX = canvas_.currentX();
        canvas_.print(fromWindows1252(layout.fittedText));
        drawing_.lastTextEndX = canvas_.currentX();
        if (item.kind == Kind::BoxedTextEndLine)
            endLine();
        break;
    case Kind::Picture: {
        const PlacedPicture& placed = std::get<PlacedPicture>(item.parameters);
        canvas_.paintPicture(*placed.picture, canvas_.currentX(), canvas_.currentY());
        canvas_.setCurrentY(std::nearbyint(placed.topY + placed.picture->heightTwips()));
        drawing_.currentY = canvas_.currentY();
        break;
    }
    case Kind::CharRowEndLine:
        endLine();
        break;
    case Kind::CharRowStay:
    case Kind::Box:
    case Kind::Line:
    case Kind::Circle:
    case Kind::NewLine:
        break;
    }
}

void Dispatcher::updateCounters(const PrintItem& item)
{
    updateCounters();
    if (isCharRow(item.kind))
        drawing_.charRowDirection = std::get<CharRowParameters>(item.parameters).direction;
    // A picture leaves the item after it out of page centering too, and
    // passes on a DontConsiderForCenter mark it did not use.
    excludeNextFromCentering_ = item.kind == Kind::Picture;
}

void Dispatcher::updateCounters()
{
    drawing_.currentY = canvas_.currentY();
    if (drawing_.currentY > geometry_.pageTopY)
        job_.afterPage = false;
    excludeNextFromCentering_ = false;
    nextFromNumberLine_ = 0;
}

} // namespace Pavo::Internal
