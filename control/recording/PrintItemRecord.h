#pragma once

#include "ItemKinds.h"

#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace Pavo::Internal {

// Record numbers of the job item file start at 1; page numbers of a job at 1.
// The file stores no record number, so records are counted in 32 bits in
// memory; pages are limited to 32767 by the 16-bit PageNo field.
using RecordNumber = int32_t;
using PageNumber = int32_t;
inline constexpr RecordNumber kMaxRecords = std::numeric_limits<RecordNumber>::max();
inline constexpr PageNumber kMaxPages = 32767;

// One item of a job. Text fields hold Windows-1252 bytes, already fitted to
// their width with spaces. Positions are twips.
struct PrintItemRecord {
    static constexpr std::size_t kFileSize = 263;
    static constexpr std::size_t kFontNameLength = 25;
    static constexpr std::size_t kItemTextLength = 180;
    using Bytes = std::array<unsigned char, kFileSize>;
    // Where a scan over raw records finds the item text, the kind and the page.
    static constexpr std::size_t kItemTextOffset = 53;
    static constexpr std::size_t kKindOffset = kItemTextOffset + kItemTextLength;
    static constexpr std::size_t kPageNoOffset = kKindOffset + 4;

    int16_t noCenter = 0;                  // 1: page centering neither moves nor measures it
    std::string fontName = std::string(kFontNameLength, ' ');
    float fontSize = 0;                    // points
    bool fontBold = false;
    bool fontUnderline = false;
    bool fontItalic = false;
    bool fontStrikethru = false;
    bool fontTransparent = false;
    int32_t foreColor = 0;                 // 0x00BBGGRR
    float curX = 0;
    float curY = 0;                        // from the page top, or above the page-number line
    std::string itemText = std::string(kItemTextLength, ' ');
    int16_t kind = 0;
    int16_t charsKind = 0;
    int16_t pageNo = 0;
    int16_t alignH = 0;
    int16_t zoomMark = 0;                  // 3 on the page-number line
    int16_t alignV = 0;
    int16_t footerMark = 0;                // -1 for page number and footer texts
    int16_t fromNumberLine = 0;            // 1: curY is measured up from the page-number line
    float centerShiftPreview = 0;
    float centerShiftPrinter = 0;
    float centerShiftSpare = 0;
    int16_t centered = 0;                  // -1 once page centering has filled the shifts

    // The file form: little-endian, field after field, no gaps; text fields
    // are cut or filled out with spaces to their width.
    Bytes encode() const;
    // The same into kFileSize bytes at `out`.
    void encodeInto(unsigned char* out) const;
    // The same with `text`, converted to Windows-1252 on the way, in place of
    // itemText: a text record's text goes straight into the file form.
    void encodeInto(unsigned char* out, QStringView text) const;
    static PrintItemRecord decode(const Bytes& bytes);
    // The same from kFileSize bytes at `in`, into this record: its text
    // fields keep their buffers, so that reading record after record
    // allocates nothing.
    void decodeFrom(const unsigned char* in);

    void setFontName(const std::string& windows1252);
    void setItemText(const std::string& windows1252);
    // The same from the text itself, converted to Windows-1252 on the way.
    void setFontName(QStringView text);
    void setItemText(QStringView text);

    bool operator==(const PrintItemRecord&) const = default;

private:
    template <typename PutItemText>
    void encodeFields(unsigned char* out, PutItemText putItemText) const;
};

} // namespace Pavo::Internal
