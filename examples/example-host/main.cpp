// A small host of the control: it records a two-page report into the job
// files of the directory it is given (default: the current one), using the
// public interface only, as any host would, and shows the preview window;
// or, with --screenshot, writes the window as a PNG file instead.

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../OffscreenScreen.h"
#include "UnattendedDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// A small logo for the report, drawn here so the example needs no data file.
// It is kept in the user's cache folder, where a later replay of the job
// (pavo-render) finds it again, so that the job's folder holds the job files
// only; written whole under a temporary name first, so that another run
// never reads half a picture, and left alone when it already holds this
// picture, so that a replay running meanwhile reads the same file
// throughout. When the cache cannot be written, it goes into `scratch`, for
// this run only.
QString writeLogo(const QTemporaryDir& scratch)
{
    QImage logo(96, 48, QImage::Format_RGB32);
    // At 96 dots per inch whatever the screen, so that every run draws the
    // same picture (a new image takes the screen's resolution, and the
    // screen's pixel ratio would choose the text's hinting).
    constexpr int kDotsPerMetreAt96Dpi = 3780;
    logo.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    logo.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
    logo.fill(QColor(0, 90, 160));
    QPainter p(&logo);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"), 14, QFont::Bold);
    // Unhinted, as Qt draws on a high-resolution screen, at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("PAVO"));
    p.end();
    QByteArray png;
    QBuffer encoded(&png);
    encoded.open(QIODevice::WriteOnly);
    logo.save(&encoded, "PNG");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        const QString path = QDir(cache).filePath(QStringLiteral("logo.png"));
        QFile kept(path);
        if (kept.open(QIODevice::ReadOnly) && kept.readAll() == png)
            return path;
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit())
            return path;
    }
    std::fprintf(stderr, "example-host: cannot write the logo into %s; it lasts for this run only\n",
                 qPrintable(cache));
    const QString path = scratch.filePath(QStringLiteral("logo.png"));
    logo.save(path, "PNG");
    return path;
}

void heading(PavoPP1LTR& preview)
{
    preview.fxNameHeader(1, QStringLiteral("Example Trading Ltd."));
    preview.fxFontsizeHeader(1, 14);
    preview.fxFontBoldHeader(1, true);
    preview.fxAlignHeader(1, Pavo::A2_AlignCenter);
    preview.fxNameHeader(2, QStringLiteral("Balance sheet at 31 December 2026"));
    preview.fxFontsizeHeader(2, 11);
    preview.fxAlignHeader(2, Pavo::A2_AlignCenter);
    preview.fxEnterAfterHeader(2, 2);
    preview.setHeader(true);
}

void ledgerLine(PavoPP1LTR& preview, const QString& account, const QString& amount)
{
    preview.setCurrentX(preview.gtLeftMargin());
    preview.printText(account, Pavo::A1_StayWhereYouAre);
    preview.RightIT(amount, Pavo::A2_JumpToNextLine);
}

constexpr const char* kUsage =
    "Usage: example-host [--screenshot FILE] [--pixel-ratio 1|2] [--screen WxH] [--show print]\n"
    "                    [--zoom PERCENT] [--search TEXT] [--next] [DIRECTORY]\n"
    "\n"
    "Records a two-page report with the print-preview control into the job\n"
    "files pavo.rpt and pavo.dfn of DIRECTORY (default: the current one) and\n"
    "shows the preview window until it is closed (without a display: quits\n"
    "once the job is recorded). A run nobody watches (--screenshot, or no\n"
    "display) answers every message box with its default button and writes\n"
    "its text to standard error. The report's logo is kept in the user's\n"
    "cache folder, so that DIRECTORY holds the job files only.\n"
    "\n"
    "  --screenshot FILE   do not wait for a person: end the job and write the\n"
    "                      whole preview window, toolbar and first page, to\n"
    "                      FILE as PNG, then quit. Works without a display\n"
    "                      (QT_QPA_PLATFORM=offscreen), on a 1024 x 768 screen.\n"
    "  --screen WxH        without a display: the screen's size in pixels\n"
    "                      (default 1024x768).\n"
    "  --pixel-ratio N     draw at device pixel ratio N (1 or 2), as on a\n"
    "                      HiDPI screen.\n"
    "  --show print        open the print settings dialog (the Print button)\n"
    "                      once the job has ended, as a person would; it\n"
    "                      stays closed when no printer is installed.\n"
    "  --zoom PERCENT      show the preview at a zoom step, 20 to 200 in steps\n"
    "                      of 10, set through the Zoom property.\n"
    "  --search TEXT       search the job for TEXT as a person would (Search,\n"
    "                      the text, the frame's Search button): the page of\n"
    "                      the hit is shown with the text in magenta.\n"
    "  --next              once the first page is shown, page on to the second\n"
    "                      with the Next button, as a person who read it would.\n"
    "  --help              show this text.\n";

