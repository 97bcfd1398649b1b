// The record replay: the record loop, the record state, the extents, the
// text kinds and the character rows. Pictures and shapes are in
// ReplayPicturesAndShapes.cpp.

#include "RecordReplay.h"

#include "../recording/Blanks.h"
#include "../recording/DrawingProperties.h"
#include "../recording/JobFiles.h"
#include "../recording/PackedParameters.h"
#include "../recording/PageGeometry.h"
#include "../recording/Windows1252.h"

#include "../../platform/Colour.h"
#include "../../platform/FontSubstitutes.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoEnums.h>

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

Kind kindOf(const PrintItemRecord& record)
{
    return static_cast<Kind>(record.kind);
}

bool isCharacterRow(Kind kind)
{
    return kind == Kind::CharRowStay || kind == Kind::CharRowEndLine;
}

bool isText(Kind kind)
{
    return kind == Kind::TextStay || kind == Kind::TextEndLine;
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

// The first position start + k x step (k = 0, 1, ...) at or after `edge`:
// where a row of characters `step` apart that starts at `start` first
// reaches `edge`. `start` itself when it is there already or the row does
// not advance.
float firstVisible(float start, float step, float edge)
{
    if (!(start < edge) || !(step > 0))
        return start;
    const double skipped = std::ceil((static_cast<double>(edge) - start) / step);
    return static_cast<float>(start + skipped * step);
}

} // namespace

RecordReplay::RecordReplay(Surface& surface, JobFiles& files, const PageGeometry& geometry,
                           const PictureLoader& pictures)
    : surface_(surface), files_(files), geometry_(geometry), pictures_(pictures)
{
}

void RecordReplay::setSettings(const ReplaySettings& settings)
{
    settings_ = settings;
    zoom_ = static_cast<float>(settings.zoom);
    magnification_ = settings.magnification();
    appliedFontName_.clear();
    drewCenteredPage_ = false;
}

float RecordReplay::leftMargin() const
{
    return geometry_.leftMargin * magnification_;
}

float RecordReplay::rightMargin() const
{
    return geometry_.rightMargin * magnification_;
}

float RecordReplay::pageTop() const
{
    return geometry_.pageTopY * magnification_;
}

float RecordReplay::bottomMargin() const
{
    return geometry_.bottomMargin * magnification_;
}

float RecordReplay::yFromNumberLine() const
{
    return settings_.pageNumberLineY - magnification_ * record_.curY;
}

void RecordReplay::readRecord(RecordNumber number)
{
    files_.read(number, record_);
    textConverted_ = false;
}

const QString& RecordReplay::itemText()
{
    if (!textConverted_) {
        text_ = fromWindows1252(withoutPadding(record_.itemText));
        textConverted_ = true;
    }
    return text_;
}

void RecordReplay::replay(RecordRange range)
{
    appliedFontName_.clear();
    drewCenteredPage_ = false;
    for (RecordNumber number = range.first; number <= range.last; ++number)
        number = replayRecord(number, range.last);
}

float RecordReplay::centeringShift() const
{
    // A continued text (negative X) takes no centering shift.
    if (!(record_.curX >= 0))
        return 0;
    switch (settings_.shift) {
    case CenteringShift::Preview: return record_.centerShiftPreview;
    case CenteringShift::Printer: return record_.centerShiftPrinter;
    case CenteringShift::Spare: return record_.centerShiftSpare;
    case CenteringShift::None: break;
    }
    return 0;
}

