#pragma once

#include <cstddef>
#include <cstdint>

namespace Pavo::Internal {

// A range of an open file mapped read-only into memory, unmapped when it
// goes: a scan over many records reads them where the system keeps them
// instead of copying them into a buffer first. Empty when the range could
// not be mapped; the caller then reads the file as usual.
//
// The file must not be cut shorter than the range while it is mapped: the
// system stops a process that reads a mapped byte past the file's end. The
// job files are the control's own, held under its lock, and a mapping lives
// for one block of a scan.
class MappedRange {
public:
    MappedRange() = default;
    // `length` bytes of the file `fd` from `offset` (any offset: the mapping
    // starts at the page that holds it).
    MappedRange(int fd, std::int64_t offset, std::size_t length);
    MappedRange(const MappedRange&) = delete;
    MappedRange& operator=(const MappedRange&) = delete;
    ~MappedRange();

    bool empty() const { return data_ == nullptr; }
    // The byte at the offset asked for, and `size()` bytes from it.
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return length_; }

private:
    void* mapping_ = nullptr;
    std::size_t mappingLength_ = 0;
    const unsigned char* data_ = nullptr;
    std::size_t length_ = 0;
};

} // namespace Pavo::Internal