struct Arguments {
    QString directory;
    std::optional<QString> screenshot;
    int pixelRatio = 1;
    QSize screen{1024, 768};
    bool showPrintDialog = false;
    std::optional<int> zoomPercent;
    std::optional<QString> search;
    bool next = false;
};

// Nothing when the arguments cannot be used; the reason is on stderr then.
std::optional<Arguments> parse(int argc, char** argv, bool& help)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            help = true;
        } else if (std::strcmp(arg, "--screenshot") == 0 && hasValue) {
            a.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(arg, "--pixel-ratio") == 0 && hasValue) {
            const char* value = argv[++i];
            if (std::strcmp(value, "1") != 0 && std::strcmp(value, "2") != 0) {
                std::fprintf(stderr, "example-host: --pixel-ratio takes 1 or 2, not %s\n", value);
                return std::nullopt;
            }
            a.pixelRatio = value[0] - '0';
        } else if (std::strcmp(arg, "--screen") == 0 && hasValue) {
            const std::optional<QSize> size = pixelSizeOf(argv[++i]);
            if (!size) {
                std::fprintf(stderr, "example-host: --screen takes WIDTHxHEIGHT in pixels, not %s\n", argv[i]);
                return std::nullopt;
            }
            a.screen = *size;
        } else if (std::strcmp(arg, "--show") == 0 && hasValue) {
            const char* value = argv[++i];
            if (std::strcmp(value, "print") != 0) {
                std::fprintf(stderr, "example-host: --show takes print, not %s\n", value);
                return std::nullopt;
            }
            a.showPrintDialog = true;
        } else if (std::strcmp(arg, "--zoom") == 0 && hasValue) {
            const int percent = std::atoi(argv[++i]);
            if (percent < 20 || percent > 200 || percent % 10 != 0) {
                std::fprintf(stderr, "example-host: --zoom takes 20, 30, ... 200, not %s\n", argv[i]);
                return std::nullopt;
            }
            a.zoomPercent = percent;
        } else if (std::strcmp(arg, "--search") == 0 && hasValue) {
            a.search = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(arg, "--next") == 0) {
            a.next = true;
        } else if (arg[0] == '-') {
            std::fprintf(stderr, "example-host: unknown or incomplete option %s\n", arg);
            return std::nullopt;
        } else if (a.directory.isEmpty()) {
            a.directory = QString::fromLocal8Bit(arg);
        } else {
            std::fprintf(stderr, "example-host: one directory only, not also %s\n", arg);
            return std::nullopt;
        }
    }
    return a;
}

// Without a display the window is drawn on Qt's offscreen platform, on a
// screen of the size asked for; on a display, the ratio is Qt's scale
// factor. Must run before the application is made.
void prepareScreen(const Arguments& a, const QTemporaryDir& scratch)
{
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool offscreen = platform.startsWith("offscreen") || (platform.isEmpty() && noDisplay);
    if (!offscreen) {
        if (a.pixelRatio != 1)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(a.pixelRatio));
        return;
    }
    useOffscreenScreen(a.screen, a.pixelRatio, scratch);
}

} // namespace

