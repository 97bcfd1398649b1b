#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Pavo::Internal {

namespace {

// Code points of bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// undefined keep their C1 control code points so that they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeOne(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Calls `put` with the byte of each character of `text`: straight from its
// UTF-16 units, a surrogate pair (one character) giving one "?".
template <typename Put>
void forEachByte(QStringView text, Put put)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            put('?');
            ++i;
        } else {
            put(encodeOne(c.unicode()));
        }
    }
}

} // namespace

std::string toWindows1252(QStringView text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    forEachByte(text, [&bytes](char b) { bytes.push_back(b); });
    return bytes;
}

void toWindows1252Field(QStringView text, std::size_t width, std::string& field)
{
    // Written in place over the field's own buffer.
    field.resize(width);
    toWindows1252Into(text, width, field.data());
}

void toWindows1252Into(QStringView text, std::size_t width, char* out)
{
    const char16_t* in = text.utf16();
    const auto n = static_cast<std::size_t>(text.size());
    // Most texts are ASCII: their characters are narrowed in one tight
    // pass, which stops at the first other character or at the width.
    const std::size_t fits = std::min(n, width);
    std::size_t at = 0;
    while (at < fits && in[at] < 0x80) {
        out[at] = static_cast<char>(in[at]);
        ++at;
    }
    // The rest one character at a time: a surrogate pair is one character,
    // so from here on a character may take two units of the text.
    for (std::size_t i = at; i < n && at < width; ++i) {
        const char16_t c = in[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            out[at++] = '?';
            ++i;
        } else {
            out[at++] = encodeOne(c);
        }
    }
    std::memset(out + at, ' ', width - at);
}

QString fromWindows1252(std::string_view bytes)
{
    // Written in place: a page's replay converts every text it draws.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

std::string fixedField(std::string_view bytes, std::size_t width)
{
    std::string field(bytes.substr(0, width));
    field.resize(width, ' ');
    return field;
}

std::string trimmedField(std::string_view bytes)
{
    const auto first = bytes.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = bytes.find_last_not_of(' ');
    return std::string(bytes.substr(first, last - first + 1));
}

std::string_view withoutPadding(std::string_view bytes)
{
    // A record's 200-byte text field mostly holds a short text: the spaces
    // after it are passed eight at a time.
    std::size_t end = bytes.size();
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ULL;
    while (end >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, bytes.data() + end - 8, 8);
        if (eight != kEightSpaces)
            break;
        end -= 8;
    }
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return bytes.substr(0, end);
}

} // namespace Pavo::Internal
