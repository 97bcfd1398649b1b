#pragma once

#include <QByteArray>

#include <cstddef>
#include <string>

class QIODevice;

namespace Pavo::Internal::savedprint {

// Reads the lines of a saved print file. A line ends at CR LF; a CR or an LF
// on its own is part of the line. The last line needs no line end. A line
// longer than `maxLineBytes` is cut to its first `maxLineBytes` bytes and
// the rest of it is skipped without being kept.
class LineReader {
public:
    explicit LineReader(QIODevice& in, std::size_t maxLineBytes);

    // The next line without its line end; false at the end of the input or
    // after a read error.
    bool next(std::string& line);
    // True once the input could not be read.
    bool failed() const { return failed_; }

private:
    bool fill();

    QIODevice& in_;
    std::size_t maxLineBytes_;
    QByteArray chunk_;
    qsizetype at_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

} // namespace Pavo::Internal::savedprint
