/*
 * Cuts a device's bytes into lines, pulling them in through one chunk buffer. next() searches that
 * buffer for LF and calls fill() when it is used up, while the half-built line waits in the
 * caller's string. A plain end sets ended_ alone; stop() sets failed_ as well, and next() then
 * returns false from there on.
 */
#include "LineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace Pavo::Internal::savedprint {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

} // namespace

LineReader::LineReader(QIODevice& in, std::size_t longestLine, std::size_t mostBytes)
    : in_(in), longestLine_(longestLine), mostBytes_(mostBytes)
{
}

bool LineReader::stop()
{
    failed_ = true;
    ended_ = true;
    chunk_.clear();
    at_ = 0;
    return false;
}

bool LineReader::fill()
{
    if (ended_)
        return false;
    if (readSoFar_ >= mostBytes_)
        return stop();
    // Never more than the bound lets through, so that a file without end is
    // not read past it.
    const qint64 want = std::min<qint64>(kChunkBytes, static_cast<qint64>(mostBytes_ - readSoFar_) + 1);
    chunk_.resize(want);
    const qint64 got = in_.read(chunk_.data(), want);
    if (got < 0)
        return stop();
    // No bytes means the end of the input, not a failure; ended_ keeps the device from being asked
    // again.
    if (got == 0) {
        ended_ = true;
        chunk_.clear();
        at_ = 0;
        return false;
    }
    readSoFar_ += static_cast<std::size_t>(got);
    // With a bound of 100 and 90 bytes read, 11 are asked for; getting all 11 makes 101 and stops
    // here.
    if (readSoFar_ > mostBytes_)
        return stop();
    chunk_.resize(got);
    at_ = 0;
    return true;
}

bool LineReader::next(std::string& line)
{
    line.clear();
    if (failed_)
        return false;
    bool any = false;
    for (;;) {
        if (at_ >= chunk_.size() && !fill()) {
            // A stop loses the line it interrupted.
            if (failed_)
                return false;
            // No LF can follow now to excuse the spare byte: with a limit of 10, a last line of 11
            // bytes stops.
            if (line.size() > longestLine_) {
                line.clear();
                return stop();
            }
            // True for a last line without a line end, false when no byte was left.
            return any;
        }
        any = true;
        const char* begin = chunk_.constData() + at_;
        const auto available = static_cast<std::size_t>(chunk_.size() - at_);
        const void* found = std::memchr(begin, '\n', available);
        const std::size_t before =
            found == nullptr ? available : static_cast<std::size_t>(static_cast<const char*>(found) - begin);
        line.append(begin, before);
        // The line's own CR may still follow: one byte over is allowed until
        // the line end shows whether it was the CR.
        if (line.size() > longestLine_ + 1) {
            line.clear();
            return stop();
        }
        if (found == nullptr) {
            at_ = chunk_.size();
            continue;
        }
        at_ += static_cast<qsizetype>(before) + 1;
        // Tested on the gathered line, not the chunk, so a CR ending one chunk still pairs with an
        // LF starting the next.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            if (line.size() > longestLine_) {
                line.clear();
                return stop();
            }
            return true;
        }
        // A lone LF is text: it is put back and the search goes on.
        line.push_back('\n');
        if (line.size() > longestLine_ + 1) {
            line.clear();
            return stop();
        }
    }
}

} // namespace Pavo::Internal::savedprint
