#include "LineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace Pavo::Internal::savedprint {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

} // namespace

LineReader::LineReader(QIODevice& in, std::size_t maxLineBytes) : in_(in), maxLineBytes_(maxLineBytes) {}

bool LineReader::fill()
{
    if (ended_)
        return false;
    chunk_.resize(kChunkBytes);
    const qint64 got = in_.read(chunk_.data(), kChunkBytes);
    if (got < 0)
        failed_ = true;
    if (got <= 0) {
        ended_ = true;
        chunk_.clear();
        at_ = 0;
        return false;
    }
    chunk_.resize(got);
    at_ = 0;
    return true;
}

bool LineReader::next(std::string& line)
{
    line.clear();
    if (failed_)
        return false;
    std::size_t length = 0; // bytes of the line so far, kept or not
    bool any = false;
    char last = '\0';
    const auto keep = [&](const char* bytes, std::size_t count) {
        if (length < maxLineBytes_)
            line.append(bytes, std::min(count, maxLineBytes_ - length));
        length += count;
        if (count > 0)
            last = bytes[count - 1];
    };

    for (;;) {
        if (at_ >= chunk_.size() && !fill()) {
            // A read error loses the line it interrupted.
            return any && !failed_;
        }
        any = true;
        const char* begin = chunk_.constData() + at_;
        const auto available = static_cast<std::size_t>(chunk_.size() - at_);
        const void* found = std::memchr(begin, '\n', available);
        if (found == nullptr) {
            keep(begin, available);
            at_ = chunk_.size();
            continue;
        }
        const auto before = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
        keep(begin, before);
        at_ += static_cast<qsizetype>(before) + 1;
        if (last == '\r') {
            // The CR of the line end was kept unless the line had been cut.
            if (length <= maxLineBytes_)
                line.pop_back();
            return true;
        }
        keep("\n", 1);
    }
}

} // namespace Pavo::Internal::savedprint
