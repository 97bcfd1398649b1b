#pragma once

#include "../recording/PrintItemRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pavo::Internal {

class JobFiles;

// Where a text was found in the job.
struct SearchHit {
    // The record whose text completed the match; a search that goes on
    // starts after it.
    RecordNumber record = 0;
    // The record whose text the match buffer began with: the hit's own
    // record, or the first of the one-character records a word was
    // collected from.
    RecordNumber startRecord = 0;
    // 1-based position of the text in the match buffer, and the buffer's
    // bytes before it.
    int position = 0;
    std::string prefix;
    // The hit record's PageNo: the 1-based index of its page.
    int16_t pageNo = 0;
};

// Finds a text in the plain texts of the job's records, case-sensitively,
// in record order. Each text record contributes its text without leading
// and trailing blanks to a match buffer: a text of one character is added
// to the one-character texts right before it (texts printed one character a
// record are collected into a word), any other text replaces the buffer. The buffer is looked in when it holds
// as many characters as the wanted text, or when the record's text is
// longer than one character. Boxed texts, pictures, character rows and
// shapes are passed over and leave the buffer as it is.
//
// The item file is read in blocks of kBlockRecords records into one buffer
// that is kept from search to search and small enough to stay in the
// processor's cache while it is looked through. Of each record only its kind
// and text fields decide; the wanted text is looked for once in a whole
// block, and only a record whose text field holds it is looked at closely.
class TextSearch {
public:
    // Records read at a time: 128 KiB, a block that a core's cache holds
    // beside what the scan needs (larger blocks cost more, smaller ones pay
    // more system calls).
    static constexpr std::size_t kBlockRecords = 498;

    // Looks from record `from` to record `to` (1-based, both included) for
    // `wanted`, Windows-1252 bytes without leading and trailing blanks, not
    // empty. Throws PavoError when the item file cannot be read or ends
    // before `to`.
    std::optional<SearchHit> find(JobFiles& files, std::string_view wanted, RecordNumber from, RecordNumber to);

private:
    // Looks through `count` records from record `first` on, laid one after
    // another at `records`, carrying the match buffer over from the records
    // before.
    std::optional<SearchHit> scan(const unsigned char* records, RecordNumber count, RecordNumber first,
                                  std::string_view wanted);
    // Looks at record number `n` at `record`, carrying the match buffer on;
    // `mayHoldWanted` is false when its text field is known not to hold the
    // wanted text, so that only a word collected from one-character texts can
    // complete there.
    std::optional<SearchHit> look(const unsigned char* record, RecordNumber n, std::string_view wanted,
                                  bool mayHoldWanted);

    // The records of a block.
    std::vector<unsigned char> block_;
    // One-character texts collected into a word, from record bufferStart_.
    std::string collected_;
    RecordNumber bufferStart_ = 0;
    bool collecting_ = false;
};

} // namespace Pavo::Internal
