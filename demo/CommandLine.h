#pragma once

// The program's command line, for scripts and for looking at it on any
// machine; without arguments it opens its main form.

#include <QString>

#include <optional>

struct CommandLine {
    bool help = false;
    std::optional<int> sample;      // --sample N: run option N as "Show me" does
    bool showAsIs = false;          // --show-as-is: instead of "Center all pages"
    bool lastPage = false;          // --last-page: press Last before the screenshot
    bool about = false;             // --about: the control's about box
    std::optional<QString> screenshot;  // --screenshot FILE
    std::optional<QString> screenshots; // --screenshots DIR
    int pixelRatio = 1;             // --pixel-ratio 1|2

    bool unattended() const { return screenshot.has_value() || screenshots.has_value(); }
};

// Nothing when the arguments cannot be used; error says why.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, QString& error);

extern const char* const kUsage;