int main(int argc, char** argv)
{
    bool help = false;
    const std::optional<Arguments> arguments = parse(argc, argv, help);
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QTemporaryDir scratch;
    prepareScreen(*arguments, scratch);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Example host"));
    if (!arguments->directory.isEmpty() && !QDir::setCurrent(arguments->directory)) {
        std::fprintf(stderr, "example-host: cannot enter %s\n", qPrintable(arguments->directory));
        return 2;
    }

    // A run nobody watches (a screenshot, or no display) answers the
    // control's message boxes with their default buttons, their texts on
    // standard error, as "Not found any more" after a search without a hit.
    std::unique_ptr<UnattendedDialogs> unattended;
    if (arguments->screenshot || QGuiApplication::platformName() == QLatin1String("offscreen"))
        unattended = std::make_unique<UnattendedDialogs>(QStringLiteral("example-host"));

    try {
        PavoPP1LTR preview;
        preview.StartPavoPrintPreview();
        preview.fxMargins(2, 2, 1.5f, 3.5f);
        heading(preview);
        preview.setTfPrintFooter1(true);
        preview.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QStringLiteral("Printed with PavoPP1LTR"),
                             QStringLiteral("Arial"), 8, false, true, false, 0x00808080);
        preview.PrintingLineAbovePagenumber(QStringLiteral("_"));

        preview.printPicture(writeLogo(scratch), Pavo::A3_AlignPicHorizontalLeft, Pavo::A1_AlignPicVerticalTop);
        preview.PrintHeader();

        preview.setFontName(QStringLiteral("Arial"));
        preview.setFontSize(10);
        preview.setFontBold(false);
        const struct {
            const char* account;
            const char* amount;
        } assets[] = {{"Cash at bank", "12,400.00"}, {"Receivables", "3,150.25"}, {"Inventory", "8,020.00"}};
        for (const auto& line : assets)
            ledgerLine(preview, QString::fromUtf8(line.account), QString::fromUtf8(line.amount));

        const float ruleY = preview.CurrentY() + 60;
        preview.printLine(preview.gtLeftMargin(), ruleY, preview.ScaleWidth() - preview.gtRightMargin(), ruleY, 0, 13,
                          0, 1, Pavo::A0_AlignNone);
        preview.JumpToNextLine();
        preview.setFontBold(true);
        preview.setForeColor(0x00008000);
        ledgerLine(preview, QStringLiteral("Total assets"), QStringLiteral("23,570.25"));
        preview.setForeColor(0);
        preview.setFontBold(false);

        preview.JumpToNextLine();
        const float boxTop = preview.CurrentY();
        preview.printBox(0, boxTop, 5000, boxTop + 900, 0x00F0E0D0, 0, 13, 1, 0, Pavo::A2_AlignCenter,
                         QStringLiteral("Audited"));
        preview.printCircle(preview.gtLeftMargin() + 500, boxTop + 450, 0x0000C0FF, 0, 13, 2, 0, 400,
                            Pavo::A0_AlignNone, 0x000080FF);
        preview.setCurrentY(boxTop + 1100);

        preview.printPage();
        preview.PrintHeader();
        preview.centerIT(QStringLiteral("Notes to the balance sheet"), Pavo::A2_JumpToNextLine);
        preview.JumpToNextLine();
        for (int note = 1; note <= 5; ++note) {
            preview.LeftIT(QStringLiteral("%1. Note on the accounts of the year, item %1.").arg(note),
                           Pavo::A2_JumpToNextLine);
        }
        preview.printLastPage();

        std::printf("Recorded a report into %s/pavo.rpt\n", qPrintable(QDir::currentPath()));
        preview.setWindowTitle(QStringLiteral("Example host: print preview"));
        preview.show();
        if (arguments->zoomPercent)
            preview.setZoom(static_cast<int16_t>((*arguments->zoomPercent - 20) / 10));
        if (arguments->search) {
            // As a person searches: the Search button, the text, the frame's Search.
            preview.findChild<QAbstractButton*>(QStringLiteral("cmd_6"))->click();
            preview.findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(*arguments->search);
            preview.findChild<QAbstractButton*>(QStringLiteral("cmdSearch"))->click();
        }
        if (arguments->next) {
            // The first page on the screen and read for a moment, then Next.
            QApplication::processEvents();
            QApplication::processEvents();
            preview.findChild<QAbstractButton*>(QStringLiteral("cmd_4"))->click();
        }
        if (arguments->showPrintDialog) {
            // Without a printer the dialog tells of a printer problem in a
            // message box, which nobody would close here.
            if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                std::fprintf(stderr, "example-host: no printer is installed; the print settings dialog stays closed\n");
            } else if (auto* print = preview.findChild<QAbstractButton*>(QStringLiteral("cmd_1"))) {
                // The toolbar's Print button, found by its name in the control.
                print->click();
            }
        }
        if (!arguments->screenshot) {
            // Without a display nobody can close the window: the job files are the result.
            if (QGuiApplication::platformName() == QLatin1String("offscreen"))
                return 0;
            return QApplication::exec();
        }

        QApplication::processEvents();
        const QPixmap window = preview.grab();
        if (!window.save(*arguments->screenshot, "PNG")) {
            std::fprintf(stderr, "example-host: cannot write %s\n", qPrintable(*arguments->screenshot));
            return 1;
        }
        std::printf("Wrote the preview window (%d x %d pixels, pixel ratio %g) to %s\n", window.width(),
                    window.height(), window.devicePixelRatio(), qPrintable(*arguments->screenshot));
    } catch (const PavoError& e) {
        std::fprintf(stderr, "example-host: error %d: %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
