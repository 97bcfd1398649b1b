/*
 * Lists a print item record field by field and then adds DecodedItemText, the item's packed text
 * taken apart according to its kind. The kind selects the packed reader, and each reader's result
 * becomes a group of named parts. Failure is handled at two levels: a shape's overflowing whole
 * numbers are marked one by one, while another PavoError from a reader makes the whole decoded
 * group undecodable. The raw fields are listed in either case.
 */
#include "ItemRecordFields.h"

#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"

#include <PavoPP1LTR/PavoError.h>

#include <map>

namespace Pavo::Internal::inspect {

namespace {

// An empty name means that the kind has no text layout. That holds for NewLine and for a number
// outside the enum, and itemRecordFields relies on it to decide whether to decode.
QString kindName(int16_t kind)
{
    switch (static_cast<Kind>(kind)) {
    case Kind::TextStay: return QStringLiteral("text, staying on the line");
    case Kind::TextEndLine: return QStringLiteral("text, then a new line");
    case Kind::BoxedTextStay: return QStringLiteral("text between two points, staying on the line");
    case Kind::BoxedTextEndLine: return QStringLiteral("text between two points, then a new line");
    case Kind::Picture: return QStringLiteral("picture");
    case Kind::CharRowStay: return QStringLiteral("character row, staying on the line");
    case Kind::CharRowEndLine: return QStringLiteral("character row, then a new line");
    case Kind::Box: return QStringLiteral("box");
    case Kind::Line: return QStringLiteral("line");
    case Kind::Circle: return QStringLiteral("circle");
    case Kind::NewLine: break;
    }
    return {};
}

// The whole-number fields of a shape's packed text (positions from 1): the
// only ones whose reading can overflow.
struct PackedInteger {
    const char* name;
    packed::PackedField field;
};
// The names serve twice: as keys of the failures found in shapeFields and as the names its
// `integer` helper looks up. The two spellings must agree, or a failed field would be shown with
// the value read from blanks.
constexpr PackedInteger kShapeIntegers[] = {
    {"drawWidth", packed::shapeField::drawWidth},       {"fillColour", packed::shapeField::fillColour},
    {"drawStyle", packed::shapeField::drawStyle},       {"drawMode", packed::shapeField::drawMode},
    {"fillStyle", packed::shapeField::fillStyle},       {"circleColour", packed::shapeField::circleColour},
    {"alignment", packed::shapeField::alignment},
};

// Keeps the length of the text, so the field stays at the position the reader expects. Positions
// count from 1: a field at position 5 with width 3 keeps the indexes 4 to 6. The text must reach
// the field's start, or replace throws std::out_of_range, which is not a PavoError.
std::string blankedExcept(const std::string& text, const packed::PackedField& keep)
{
    std::string only(text.size(), ' ');
    only.replace(keep.position - 1, keep.width, text, keep.position - 1, keep.width);
    return only;
}

Fields shapeFields(const std::string& itemText)
{
    // readShape stops at the first field that overflows. To show every other
    // field, find each field that fails on its own and read the rest with
    // those fields blanked.
    std::map<QString, QString> failed;
    // Starts as a full copy and loses only the fields that prove unreadable.
    std::string readable = itemText;
    ShapeParameters s;
    try {
        s = packed::readShape(itemText);
    } catch (const PavoError&) {
        for (const PackedInteger& f : kShapeIntegers) {
            try {
                // The result is thrown away; only whether the read throws matters. With the rest
                // blank, a failure can be blamed on this one field.
                packed::readShape(blankedExcept(itemText, f.field));
            } catch (const PavoError& e) {
                failed.emplace(QLatin1String(f.name), e.message());
                // As many spaces go in as characters come out, so the fields behind it keep their
                // positions.
                readable.replace(f.field.position - 1, f.field.width, f.field.width, ' ');
            }
        }
        // If drawWidth alone overflows, this read sees blanks there and still delivers the other
        // fields. It stands outside the try, so an error here goes up to itemRecordFields and the
        // whole group is reported as undecodable.
        s = packed::readShape(readable);
    }

    // A recorded failure wins over the value, which for such a field was read from blanks and says
    // nothing about the record.
    const auto integer = [&failed](const char* name, double value) {
        const auto bad = failed.find(QLatin1String(name));
        return bad == failed.end() ? number(QLatin1String(name), value) : undecodable(QLatin1String(name), bad->second);
    };
    return {
        floatNumber(QStringLiteral("x1"), s.x1),
        floatNumber(QStringLiteral("y1"), s.y1),
        floatNumber(QStringLiteral("x2"), s.x2),
        floatNumber(QStringLiteral("y2"), s.y2),
        integer("drawWidth", s.drawWidth),
        integer("fillColour", s.fillColour),
        integer("drawStyle", s.drawStyle),
        integer("drawMode", s.drawMode),
        integer("fillStyle", s.fillStyle),
        floatNumber(QStringLiteral("radius"), s.radius),
        floatNumber(QStringLiteral("startAngle"), s.startAngle),
        floatNumber(QStringLiteral("endAngle"), s.endAngle),
        floatNumber(QStringLiteral("aspect"), s.aspect),
        integer("circleColour", s.circleColour),
        integer("alignment", s.alignment),
        Field{QStringLiteral("innerText"), QJsonValue(s.innerText), {}, {}, false},
    };
}

// The kind's description comes first, then the parts in the order given here. When a reader
// throws, the parts gathered so far are lost with it, and the caller puts one undecodable field in
// their place.
Fields decodedItemText(const PrintItemRecord& r)
{
    Fields parts{Field{QStringLiteral("item"), QJsonValue(kindName(r.kind)), {}, {}, false}};
    const auto add = [&parts](Fields more) { parts.insert(parts.end(), more.begin(), more.end()); };
    switch (static_cast<Kind>(r.kind)) {
    case Kind::TextStay:
    case Kind::TextEndLine:
        // The host's text, without the spaces that fill the field.
        add({text(QStringLiteral("text"), withoutPadding(r.itemText))});
        break;
    case Kind::BoxedTextStay:
    case Kind::BoxedTextEndLine: {
        const auto b = packed::readBoxedText(r.itemText);
        add({text(QStringLiteral("text"), b.text), floatNumber(QStringLiteral("x1"), b.x1),
             floatNumber(QStringLiteral("x2"), b.x2), floatNumber(QStringLiteral("y1"), b.y1),
             floatNumber(QStringLiteral("y2"), b.y2)});
        break;
    }
    case Kind::Picture: {
        const auto p = packed::readPicture(r.itemText);
        add({text(QStringLiteral("path"), p.path), floatNumber(QStringLiteral("width"), p.width),
             floatNumber(QStringLiteral("height"), p.height)});
        break;
    }
    case Kind::CharRowStay:
    case Kind::CharRowEndLine: {
        const auto row = packed::readCharRow(r.itemText);
        // The view covers the single byte of `row`, which outlives the call. The code goes through
        // unsigned char because a signed char would show byte 0xE9 as -23 instead of 233.
        add({text(QStringLiteral("character"), std::string_view(&row.character, 1)),
             number(QStringLiteral("characterCode"), static_cast<unsigned char>(row.character)),
             number(QStringLiteral("direction"), row.direction), floatNumber(QStringLiteral("start"), row.start),
             floatNumber(QStringLiteral("end"), row.end)});
        break;
    }
    case Kind::Box:
    case Kind::Line:
    case Kind::Circle:
        add(shapeFields(r.itemText));
        break;
    case Kind::NewLine:
        break;
    }
    return parts;
}

} // namespace

Fields itemRecordFields(const PrintItemRecord& r)
{
    // Fixed-width texts are marked padded, so only the text output shortens them. ItemText is
    // given here undivided, which keeps it readable when the decoding below fails.
    Fields fields{
        number(QStringLiteral("NoCenter"), r.noCenter),
        text(QStringLiteral("FontName"), r.fontName, true),
        floatNumber(QStringLiteral("FontSize"), r.fontSize),
        boolean(QStringLiteral("FontBold"), r.fontBold),
        boolean(QStringLiteral("FontUnderline"), r.fontUnderline),
        boolean(QStringLiteral("FontItalic"), r.fontItalic),
        boolean(QStringLiteral("FontStrikethru"), r.fontStrikethru),
        boolean(QStringLiteral("FontTransparent"), r.fontTransparent),
        number(QStringLiteral("ForeColor"), r.foreColor),
        floatNumber(QStringLiteral("CurX"), r.curX),
        floatNumber(QStringLiteral("CurY"), r.curY),
        text(QStringLiteral("ItemText"), r.itemText, true),
        number(QStringLiteral("Kind"), r.kind),
        number(QStringLiteral("CharsKind"), r.charsKind),
        number(QStringLiteral("PageNo"), r.pageNo),
        number(QStringLiteral("AlignH"), r.alignH),
        number(QStringLiteral("ZoomMark"), r.zoomMark),
        number(QStringLiteral("AlignV"), r.alignV),
        number(QStringLiteral("FooterMark"), r.footerMark),
        number(QStringLiteral("FromNumberLine"), r.fromNumberLine),
        floatNumber(QStringLiteral("CenterShiftPreview"), r.centerShiftPreview),
        floatNumber(QStringLiteral("CenterShiftPrinter"), r.centerShiftPrinter),
        floatNumber(QStringLiteral("CenterShiftSpare"), r.centerShiftSpare),
        number(QStringLiteral("Centered"), r.centered),
    };
    const QString decoded = QStringLiteral("DecodedItemText");
    // Must come before the decoding: decodedItemText would return a group with an empty item name
    // for such a kind instead of saying why there is nothing to read.
    if (kindName(r.kind).isEmpty()) {
        fields.push_back(undecodable(decoded, QStringLiteral("kind %1 has no layout to read the text by").arg(r.kind)));
        return fields;
    }
    // Only PavoError becomes a field; any other exception passes to the caller and no fields are
    // returned.
    try {
        fields.push_back(group(decoded, decodedItemText(r)));
    } catch (const PavoError& e) {
        fields.push_back(undecodable(decoded, e.message()));
    }
    return fields;
}

} // namespace Pavo::Internal::inspect
