/*
 * Turns the argument list into a CommandLine and holds the usage text. parseCommandLine reads the
 * arguments once from left to right and checks the combinations afterwards, so the order of the
 * options does not matter to those checks. It stops at the first fault, sets error and returns
 * nothing; on success error is left as it was.
 */
#include "CommandLine.h"

#include <cstring>

// The header's extern declaration gives this const pointer external linkage; without it the name
// would be local to this file. The ranges named in the text are checked separately in
// parseCommandLine, so the two have to change together.
const char* const kUsage =
    "Usage: PavoPP1_LTR [options]\n"
    "\n"
    "Without options: the main form, to choose a sample report, \"Show as is\" or\n"
    "\"Center all pages\", and \"Show me\". F1 in the preview opens the help.\n"
    "\n"
    "  --sample N           run sample N (0-7, the options of the main form) as\n"
    "                       \"Show me\" does, with \"Center all pages\":\n"
    "                       0 Trial Balance, 1 Draw Grid step by step,\n"
    "                       2 Draw Grid at once, 3 Draw Graphics,\n"
    "                       4 Preview only Balance Sheet,\n"
    "                       5 Preview only Profit and Loss Statement,\n"
    "                       6 the same, saved to flProfitandLoss.saved,\n"
    "                       7 Balance Sheet with the saved Profit and Loss\n"
    "    --show-as-is       with \"Show as is\" instead\n"
    "    --last-page        press Last before the screenshot\n"
    "  --screenshot FILE    do not wait for a person: write the preview window\n"
    "                       (with --sample) once its first page is shown, the\n"
    "                       about box (with --about) or else the main form as a\n"
    "                       PNG file, then quit\n"
    "  --about              show the control's about box\n"
    "  --screenshots DIR    write all of them into DIR: the main form, the first\n"
    "                       and last page of every sample, the about box and the\n"
    "                       help window\n"
    "  --pixel-ratio 1|2    draw at device pixel ratio 1 or 2\n"
    "  --help               show this text\n"
    "\n"
    "With --screenshot or --screenshots every message box is answered with its\n"
    "default button and its text written to standard error. Without a display\n"
    "the windows are drawn on a 1024 x 768 screen (QT_QPA_PLATFORM=offscreen).\n"
    "The control library is loaded from beside the program or from ../lib;\n"
    "job files are written to the current directory.\n";

std::optional<CommandLine> parseCommandLine(int argc, char** argv, QString& error)
{
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // False for the last argument, so a trailing --sample matches no branch and ends in the
        // final else as incomplete. A value is taken as it stands, even when it starts with
        // dashes: --screenshot --about names a file called --about.
        const bool hasValue = i + 1 < argc;
        // Comparing whole strings keeps --screenshot and --screenshots apart; it also makes
        // --sample=3 an unknown option.
        auto is = [arg](const char* name) { return std::strcmp(arg, name) == 0; };
        if (is("--help") || is("-h")) {
            // Parsing goes on after this, so a bad option further along still makes the call fail.
            c.help = true;
        } else if (is("--sample") && hasValue) {
            const char* value = argv[++i];
            // Exactly one digit passes: "7" gives 7, while "07", "8" and an empty value are
            // refused.
            if (std::strlen(value) != 1 || value[0] < '0' || value[0] > '7') {
                error = QStringLiteral("--sample takes 0 to 7, not %1").arg(QString::fromLocal8Bit(value));
                return std::nullopt;
            }
            c.sample = value[0] - '0';
        } else if (is("--show-as-is")) {
            c.showAsIs = true;
        } else if (is("--last-page")) {
            c.lastPage = true;
        } else if (is("--about")) {
            c.about = true;
        } else if (is("--screenshot") && hasValue) {
            c.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--screenshots") && hasValue) {
            c.screenshots = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--pixel-ratio") && hasValue) {
            const char* value = argv[++i];
            if (std::strcmp(value, "1") != 0 && std::strcmp(value, "2") != 0) {
                error = QStringLiteral("--pixel-ratio takes 1 or 2, not %1").arg(QString::fromLocal8Bit(value));
                return std::nullopt;
            }
            c.pixelRatio = value[0] - '0';
        } else {
            error = QStringLiteral("unknown or incomplete option %1").arg(QString::fromLocal8Bit(arg));
            return std::nullopt;
        }
    }
    if (c.screenshots && (c.screenshot || c.sample || c.about)) {
        error = QStringLiteral("--screenshots writes every picture; it takes no --screenshot, --sample or --about");
        return std::nullopt;
    }
    if (c.sample && c.about) {
        error = QStringLiteral("--sample and --about cannot be combined");
        return std::nullopt;
    }
    // Tests whether a sample was given, not its number, so --sample 0 counts. Either switch beside
    // --screenshots also ends here, because a sample has already been ruled out there.
    if ((c.showAsIs || c.lastPage) && !c.sample) {
        error = QStringLiteral("--show-as-is and --last-page go with --sample");
        return std::nullopt;
    }
    return c;
}
