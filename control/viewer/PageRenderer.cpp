// The page renderer: sizing the preview page, the record loop, the record
// state, the extents, and the text kinds. Pictures and shapes are in
// PagePicturesAndShapes.cpp.

#include "PageRenderer.h"

#include "ViewState.h"

#include "../recording/Blanks.h"
#include "../recording/DrawingProperties.h"
#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/PackedParameters.h"
#include "../recording/PageGeometry.h"
#include "../recording/Windows1252.h"

#include "../../platform/Colour.h"
#include "../../platform/FontSubstitutes.h"
#include "../../platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

namespace {

// Zoom marks of items that keep their recorded Y at every zoom: 3 is the
// page-number line and the footers.
bool keepsRecordedY(int16_t zoomMark)
{
    return zoomMark == 1 || zoomMark == 3;
}

bool isCharacterRow(int16_t kind)
{
    return kind == static_cast<int16_t>(Kind::CharRowStay) || kind == static_cast<int16_t>(Kind::CharRowEndLine);
}

bool isText(int16_t kind)
{
    return kind == static_cast<int16_t>(Kind::TextStay) || kind == static_cast<int16_t>(Kind::TextEndLine);
}

// A font size the surface accepts: a tiny text at a small zoom is drawn at
// the smallest size rather than refused.
float drawableSize(float points)
{
    if (std::isnan(points))
        return kMinFontPoints;
    return std::clamp(points, kMinFontPoints, kMaxFontPoints);
}

// Characters whose rows are drawn at 8 points.
bool isRuleCharacter(QChar c)
{
    return c == QChar(0x00AF) || c == QLatin1Char('-') || c == QChar(0x2013) || c == QLatin1Char('=') ||
           c == QLatin1Char('*');
}

constexpr float kRuleCharacterPoints = 8;
// A row stops this far before its end; a vertical row climbs this much back
// after each line.
constexpr float kRowEndAllowance = 20;
constexpr float kVerticalRowStep = 50;
// Page centering scrolls the view to the middle from this zoom on.
constexpr float kCentreScrollZoom = 0.7f;

} // namespace

PageRenderer::PageRenderer(Surface& page, JobFiles& files, JobState& job, PageGeometry& geometry, ViewState& view,
                           const PictureLoader& pictures)
    : page_(page), files_(files), job_(job), geometry_(geometry), view_(view), pictures_(pictures)
{
}

void PageRenderer::readRecord(RecordNumber number)
{
    record_ = files_.read(number);
    textConverted_ = false;
}

const QString& PageRenderer::itemText()
{
    if (!textConverted_) {
        text_ = fromWindows1252(withoutPadding(record_.itemText));
        textConverted_ = true;
    }
    return text_;
}

void PageRenderer::render(Range range)
{
    zoom_ = static_cast<float>(view_.zoom);
    appliedFontName_.clear();
    sizePage();

    if (range == Range::CurrentPage)
        view_.range = pageRecordRange(job_, view_.lastPageIndex, view_.currentPage, view_.range);

    const RecordNumber last = view_.range.last;
    for (RecordNumber number = view_.range.first; number <= last; ++number)
        drawRecord(number, last);

    job_.afterPage = false;
}

