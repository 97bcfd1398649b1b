// The control as a main window's central widget, between a menu bar and a
// status bar, as a document program holds it: the host's layout gives it
// its size, and the preview follows every resize. It records a ledger of
// three pages into the job files of the current directory and shows it; or,
// with --screenshot, writes the window as a PNG file instead.

#include "../OffscreenScreen.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Goes to stdout for --help and to stderr after a parse error. The default sizes quoted here
// repeat the initializers in Arguments, so the two have to change together.
constexpr const char* kUsage =
    "Usage: main-window-host [--size WxH] [--screen WxH] [--pixel-ratio 1|2] [--top-level]\n"
    "                        [--screenshot FILE]\n"
    "\n"
    "Records a ledger of three pages with the print-preview control into the\n"
    "job files of the current directory and shows it as the central widget of\n"
    "a main window with a menu bar and a status bar.\n"
    "\n"
    "  --size WxH          the main window's size in pixels (default 800x600).\n"
    "  --screen WxH        without a display: the screen's size in pixels\n"
    "                      (default 1024x768).\n"
    "  --pixel-ratio N     without a display: draw at device pixel ratio N (1 or 2).\n"
    "  --top-level         show the control as a window of its own instead, as\n"
    "                      large as the screen.\n"
    "  --screenshot FILE   write the window to FILE as PNG once the first page\n"
    "                      is shown, then quit.\n"
    "  --help              show this text.\n";

// The settings of one run; a member keeps its initializer when its option is absent. The size
// applies to the main window only, so --top-level leaves it unused.
struct Arguments {
    QSize size{800, 600};
    QSize screen{1024, 768};
    int pixelRatio = 1;
    bool topLevel = false;
    // Empty means no --screenshot was given, and main then shows the window interactively.
    std::optional<QString> screenshot;
};

// Returns nullopt once it has written the reason to stderr. The help flag is only ever set to true
// here, so the caller must start it at false. Scanning goes on after --help, and when an option is
// repeated the last one wins.
std::optional<Arguments> parse(int argc, char** argv, bool& help)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends up in the
        // final else as incomplete. A value is taken whatever it looks like: "--screenshot
        // --top-level" names a file "--top-level".
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            help = true;
        } else if ((std::strcmp(arg, "--size") == 0 || std::strcmp(arg, "--screen") == 0) && hasValue) {
            // Advancing i here consumes the value, so argv[i] in the message below is the rejected
            // value while arg is still the option.
            const std::optional<QSize> size = pixelSizeOf(argv[++i]);
            if (!size) {
                std::fprintf(stderr, "main-window-host: %s takes WIDTHxHEIGHT in pixels, not %s\n", arg, argv[i]);
                return std::nullopt;
            }
            (std::strcmp(arg, "--size") == 0 ? a.size : a.screen) = *size;
        } else if (std::strcmp(arg, "--pixel-ratio") == 0 && hasValue) {
            const char* value = argv[++i];
            if (std::strcmp(value, "1") != 0 && std::strcmp(value, "2") != 0) {
                std::fprintf(stderr, "main-window-host: --pixel-ratio takes 1 or 2, not %s\n", value);
                return std::nullopt;
            }
            // The check above leaves only "1" or "2", so subtracting '0' yields 1 or 2.
            a.pixelRatio = value[0] - '0';
        } else if (std::strcmp(arg, "--top-level") == 0) {
            a.topLevel = true;
        } else if (std::strcmp(arg, "--screenshot") == 0 && hasValue) {
            a.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "main-window-host: unknown or incomplete option %s\n", arg);
            return std::nullopt;
        }
    }
    return a;
}

