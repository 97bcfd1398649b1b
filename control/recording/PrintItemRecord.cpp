/*
 * Converts a print item record to and from its fixed 263-byte file form. Both ways of encoding run
 * through encodeFields and differ only in where the item text comes from, while decodeFrom reads
 * the fields back in the same order. That order is the file format itself, so a change on one side
 * needs the same change on the other and in the offsets the header declares.
 */
#include "PrintItemRecord.h"

#include "LittleEndian.h"
#include "Windows1252.h"

#include <cassert>

namespace Pavo::Internal {

PrintItemRecord::Bytes PrintItemRecord::encode() const
{
    // Every byte is written by encodeInto, field after field.
    Bytes bytes;
    encodeInto(bytes.data());
    return bytes;
}

void PrintItemRecord::encodeInto(unsigned char* into) const
{
    encodeFields(into, [this](LittleEndianWriter& out) { out.putText(itemText, kItemTextLength); });
}

void PrintItemRecord::encodeInto(unsigned char* into, QStringView text) const
{
    // The text is converted straight into the 180 bytes that skip steps over, so the writer stands
    // behind the field just as putText leaves it.
    encodeFields(into, [text](LittleEndianWriter& out) {
        toWindows1252Into(text, kItemTextLength, reinterpret_cast<char*>(out.skip(kItemTextLength)));
    });
}

// `putItemText` has to move the writer on by exactly kItemTextLength bytes, or every later field
// lands at the wrong offset.
template <typename PutItemText>
void PrintItemRecord::encodeFields(unsigned char* into, PutItemText putItemText) const
{
    LittleEndianWriter out(into);
    out.put(noCenter);
    out.putText(fontName, kFontNameLength);
    out.put(fontSize);
    out.putBool(fontBold);
    out.putBool(fontUnderline);
    out.putBool(fontItalic);
    out.putBool(fontStrikethru);
    out.putBool(fontTransparent);
    out.put(foreColor);
    out.put(curX);
    out.put(curY);
    // The fields so far take 2 + 25 + 4 + 5 × 2 + 4 + 4 + 4 = 53 bytes, which is kItemTextOffset;
    // each flag takes two bytes. The kind then stands at 53 + 180 = 233 and the page number at
    // 237.
    putItemText(out);
    out.put(kind);
    out.put(charsKind);
    out.put(pageNo);
    out.put(alignH);
    out.put(zoomMark);
    out.put(alignV);
    out.put(footerMark);
    out.put(fromNumberLine);
    out.put(centerShiftPreview);
    out.put(centerShiftPrinter);
    out.put(centerShiftSpare);
    out.put(centered);
    assert(out.position() == kFileSize);
}

PrintItemRecord PrintItemRecord::decode(const Bytes& bytes)
{
    PrintItemRecord r;
    r.decodeFrom(bytes.data());
    return r;
}

void PrintItemRecord::decodeFrom(const unsigned char* bytes)
{
    // Reads in the order encodeFields writes; the assert at the end notices a wrong total, but not
    // two swapped fields of equal size.
    LittleEndianReader in(bytes);
    PrintItemRecord& r = *this;
    r.noCenter = in.get<int16_t>();
    in.getTextInto(kFontNameLength, r.fontName);
    r.fontSize = in.get<float>();
    r.fontBold = in.getBool();
    r.fontUnderline = in.getBool();
    r.fontItalic = in.getBool();
    r.fontStrikethru = in.getBool();
    r.fontTransparent = in.getBool();
    r.foreColor = in.get<int32_t>();
    r.curX = in.get<float>();
    r.curY = in.get<float>();
    in.getTextInto(kItemTextLength, r.itemText);
    r.kind = in.get<int16_t>();
    r.charsKind = in.get<int16_t>();
    r.pageNo = in.get<int16_t>();
    r.alignH = in.get<int16_t>();
    r.zoomMark = in.get<int16_t>();
    r.alignV = in.get<int16_t>();
    r.footerMark = in.get<int16_t>();
    r.fromNumberLine = in.get<int16_t>();
    r.centerShiftPreview = in.get<float>();
    r.centerShiftPrinter = in.get<float>();
    r.centerShiftSpare = in.get<float>();
    r.centered = in.get<int16_t>();
    assert(in.position() == kFileSize);
}

namespace {

// The same as fixedField, filled in place: the field keeps its buffer, so
// recording an item allocates nothing here.
void fillField(std::string& field, const std::string& bytes, std::size_t width)
{
    // Cuts first, then pads: at width 25, "Arial" gets 20 spaces behind it, and a name of 30 bytes
    // loses its last 5.
    field.assign(bytes, 0, width);
    field.resize(width, ' ');
}

} // namespace

void PrintItemRecord::setFontName(const std::string& windows1252)
{
    fillField(fontName, windows1252, kFontNameLength);
}

void PrintItemRecord::setItemText(const std::string& windows1252)
{
    fillField(itemText, windows1252, kItemTextLength);
}

void PrintItemRecord::setFontName(QStringView text)
{
    toWindows1252Field(text, kFontNameLength, fontName);
}

void PrintItemRecord::setItemText(QStringView text)
{
    toWindows1252Field(text, kItemTextLength, itemText);
}

} // namespace Pavo::Internal