void PageRenderer::sizePage()
{
    const PageAt100& at100 = view_.pageAt100;
    const ZoomOptions& options = view_.zoomOptions;
    const float z = zoom_;
    const float s = view_.screenFactor;
    const bool designScreen = s == 1.0f;

    page_.clear();
    float width = at100.width;
    float height = at100.height;
    float logicalWidth = at100.logicalWidth;
    float logicalHeight = at100.logicalHeight;
    page_.setSize(width, height);
    page_.setScaleSize(logicalWidth, logicalHeight);
    view_.canvasExtents.startAt(page_.scaleWidth());
    view_.printerExtents.startAt(at100.printerLogicalWidth);
    view_.unscaledExtents.startAt(at100.printerLogicalWidth);

    ScrollState& scroll = view_.scroll;
    if (z != 1.0f) {
        if (options.height) {
            height = at100.height * z;
            logicalHeight = at100.logicalHeight * z;
            // The page-number line stands at the zoomed bottom, without the
            // bottom margin.
            geometry_.pageNumberLineY = height - PageGeometry::kNumberLineAboveBottomMargin;
            geometry_.pageBreakY = geometry_.pageNumberLineY - PageGeometry::kBreakAboveNumberLine * z;
        } else {
            // The page keeps its height, and so does its page-number line,
            // also after a zoomed height was shown.
            geometry_.pageNumberLineY = at100.numberLineY;
            geometry_.pageBreakY = at100.breakY;
        }
        if (options.width) {
            width = at100.width * z * s;
            logicalWidth = at100.logicalWidth * z * s;
        } else if (!designScreen) {
            width = at100.width * s;
            logicalWidth = at100.logicalWidth * s;
        }
        page_.setSize(width, height);
        page_.setScaleSize(logicalWidth, logicalHeight);
        if (options.width || !designScreen) {
            view_.canvasExtents.startAt(page_.scaleWidth());
            view_.unscaledExtents.startAt(at100.logicalWidth * s);
        }
        scroll.horizontalMax = scrollMaximum(page_.width(), view_.viewport.width);
        scroll.verticalMax = scrollMaximum(page_.height(), view_.viewport.height);
    } else {
        scroll.horizontalMax = at100.horizontalScrollMax;
        scroll.verticalMax = at100.verticalScrollMax;
        geometry_.pageNumberLineY = at100.numberLineY;
        geometry_.pageBreakY = at100.breakY;
        if (!designScreen) {
            width = at100.width * s;
            logicalWidth = at100.logicalWidth * s;
            page_.setSize(width, height);
            page_.setScaleSize(logicalWidth, logicalHeight);
            view_.canvasExtents.startAt(page_.scaleWidth());
            view_.unscaledExtents.startAt(page_.scaleWidth());
            scroll.horizontalMax = scrollMaximum(page_.width(), view_.viewport.width);
        }
    }
    // A scroll bar keeps its position within its range.
    scroll.horizontalValue = std::clamp(scroll.horizontalValue, 0, scroll.horizontalMax);
    scroll.verticalValue = std::clamp(scroll.verticalValue, 0, scroll.verticalMax);

    if (pageCanvas_)
        pageCanvas_->setSize(page_.width(), page_.height());
}

void PageRenderer::drawRecord(RecordNumber& number, RecordNumber last)
{
    readRecord(number);
    // A continued text (negative X) takes no centering shift, and measuring
    // ignores the shifts of an earlier centering.
    xOffset_ = view_.measuring || !(record_.curX >= 0) ? 0.0f : record_.centerShiftPreview;
    applyRecordState();
    if (record_.fromNumberLine == 1)
        page_.setCurrentY(geometry_.pageNumberLineY - record_.curY);

    const float left = geometry_.leftMargin;
    const float right = geometry_.rightMargin;
    // Only texts are placed by their measured width: the other kinds place
    // themselves, and their text field holds packed parameters.
    const bool text = isText(record_.kind);
    bool drawByKind = true;
    switch (record_.alignH) {
    case 1:
        if (text) {
            page_.setCurrentX(page_.scaleWidth() - right - page_.textWidth(itemText()));
            unscaledX_ = page_.currentX();
        }
        break;
    case 2:
        if (text) {
            page_.setCurrentX(left + (page_.scaleWidth() - left - right - page_.textWidth(trimBlanks(itemText()))) / 2);
            unscaledX_ = page_.currentX();
        }
        break;
    case 3:
        page_.setCurrentX(left + xOffset_);
        unscaledX_ = page_.currentX();
        break;
    case 6:
        number = drawMixedRun(number, last);
        drawByKind = false;
        break;
    default:
        if (isCharacterRow(record_.kind))
            drawCharacterRow();
        break;
    }

    if (drawByKind) {
        switch (static_cast<Kind>(record_.kind)) {
        case Kind::TextStay: drawText(false); break;
        case Kind::TextEndLine: drawText(true); break;
        case Kind::BoxedTextStay:
        case Kind::BoxedTextEndLine: drawBoxedText(); break;
        case Kind::Picture: drawPicture(); break;
        case Kind::Box:
        case Kind::Line:
        case Kind::Circle: drawShape(); break;
        default: break;
        }
    }

    // A centred page opens scrolled to its horizontal middle.
    if (record_.centered != 0 && zoom_ >= kCentreScrollZoom)
        view_.scroll.horizontalValue =
            static_cast<int32_t>(std::nearbyint(static_cast<double>(view_.scroll.horizontalMax) / 2.0));
}

