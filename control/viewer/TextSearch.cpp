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

// A record's text without leading blanks; trailing blanks are kept when
// the text is two characters or longer, as most are: the wanted text,
// without blanks at either end, is found in it where it is found in the
// text without them, and the field need not be trimmed.
std::string_view textOf(const unsigned char* field)
{
    constexpr std::size_t kLength = PrintItemRecord::kItemTextLength;
    std::size_t first = 0;
    while (first < kLength && field[first] == ' ')
        ++first;
    if (first + 1 < kLength && field[first + 1] != ' ')
        return {reinterpret_cast<const char*>(field) + first, kLength - first};
    return withoutBlanks(field, kLength);
}

int16_t int16At(const unsigned char* bytes)
{
    return LittleEndianReader(bytes).get<int16_t>();
}

// Where `wanted` (not empty) starts in `text`, or null.
const char* findIn(std::string_view text, std::string_view wanted)
{
    if (text.size() < wanted.size())
        return nullptr;
    // One call of memchr and a compare where the first character is: far
    // less than memmem's setup for a text of a few dozen characters.
    const char* at = text.data();
    const char* const lastStart = text.data() + (text.size() - wanted.size());
    while (at <= lastStart) {
        at = static_cast<const char*>(std::memchr(at, wanted.front(), static_cast<std::size_t>(lastStart - at) + 1));
        if (at == nullptr)
            return nullptr;
        if (std::memcmp(at + 1, wanted.data() + 1, wanted.size() - 1) == 0)
            return at;
        ++at;
    }
    return nullptr;
}

// The index of the first record from index `from` on whose text field holds
// `wanted`, or `count` when none does: one memmem over the block in place of
// a search in each record's text.
RecordNumber nextHolder(const unsigned char* records, RecordNumber count, RecordNumber from, std::string_view wanted)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    constexpr std::size_t kTextStart = PrintItemRecord::kItemTextOffset;
    constexpr std::size_t kTextEnd = kTextStart + PrintItemRecord::kItemTextLength;
    const unsigned char* const end = records + static_cast<std::size_t>(count) * kRecord;
    const unsigned char* at = records + static_cast<std::size_t>(from) * kRecord;
    while (at < end) {
        const void* found = ::memmem(at, static_cast<std::size_t>(end - at), wanted.data(), wanted.size());
        if (found == nullptr)
            break;
        const auto offset = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - records);
        const std::size_t index = offset / kRecord;
        const std::size_t inRecord = offset % kRecord;
        const unsigned char* const recordStart = records + index * kRecord;
        // Found in another field (a font name, say): go on from where this
        // record's text begins, or from the next record.
        if (inRecord < kTextStart)
            at = recordStart + kTextStart;
        else if (inRecord + wanted.size() <= kTextEnd)
            return static_cast<RecordNumber>(index);
        else
            at = recordStart + kRecord;
    }
    return count;
}

} // namespace

std::optional<SearchHit> TextSearch::find(JobFiles& files, std::string_view wanted, RecordNumber from,
                                          RecordNumber to)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    if (wanted.empty())
        return std::nullopt;
    collected_.clear();
    bufferStart_ = 0;
    collecting_ = false;
    RecordNumber first = std::max<RecordNumber>(from, 1);
    while (first <= to) {
        const auto wantedRecords = static_cast<RecordNumber>(
            std::min<std::size_t>(kBlockRecords, static_cast<std::size_t>(to - first) + 1));
        // Read, not mapped: a job file cut short by another process while a
        // mapping lived would stop the program, where a short read is told.
        block_.resize(kBlockRecords * kRecord);
        const RecordNumber got =
            files.readRecords(first, std::span(block_.data(), static_cast<std::size_t>(wantedRecords) * kRecord));
        const unsigned char* records = block_.data();
        if (got == 0)
            throw files.cutShort(first);
        if (auto hit = scan(records, got, first, wanted))
            return hit;
        first += got;
    }
    return std::nullopt;
}

std::optional<SearchHit> TextSearch::scan(const unsigned char* records, RecordNumber count, RecordNumber first,
                                          std::string_view wanted)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    RecordNumber holder = nextHolder(records, count, 0, wanted);
    for (RecordNumber i = 0; i < count; ++i) {
        const bool holds = i == holder;
        if (auto hit = look(records + static_cast<std::size_t>(i) * kRecord, first + i, wanted, holds))
            return hit;
        if (holds)
            holder = nextHolder(records, count, i + 1, wanted);
    }
    return std::nullopt;
}

std::optional<SearchHit> TextSearch::look(const unsigned char* record, RecordNumber n, std::string_view wanted,
                                          bool mayHoldWanted)
{
    const int16_t kind = int16At(record + PrintItemRecord::kKindOffset);
    if (kind != static_cast<int16_t>(Kind::TextStay) && kind != static_cast<int16_t>(Kind::TextEndLine))
        return std::nullopt;
    const std::string_view text = textOf(record + PrintItemRecord::kItemTextOffset);
    // The match buffer: a longer (or empty) text on its own, looked in
    // where it stands; one-character texts collected into a word, looked
    // in when it is as long as the wanted text.
    std::string_view buffer;
    if (text.size() == 1) {
        // A word printed one character a record is collected from the
        // first such record after a longer (or empty) text.
        if (!collecting_) {
            collected_.clear();
            bufferStart_ = n;
        }
        collecting_ = true;
        // A word longer than the wanted text can no longer match: one
        // character past its length is enough to tell, whatever the run.
        if (collected_.size() <= wanted.size())
            collected_.push_back(text.front());
        if (collected_.size() != wanted.size())
            return std::nullopt;
        buffer = collected_;
    } else {
        collecting_ = false;
        bufferStart_ = n;
        if (!mayHoldWanted)
            return std::nullopt;
        buffer = text;
    }
    const char* at = findIn(buffer, wanted);
    if (at == nullptr)
        return std::nullopt;
    SearchHit hit;
    hit.record = n;
    hit.startRecord = bufferStart_;
    const auto offset = at - buffer.data();
    hit.position = static_cast<int>(offset) + 1;
    hit.prefix = std::string(buffer.substr(0, static_cast<std::size_t>(offset)));
    hit.pageNo = int16At(record + PrintItemRecord::kPageNoOffset);
    return hit;
}

} // namespace Pavo::Internal
