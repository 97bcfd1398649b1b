#pragma once

#include <QByteArray>

#include <cstddef>
#include <string>

class QIODevice;

namespace Pavo::Internal::savedprint {

// Reads the lines of a saved print file. A line ends at CR LF; a CR or an LF
// on its own is part of the line. The last line needs no line end.
//
// Reading stops, as at a read error, at a line longer than `longestLine`
// bytes (nothing of it is kept) and once more than `mostBytes` bytes have
// been read: the file is then not a saved print.
class LineReader {
public:
    LineReader(QIODevice& in, std::size_t longestLine, std::size_t mostBytes);

    // The next line without its line end; false at the end of the input or
    // once reading has stopped.
    bool next(std::string& line);
    // True once the input could not be read, or held a line or a total too
    // long for a saved print.
    bool failed() const { return failed_; }

private:
    bool fill();
    bool stop();

    QIODevice& in_;
    std::size_t longestLine_;
    std::size_t mostBytes_;
    std::size_t readSoFar_ = 0;
    QByteArray chunk_;
    qsizetype at_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

} // namespace Pavo::Internal::savedprint