void PageRenderer::applyRecordState()
{
    if (record_.fontName != appliedFontName_) {
        appliedFontName_ = record_.fontName;
        const QString name = trimBlanks(fromWindows1252(record_.fontName));
        try {
            page_.setFontName(name);
        } catch (const SurfaceError&) {
            page_.setFontName(DrawingProperties::fallbackFontName());
        }
    }
    page_.setCurrentY(keepsRecordedY(record_.zoomMark) ? record_.curY : zoom_ * record_.curY);
    try {
        page_.setForeColor(record_.foreColor);
    } catch (const SurfaceError&) {
        page_.setForeColor(kBlack);
    }
    page_.setFontBold(record_.fontBold);
    page_.setFontItalic(record_.fontItalic);
    page_.setFontUnderline(record_.fontUnderline);
    page_.setFontStrikethru(record_.fontStrikethru);
    page_.setFontTransparent(record_.fontTransparent);
    // Character rows keep their recorded 8 points at every zoom.
    page_.setFontSize(drawableSize(isCharacterRow(record_.kind) ? record_.fontSize : zoom_ * record_.fontSize));
    page_.setCurrentX(zoom_ * record_.curX + xOffset_);
    unscaledX_ = xOffset_ + record_.curX;
}

void PageRenderer::trackExtents()
{
    // Items that fix their own position, or are placed by an alignment, do
    // not count for page centering.
    if (record_.noCenter == 1 || record_.alignH != 0)
        return;
    const float x = page_.currentX();
    view_.canvasExtents.widen(x);
    view_.printerExtents.widen(x);
    view_.unscaledExtents.widen(unscaledX_);
}

void PageRenderer::drawText(bool endsLine)
{
    // A negative X continues the previous text where it ended.
    if (page_.currentX() < 0)
        page_.setCurrentX(view_.lastTextEndX);
    else
        trackExtents();
    view_.lastTextStartX = page_.currentX();
    page_.print(itemText());
    view_.lastTextEndX = page_.currentX();
    unscaledX_ = page_.currentX();
    trackExtents();
    if (endsLine && lineEnd_)
        lineEnd_();
}

void PageRenderer::drawBoxedText()
{
    const packed::BoxedText boxed = packed::readBoxedText(record_.itemText);
    const QString text = fromWindows1252(boxed.text);
    const float textWidth = page_.textWidth(text);
    const float z = zoom_;
    unscaledX_ = boxed.x1 + xOffset_ + (boxed.x2 - boxed.x1 - textWidth) / 2;
    const float x1 = boxed.x1 * z + xOffset_;
    const float x2 = boxed.x2 * z + xOffset_;
    const float y1 = boxed.y1 * z;
    const float y2 = boxed.y2 * z;
    page_.setCurrentX(x1 + (x2 - x1 - textWidth) / 2);
    trackExtents();
    // Centred between the two Y values only when they make a band; the
    // record's Y is the band's top.
    if (y2 > 0 && y1 >= 0 && y2 > y1)
        page_.setCurrentY(page_.currentY() + (y2 - y1 - page_.textHeight(text)) / 2);
    view_.lastTextStartX = page_.currentX();
    page_.print(text);
    view_.lastTextEndX = page_.currentX();
    unscaledX_ = page_.currentX();
    trackExtents();
}

