#include "MappedRange.h"

#include <sys/mman.h>
#include <unistd.h>

namespace Pavo::Internal {

MappedRange::MappedRange(int fd, std::int64_t offset, std::size_t length)
{
    if (fd < 0 || offset < 0 || length == 0)
        return;
    const auto page = static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
    const std::int64_t start = offset / page * page;
    const auto lead = static_cast<std::size_t>(offset - start);
    // Every byte is read: taking the pages in one call costs less than a
    // fault for each few of them.
    void* mapped = ::mmap(nullptr, lead + length, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, static_cast<off_t>(start));
    if (mapped == MAP_FAILED)
        return;
    mapping_ = mapped;
    mappingLength_ = lead + length;
    data_ = static_cast<const unsigned char*>(mapped) + lead;
    length_ = length;
}

MappedRange::~MappedRange()
{
    if (mapping_ != nullptr)
        ::munmap(mapping_, mappingLength_);
}

} // namespace Pavo::Internal