// Three pages of ledger lines with a heading, each amount against the right
// margin.
void recordLedger(PavoPP1LTR& preview)
{
    preview.StartPavoPrintPreview();
    preview.setFontName(QStringLiteral("Arial"));
    for (int page = 1; page <= 3; ++page) {
        preview.setFontSize(14);
        preview.setFontBold(true);
        preview.centerIT(QStringLiteral("Ledger, part %1").arg(page), Pavo::A2_JumpToNextLine);
        preview.setFontSize(10);
        preview.setFontBold(false);
        for (int line = 1; line <= 30; ++line) {
            // Numbering runs on across pages: page 2 starts at (2 - 1) * 30 + 1 = 31, and page 3
            // ends at 90.
            const int entry = (page - 1) * 30 + line;
            // Staying on the line lets the amount below share it with this text; the amount's call
            // then moves on. Entry 90 reads 10125.00.
            preview.LeftIT(QStringLiteral("Entry %1: payment received").arg(entry), Pavo::A1_StayWhereYouAre);
            preview.RightIT(QString::number(entry * 112.5, 'f', 2), Pavo::A2_JumpToNextLine);
        }
        // Only pages 1 and 2 end here; printLastPage after the loop ends page 3 and the job.
        if (page < 3)
            preview.printPage();
    }
    preview.printLastPage();
}

} // namespace

int main(int argc, char** argv)
{
    bool help = false;
    const std::optional<Arguments> arguments = parse(argc, argv, help);
    // Tested before the parse result, so --help followed by a bad option still exits with 0. A bad
    // option before --help stops the parse first and exits with 2.
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Declared before the application so that the directory is removed only after the application
    // is gone.
    const QTemporaryDir scratch;
    // Has to precede QApplication, whose constructor picks the platform plugin and sets up the
    // screens.
    useOffscreenScreen(arguments->screen, arguments->pixelRatio, scratch);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Main window host"));

    // Direct C++ calls to the control report failure by throwing PavoError. Both windows live
    // inside this block, so they are destroyed before the application.
    try {
        QMainWindow main;
        std::unique_ptr<PavoPP1LTR> topLevel;
        PavoPP1LTR* preview = nullptr;
        if (arguments->topLevel) {
            topLevel = std::make_unique<PavoPP1LTR>();
            preview = topLevel.get();
        } else {
            // The main window owns its central widget.
            preview = new PavoPP1LTR(&main);
            main.setCentralWidget(preview);
            QMenu* file = main.menuBar()->addMenu(QStringLiteral("&File"));
            QObject::connect(file->addAction(QStringLiteral("&Quit")), &QAction::triggered, &main, &QMainWindow::close);
            main.menuBar()->addMenu(QStringLiteral("&View"));
            main.statusBar()->showMessage(QStringLiteral("Recording"));
            // Connected before recording starts, so signals emitted during recording reach the
            // status bar.
            QObject::connect(preview, &PavoPP1LTR::jobEnded, &main, [&main](int pages) {
                main.statusBar()->showMessage(QStringLiteral("%1 pages recorded").arg(pages));
            });
            QObject::connect(preview, &PavoPP1LTR::currentPageChanged, &main,
                             [&main](int page) { main.statusBar()->showMessage(QStringLiteral("Page %1").arg(page)); });
            main.setWindowTitle(QStringLiteral("Main window host: print preview"));
            main.resize(arguments->size);
            main.show();
        }
        recordLedger(*preview);
        if (topLevel)
            topLevel->show();

        QWidget& shown = topLevel ? static_cast<QWidget&>(*topLevel) : main;
        if (!arguments->screenshot) {
            // Nobody can close a window on the offscreen platform, so the event loop would never
            // end.
            if (QGuiApplication::platformName() == QLatin1String("offscreen"))
                return 0;
            return QApplication::exec();
        }
        // Delivers the events pending from showing and recording, such as layout and paint, before
        // the grab.
        QApplication::processEvents();
        // The pixmap is in device pixels: an 800x600 window at pixel ratio 2 gives 1600x1200,
        // which is also the size printed below.
        const QPixmap window = shown.grab();
        if (!window.save(*arguments->screenshot, "PNG")) {
            std::fprintf(stderr, "main-window-host: cannot write %s\n", qPrintable(*arguments->screenshot));
            return 1;
        }
        std::printf("Wrote the window (%d x %d pixels, pixel ratio %g) to %s\n", window.width(), window.height(),
                    window.devicePixelRatio(), qPrintable(*arguments->screenshot));
    } catch (const PavoError& e) {
        std::fprintf(stderr, "main-window-host: error %d: %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
