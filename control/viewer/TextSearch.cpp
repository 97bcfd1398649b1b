#include "TextSearch.h"

#include "../recording/JobFiles.h"
#include "../recording/LittleEndian.h"

#include <cstdint>
#include <cstring>
#include <span>

#include <string.h>

namespace Pavo::Internal {

namespace {

std::string_view withoutBlanks(const unsigned char* bytes, std::size_t length)
{
    std::size_t first = 0;
    std::size_t last = length;
    // Most of a text field is the spaces that fill it: skip them eight at a
    // time.
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ULL;
    while (last >= first + 8) {
        std::uint64_t eight;
        std::memcpy(&eight, bytes + last - 8, 8);
        if (eight != kEightSpaces)
            break;
        last -= 8;
    }
    while (last > first && bytes[last - 1] == ' ')
        --last;
    while (first < last && bytes[first] == ' ')
        ++first;
    return {reinterpret_cast<const char*>(bytes) + first, last - first};
}

int16_t int16At(const unsigned char* bytes)
{
    return LittleEndianReader(bytes).get<int16_t>();
}

} // namespace

std::optional<SearchHit> TextSearch::find(JobFiles& files, std::string_view wanted, RecordNumber from,
                                          RecordNumber to)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    if (wanted.empty())
        return std::nullopt;
    block_.resize(kBlockRecords * kRecord);
    collected_.clear();
    RecordNumber bufferStart = 0;
    bool collecting = false;

    RecordNumber first = std::max<RecordNumber>(from, 1);
    while (first <= to) {
        const auto wantedRecords = std::min<std::size_t>(kBlockRecords, static_cast<std::size_t>(to - first) + 1);
        const RecordNumber got = files.readRecords(first, std::span(block_.data(), wantedRecords * kRecord));
        if (got == 0)
            throw files.cutShort(first);
        for (RecordNumber i = 0; i < got; ++i) {
            const unsigned char* record = block_.data() + static_cast<std::size_t>(i) * kRecord;
            const int16_t kind = int16At(record + PrintItemRecord::kKindOffset);
            if (kind != static_cast<int16_t>(Kind::TextStay) && kind != static_cast<int16_t>(Kind::TextEndLine))
                continue;
            const RecordNumber n = first + i;
            const std::string_view text =
                withoutBlanks(record + PrintItemRecord::kItemTextOffset, PrintItemRecord::kItemTextLength);
            // The match buffer: a longer (or empty) text on its own, looked
            // in where it stands; one-character texts collected into a word,
            // looked in when it is as long as the wanted text.
            std::string_view buffer;
            if (text.size() == 1) {
                // A word printed one character a record is collected from
                // the first such record after a longer (or empty) text.
                if (!collecting) {
                    collected_.clear();
                    bufferStart = n;
                }
                collecting = true;
                collected_.push_back(text.front());
                if (collected_.size() != wanted.size())
                    continue;
                buffer = collected_;
            } else {
                collecting = false;
                bufferStart = n;
                if (text.size() < wanted.size())
                    continue;
                buffer = text;
            }
            const void* at = ::memmem(buffer.data(), buffer.size(), wanted.data(), wanted.size());
            if (at == nullptr)
                continue;
            SearchHit hit;
            hit.record = n;
            hit.startRecord = bufferStart;
            const auto offset = static_cast<const char*>(at) - buffer.data();
            hit.position = static_cast<int>(offset) + 1;
            hit.prefix = std::string(buffer.substr(0, static_cast<std::size_t>(offset)));
            hit.pageNo = int16At(record + PrintItemRecord::kPageNoOffset);
            return hit;
        }
        first += got;
    }
    return std::nullopt;
}

} // namespace Pavo::Internal