RecordNumber RecordReplay::replayRecord(RecordNumber number, RecordNumber last)
{
    readRecord(number);
    xOffset_ = centeringShift();
    applyRecordState();
    if (record_.fromNumberLine == 1)
        surface_.setCurrentY(yFromNumberLine());

    const float left = leftMargin();
    const float right = rightMargin();
    // Only texts are placed by their measured width: the other kinds place
    // themselves, and their text field holds packed parameters.
    const Kind kind = kindOf(record_);
    const bool text = isText(kind);
    switch (static_cast<AlignMode>(record_.alignH)) {
    case AlignMode::Right:
        if (text) {
            surface_.setCurrentX(surface_.scaleWidth() - right - surface_.textWidth(itemText()));
            unscaledX_ = surface_.currentX();
        }
        break;
    case AlignMode::Centre:
        if (text) {
            surface_.setCurrentX(left +
                                 (surface_.scaleWidth() - left - right - surface_.textWidth(trimBlanks(itemText()))) /
                                     2);
            unscaledX_ = surface_.currentX();
        }
        break;
    case AlignMode::Left:
        surface_.setCurrentX(left + xOffset_);
        unscaledX_ = surface_.currentX();
        break;
    case AlignMode::MixedLanguageCenter: {
        const RecordNumber runEnd = drawMixedRun(number, last);
        if (previewRules() && record_.centered != 0)
            drewCenteredPage_ = true;
        return runEnd;
    }
    default:
        if (isCharacterRow(kind))
            drawCharacterRow();
        break;
    }

    switch (kind) {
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

    if (previewRules() && record_.centered != 0)
        drewCenteredPage_ = true;
    return number;
}

void RecordReplay::applyRecordState()
{
    if (record_.fontName != appliedFontName_) {
        appliedFontName_ = record_.fontName;
        const QString name = trimBlanks(fromWindows1252(record_.fontName));
        try {
            surface_.setFontName(name);
        } catch (const SurfaceError&) {
            surface_.setFontName(DrawingProperties::fallbackFontName());
        }
    }
    surface_.setCurrentY(keepsRecordedY(record_.zoomMark) ? record_.curY : zoom_ * record_.curY);
    // On paper the page-number line is part of the record's state, so that
    // the pieces of a mixed-language line take it too.
    if (!previewRules() && record_.fromNumberLine == 1)
        surface_.setCurrentY(yFromNumberLine());
    const bool black = !previewRules() && settings_.monochrome;
    try {
        surface_.setForeColor(black ? kBlack : record_.foreColor);
    } catch (const SurfaceError&) {
        surface_.setForeColor(kBlack);
    }
    surface_.setFontBold(record_.fontBold);
    surface_.setFontItalic(record_.fontItalic);
    surface_.setFontUnderline(record_.fontUnderline);
    surface_.setFontStrikethru(record_.fontStrikethru);
    surface_.setFontTransparent(record_.fontTransparent);
    // Character rows keep their recorded 8 points at every zoom, unless the
    // page is magnified with them.
    surface_.setFontSize(drawableSize(isCharacterRow(kindOf(record_)) ? magnification_ * record_.fontSize
                                                                      : zoom_ * record_.fontSize));
    surface_.setCurrentX(zoom_ * record_.curX + xOffset_);
    unscaledX_ = xOffset_ + record_.curX;
}

void RecordReplay::trackExtents()
{
    // Nothing is measured on paper. Items that fix their own position, or
    // are placed by an alignment, do not count for page centering.
    if (!previewRules() || record_.noCenter == 1 || record_.alignH != static_cast<int16_t>(AlignMode::None))
        return;
    const float x = surface_.currentX();
    extents_.canvas.widen(x);
    extents_.printer.widen(x);
    extents_.unscaled.widen(unscaledX_);
}

void RecordReplay::drawText(bool endsLine)
{
    // A negative X continues the previous text where it ended.
    if (surface_.currentX() < 0)
        surface_.setCurrentX(lastText_.endX);
    else
        trackExtents();
    lastText_.startX = surface_.currentX();
    surface_.print(itemText());
    lastText_.endX = surface_.currentX();
    unscaledX_ = surface_.currentX();
    trackExtents();
    if (!endsLine)
        return;
    if (previewRules()) {
        if (lineEnd_)
            lineEnd_();
    } else {
        surface_.newLine();
    }
}

void RecordReplay::drawBoxedText()
{
    const packed::BoxedText boxed = packed::readBoxedText(record_.itemText);
    const QString text = fromWindows1252(boxed.text);
    const float textWidth = surface_.textWidth(text);
    const float z = zoom_;
    // On paper the two X follow the zoom only with the current-X option.
    const bool zoomX = previewRules() || settings_.zoomOptions.currentX;
    unscaledX_ = boxed.x1 + xOffset_ + (boxed.x2 - boxed.x1 - textWidth) / 2;
    const float x1 = zoomX ? boxed.x1 * z + xOffset_ : boxed.x1;
    const float x2 = zoomX ? boxed.x2 * z + xOffset_ : boxed.x2;
    float y1 = boxed.y1 * z;
    float y2 = boxed.y2 * z;
    surface_.setCurrentX(x1 + (x2 - x1 - textWidth) / 2);
    trackExtents();
    // Centred between the two Y values only when they make a band; the
    // record's Y is the band's top.
    if (y2 > 0 && y1 >= 0 && y2 > y1)
        surface_.setCurrentY(surface_.currentY() + (y2 - y1 - surface_.textHeight(text)) / 2);
    lastText_.startX = surface_.currentX();
    surface_.print(text);
    lastText_.endX = surface_.currentX();
    unscaledX_ = surface_.currentX();
    trackExtents();
    if (previewRules())
        return;
    // On paper the pen then stands in the band zoomed once more, as the
    // print run always left it.
    if (!keepsRecordedY(record_.zoomMark)) {
        y1 *= z;
        y2 *= z;
        if (y2 > 0)
            surface_.setCurrentY(y1 + (y2 - y1 - surface_.textHeight(text)) / 2);
    }
}

RecordNumber RecordReplay::drawMixedRun(RecordNumber first, RecordNumber last)
{
    // The run is the line up to its first record that ends the line, or to
    // the range's last record; each piece is measured in its own font.
    float totalWidth = 0;
    RecordNumber runEnd = first;
    for (RecordNumber n = first; n <= last; ++n) {
        if (n != first)
            readRecord(n);
        applyRecordState();
        if (isText(kindOf(record_)))
            totalWidth += surface_.textWidth(itemText());
        runEnd = n;
        if (kindOf(record_) == Kind::TextEndLine)
            break;
    }

    const float left = leftMargin();
    const float startX = left + (surface_.scaleWidth() - left - rightMargin() - totalWidth) / 2;
    unscaledX_ = startX;
    float pieceEnd = startX;
    for (RecordNumber n = first; n <= runEnd; ++n) {
        readRecord(n);
        applyRecordState();
        surface_.setCurrentX(n == first ? startX : pieceEnd);
        unscaledX_ = surface_.currentX();
        surface_.print(itemText());
        pieceEnd = surface_.currentX();
    }
    lastText_.startX = startX;
    lastText_.endX = pieceEnd;
    surface_.newLine();
    return runEnd;
}

void RecordReplay::drawCharacterRow()
{
    const packed::CharRow row = packed::readCharRow(record_.itemText);
    const QString character = fromWindows1252(std::string_view(&row.character, 1));
    if (row.direction == Pavo::PrintHorizontal)
        drawHorizontalRow(character, row.start, row.end);
    else if (row.direction == Pavo::PrintVertical)
        drawVerticalRow(character, row.start, row.end);
}

void RecordReplay::drawHorizontalRow(const QString& character, float start, float recordedEnd)
{
    const float z = zoom_;
    surface_.setCurrentX(start * z + xOffset_);
    unscaledX_ = start + xOffset_;
    if (isRuleCharacter(character.at(0)))
        surface_.setFontSize(kRuleCharacterPoints * magnification_);
    float end = recordedEnd;
    switch (record_.charsKind) {
    case Pavo::K0_StartAndEndPointAsDefined:
        surface_.setCurrentX(start * z + xOffset_);
        unscaledX_ = start + xOffset_;
        end = recordedEnd * z + xOffset_;
        break;
    case Pavo::K1_FromLeftmarginToRightmargin:
        surface_.setCurrentX(leftMargin());
        unscaledX_ = surface_.currentX();
        end = surface_.scaleWidth() - rightMargin();
        break;
    case Pavo::K2_StartAndEndPointAsStringOfLastRow:
        surface_.setCurrentX(lastText_.startX);
        unscaledX_ = surface_.currentX();
        end = lastText_.endX;
        break;
    default:
        break;
    }
    // A character without width would never reach the end, and one beyond
    // the page's right edge is not seen: a row stops there.
    const float characterWidth = surface_.textWidth(character);
    if (!(characterWidth > 0))
        return;
    const float allowance = kRowEndAllowance * magnification_;
    end = std::min(end, std::max(surface_.width(), surface_.scaleWidth()) + allowance + characterWidth);
    // Nor is one wholly left of the page's left edge: a row that starts far
    // out (a crafted record) begins at its first character that may show,
    // on the row's own spacing, rather than counting its way there.
    surface_.setCurrentX(firstVisible(surface_.currentX(), characterWidth, -characterWidth));
    while (end - allowance > surface_.currentX())
        surface_.print(character);
}

void RecordReplay::drawVerticalRow(const QString& character, float start, float recordedEnd)
{
    const float z = zoom_;
    const float m = magnification_;
    // The X takes the centering shift a second time, as it always has.
    float rowX = std::nearbyint(surface_.currentX() + xOffset_);
    float rowEnd = recordedEnd;
    if (m != 1.0f) {
        // A magnified page: the pen X is already z times the X at 100 %,
        // and the row runs from z times its start to z times its end.
        rowEnd = recordedEnd * z;
    } else if (z != 1.0f && settings_.zoomOptions.currentX) {
        rowX = std::nearbyint(rowX * z);
        rowEnd = recordedEnd * z;
    }
    surface_.setCurrentY(start * m);
    const float allowance = kRowEndAllowance * m;
    const float step = kVerticalRowStep * m;
    // Below the page's bottom edge a row is not seen: it stops there; above
    // its top edge it is not seen either: it begins at the first character
    // that may show, on the row's own spacing.
    const float lineHeight = surface_.textHeight(character);
    rowEnd = std::min(rowEnd, surface_.height() + allowance + lineHeight);
    surface_.setCurrentY(firstVisible(surface_.currentY(), lineHeight - step, -lineHeight));
    while (rowEnd - allowance > surface_.currentY()) {
        const float before = surface_.currentY();
        surface_.print(character);
        surface_.newLine();
        surface_.setCurrentX(rowX);
        unscaledX_ = rowX;
        surface_.setCurrentY(surface_.currentY() - step);
        // A line no taller than the step would never reach the end.
        if (!(surface_.currentY() > before))
            break;
    }
}

} // namespace Pavo::Internal