RecordNumber PageRenderer::drawMixedRun(RecordNumber first, RecordNumber last)
{
    // The run is the line up to its first record that ends the line, or to
    // the page's last record; each piece is measured in its own font.
    float totalWidth = 0;
    RecordNumber runEnd = first;
    for (RecordNumber n = first; n <= last; ++n) {
        if (n != first)
            readRecord(n);
        applyRecordState();
        if (isText(record_.kind))
            totalWidth += page_.textWidth(itemText());
        runEnd = n;
        if (record_.kind == static_cast<int16_t>(Kind::TextEndLine))
            break;
    }

    const float left = geometry_.leftMargin;
    const float startX = left + (page_.scaleWidth() - left - geometry_.rightMargin - totalWidth) / 2;
    unscaledX_ = startX;
    float pieceEnd = startX;
    for (RecordNumber n = first; n <= runEnd; ++n) {
        readRecord(n);
        applyRecordState();
        page_.setCurrentX(n == first ? startX : pieceEnd);
        unscaledX_ = page_.currentX();
        page_.print(itemText());
        pieceEnd = page_.currentX();
    }
    view_.lastTextStartX = startX;
    view_.lastTextEndX = pieceEnd;
    page_.newLine();
    return runEnd;
}

void PageRenderer::drawCharacterRow()
{
    const packed::CharRow row = packed::readCharRow(record_.itemText);
    const QString character = fromWindows1252(std::string_view(&row.character, 1));
    const float z = zoom_;

    if (row.direction == 0) {
        page_.setCurrentX(row.start * z + xOffset_);
        unscaledX_ = row.start + xOffset_;
        if (isRuleCharacter(character.at(0)))
            page_.setFontSize(kRuleCharacterPoints);
        float end = row.end;
        switch (record_.charsKind) {
        case 0:
            page_.setCurrentX(row.start * z + xOffset_);
            unscaledX_ = row.start + xOffset_;
            end = row.end * z + xOffset_;
            break;
        case 1:
            page_.setCurrentX(geometry_.leftMargin);
            unscaledX_ = page_.currentX();
            end = page_.scaleWidth() - geometry_.rightMargin;
            break;
        case 2:
            page_.setCurrentX(view_.lastTextStartX);
            unscaledX_ = page_.currentX();
            end = view_.lastTextEndX;
            break;
        default:
            break;
        }
        // A character without width would never reach the end, and one
        // beyond the page's right edge is not seen: a row stops there.
        const float characterWidth = page_.textWidth(character);
        if (!(characterWidth > 0))
            return;
        end = std::min(end, std::max(page_.width(), page_.scaleWidth()) + kRowEndAllowance + characterWidth);
        while (end - kRowEndAllowance > page_.currentX())
            page_.print(character);
    } else if (row.direction == 1) {
        // The X takes the centering shift a second time, as it always has.
        float rowX = std::nearbyint(page_.currentX() + xOffset_);
        page_.setCurrentY(row.start);
        float rowEnd = row.end;
        if (z != 1.0f && view_.zoomOptions.currentX) {
            rowX = std::nearbyint(rowX * z);
            rowEnd = row.end * z;
        }
        // Below the page's bottom edge a row is not seen: it stops there.
        rowEnd = std::min(rowEnd, page_.height() + kRowEndAllowance + page_.textHeight(character));
        while (rowEnd - kRowEndAllowance > page_.currentY()) {
            const float before = page_.currentY();
            page_.print(character);
            page_.newLine();
            page_.setCurrentX(rowX);
            unscaledX_ = rowX;
            page_.setCurrentY(page_.currentY() - kVerticalRowStep);
            // A line no taller than the step would never reach the end.
            if (!(page_.currentY() > before))
                break;
        }
    }
}

} // namespace Pavo::Internal
