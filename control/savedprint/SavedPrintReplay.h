#pragma once

#include <cstdint>
#include <string_view>

class QIODevice;

namespace Pavo::Internal::savedprint {

class PrintCalls;

// Replays the lines of a saved print file through the print calls, appending
// its items to the job being recorded: the job's own page numbering applies,
// the file brings no page breaks.
//
// A line with an unknown code is ignored; a number that does not parse reads
// as 0. A number too large for its member, a call that throws or a read
// error ends the replay; the items replayed until then stay recorded.
class SavedPrintReplay {
public:
    enum class End { EndOfFile, Failed };

    explicit SavedPrintReplay(PrintCalls& calls);

    // Every line of `in`, from where it stands to its end.
    End replay(QIODevice& in);

    // One line without its line end. Throws what the calls throw, and
    // std::overflow_error for a number that does not fit its member.
    void line(std::string_view line);

private:
    void text(int16_t kind, std::string_view text);
    void boxedText(int16_t kind, std::string_view line);
    void picture(std::string_view line);
    void charRow(std::string_view text);
    void shape(std::string_view lineCode, std::string_view line);
    // Items take black until the file names a colour: the writer leaves out
    // the colour line of black items at the start of a file.
    void beforeItem();

    PrintCalls& calls_;
    // Set by "21" for the next text, consumed by the next item.
    int alignMode_ = 0;
    bool colourGiven_ = false;
};

} // namespace Pavo::Internal::savedprint
