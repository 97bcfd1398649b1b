// pavo-render: draws the pages of a recorded job ("pavo.rpt" and "pavo.dfn"
// in one directory) to PNG files, as the preview shows them.

#include "JobPages.h"

#include "../../control/printing/QualityList.h"
#include "../../platform/MessageService.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/qt/AtomicOutputFile.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"
#include "../../platform/qt/widgets/QtPrinterService.h"

#include <PavoPP1LTR/PavoError.h>

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTextStream>

#include <new>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace Pavo::Internal;
using namespace Pavo::Internal::render;

constexpr int kAllWritten = 0;
constexpr int kSomethingFailed = 1;   // the job or a page could not be drawn or written
constexpr int kUsageError = 2;

const char* const kDescription =
    "Draws the pages of a recorded job to PNG files, one file a page, named\n"
    "page-N.png with N the page's number, zero-padded to the width of the last.\n"
    "JOBDIR holds the job's item file pavo.rpt and its definitions file pavo.dfn;\n"
    "both are only read.\n"
    "\n"
    "What it assumes, since the files do not say it:\n"
    "  - The job's pages are the PageNo values of its records, 1, 2, 3, ... in\n"
    "    record order; each page ends with its last record. Records out of that\n"
    "    order are refused. The first page is numbered 1.\n"
    "  - The page is the current printer's page, or the fixed page of a job\n"
    "    started without a printer (11909 x 17259 twips, usable 11150 x 16171),\n"
    "    as it would be for a job started now on this machine.\n"
    "  - The page at 100 % is the printer's page, as the preview shows it on a\n"
    "    screen of any width.\n"
    "  - Margins, zoom options and the page's background colour come from\n"
    "    pavo.dfn; --zoom-options overrides the stored options.\n"
    "  - Picture files are read from the paths recorded; a relative path from\n"
    "    JOBDIR, where the recording host stood. A page with a picture that\n"
    "    cannot be loaded is not written.\n"
    "\n"
    "\n"
    "With --pdf FILE the job is printed instead, through the print run, as\n"
    "printing without preview prints it: every page once, at 100 %, on the\n"
    "sheet of the current printer (A4 with the fixed page's margins when there\n"
    "is none), into one PDF file. The file appears only when it is complete; a\n"
    "relative FILE is taken from the current directory. A FILE that is not a\n"
    "regular file (a link, a device, a pipe) or is one of the files the job\n"
    "reads (pavo.rpt, pavo.dfn, its pictures) is refused; a file replaced keeps\n"
    "its permissions. The PNG files are written the same way.\n"
    "\n"
    "Exit status: 0 every page written, 1 the job or a page could not be drawn\n"
    "or written, 2 wrong arguments.";

// One stream for the whole program, made at first use. It buffers, so text may appear late; it is
// flushed in usage and when it is destroyed at exit.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The print run's messages, on the standard error stream.
class MessagesToStderr final : public MessageService {
public:
    // Answers at once, as no one is there to press a button: No to a yes-or-no question, Ok to
    // everything else, so the run does not wait.
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon) override
    {
        QString oneLine = text;
        // A message may be laid out over several lines with CR LF; joined by spaces, these take
        // one line of the error output.
        oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        err() << "pavo-render: " << oneLine << '\n';
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    void beep() override {}
};

// Returns the status, so that main can write the message and leave in one return statement.
int usage(const QString& message)
{
    err() << "pavo-render: " << message << "\nTry pavo-render --help.\n";
    err().flush();
    return kUsageError;
}

// "1,3-5" as page numbers within 1..last; nothing for a malformed list.
std::optional<std::set<int>> parsePages(const QString& list, int last, QString& problem)
{
    // Captures the first number and, after a hyphen, an optional second one. The anchors refuse
    // anything left over, such as 3-5-7. Static, so the pattern is made once.
    static const QRegularExpression item(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    // A set sorts the pages and drops repeats: "3,1-3" gives 1, 2 and 3, each drawn once.
    std::set<int> pages;
    // An empty part, as in "1,,3" or an empty list, does not match and is refused; blanks around a
    // part are trimmed.
    for (const QString& part : list.split(QLatin1Char(','))) {
        const auto match = item.match(part.trimmed());
        if (!match.hasMatch()) {
            problem = QStringLiteral("\"%1\" is not a page or a range of pages like 3-5").arg(part);
            return std::nullopt;
        }
        const int from = match.captured(1).toInt();
        const int to = match.captured(2).isEmpty() ? from : match.captured(2).toInt();
        // Also catches numbers too large for an int, which toInt turns into 0: as the first number
        // that is below 1, as the second it is below the first. A single page 4 is the range 4 to
        // 4.
        if (from < 1 || to > last || from > to) {
            problem = QStringLiteral("pages %1 are not within the job's pages 1 to %2").arg(part).arg(last);
            return std::nullopt;
        }
        for (int p = from; p <= to; ++p)
            pages.insert(p);
    }
    return pages;
}

// Writes `image` as a PNG file at `path`, complete or not at all, never
// through a link nor over a file of `keep`; the problem when it cannot.
std::optional<QString> writePng(const QImage& image, const QString& path, const std::vector<FileIdentity>& keep)
{
    try {
        // Encoded in memory first: the PNG writer loses memory when a write
        // of the file fails under it, and a write of the whole of it here
        // tells the system's reason at once.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "PNG");
        if (!writer.write(image))
            return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), writer.errorString());
        // Made after the encoding has succeeded; its constructor throws for a path it refuses, and
        // the handler below turns that into the returned text.
        AtomicOutputFile file(path, keep);
        // A write cut short by the system tells its reason at the next one.
        for (qint64 written = 0, n = 0; written < encoded.size(); written += n) {
            // Goes on where the last write stopped: of 10000 bytes with 4096 taken, the next call
            // offers the remaining 5904. A result of 0 counts as an error too, as the loop would
            // otherwise make no progress.
            n = file.device().write(encoded.constData() + written, encoded.size() - written);
            if (n <= 0)
                return QStringLiteral("cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(path), file.device().errorString());
        }
        // Reached when every byte has been handed over; the returns above leave without it, so a
        // failed write does not put a partial file at `path`.
        file.commit();
        return std::nullopt;
    } catch (const AtomicOutputFile::Error& e) {
        return QString::fromStdString(e.what());
    }
}

} // namespace

// Checks the options that need no job, then opens the job, then does one of three things: draws
// the page of a search hit, prints to a PDF file, or draws the chosen pages. In the last case a
// page that fails for its picture, its memory or its file is reported and the next one tried; an
// error of the job ends the run.
int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin when it is made.
    // Without a display the offscreen plugin lets the tool run on a server or in a script; a
    // platform set by the user is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs fonts, which Qt offers under a QGuiApplication, not under a
    // QCoreApplication.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pavo-render"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("JOBDIR"), QStringLiteral("The directory of the job's files."));
    const QCommandLineOption zoomOption({QStringLiteral("z"), QStringLiteral("zoom")},
                                        QStringLiteral("Zoom step in percent, 20 to 200 in steps of 10 (100)."),
                                        QStringLiteral("PERCENT"), QStringLiteral("100"));
    const QCommandLineOption pagesOption({QStringLiteral("p"), QStringLiteral("pages")},
                                         QStringLiteral("Pages to draw, like 1,3-5 (all)."), QStringLiteral("LIST"));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("Directory for the PNG files (the current one)."),
                                          QStringLiteral("DIR"), QStringLiteral("."));
    const QCommandLineOption optionsOption(
        QStringLiteral("zoom-options"),
        QStringLiteral("Three digits 0 or 1: current X, width and height follow the zoom (as in pavo.dfn)."),
        QStringLiteral("XWH"));
    const QCommandLineOption dpiOption(QStringLiteral("dpi"),
                                       QStringLiteral("Resolution of the screen drawn for, 48 to 480 (96)."),
                                       QStringLiteral("DPI"), QStringLiteral("96"));
    const QCommandLineOption ratioOption(QStringLiteral("pixel-ratio"),
                                         QStringLiteral("Image pixels per screen pixel, 1 to 4, for sharper pages (1)."),
                                         QStringLiteral("RATIO"), QStringLiteral("1"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                       QStringLiteral("Print the job into this PDF file instead of drawing PNG files."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption qualityOption(
        QStringLiteral("quality"),
        QStringLiteral("With --pdf: the quality list's entry, 0 Draft ... 5 Dpi 600 ... 11 Dpi 2400 (the printer's own)."),
        QStringLiteral("ENTRY"));
    const QCommandLineOption searchOption(
        QStringLiteral("search"),
        QStringLiteral("Draw only the page of the first text that holds TEXT (case-sensitive), with the text found "
                       "written over it in magenta, as the preview's search shows it."),
        QStringLiteral("TEXT"));
    parser.addOptions({zoomOption, pagesOption, outputOption, optionsOption, dpiOption, ratioOption, pdfOption,
                       qualityOption, searchOption});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usage(QStringLiteral("give one job directory"));

    RenderSettings settings;
    bool ok = false;
    settings.zoomPercent = parser.value(zoomOption).toInt(&ok);
    // 110 passes, while 115 leaves a remainder of 5 and is refused. `ok` is false for text that is
    // not a whole number, and each conversion sets it anew.
    if (!ok || settings.zoomPercent < 20 || settings.zoomPercent > 200 || settings.zoomPercent % 10 != 0)
        return usage(QStringLiteral("--zoom takes 20, 30, ... 200"));
    settings.dpi = parser.value(dpiOption).toDouble(&ok);
    if (!ok || settings.dpi < 48 || settings.dpi > 480)
        return usage(QStringLiteral("--dpi takes 48 to 480"));
    settings.pixelRatio = parser.value(ratioOption).toDouble(&ok);
    if (!ok || settings.pixelRatio < 1 || settings.pixelRatio > 4)
        return usage(QStringLiteral("--pixel-ratio takes 1 to 4"));
    // Without the option settings.zoomOptions stays empty, which makes JobPages take the options
    // stored in the definitions file. With it, "101" sets the first and third flag and clears the
    // second.
    if (parser.isSet(optionsOption)) {
        const QString digits = parser.value(optionsOption);
        static const QRegularExpression threeDigits(QStringLiteral("^[01]{3}$"));
        if (!threeDigits.match(digits).hasMatch())
            return usage(QStringLiteral("--zoom-options takes three digits 0 or 1, like 101"));
        settings.zoomOptions = ZoomOptions{digits[0] == QLatin1Char('1'), digits[1] == QLatin1Char('1'),
                                           digits[2] == QLatin1Char('1')};
    }
    // Made absolute now, so that it names the same directory wherever the current directory points
    // later.
    const QDir output(QDir(parser.value(outputOption)).absolutePath());
    // The directory is not created: a mistyped one is reported before the job is opened.
    if (!output.exists())
        return usage(QStringLiteral("the output directory %1 does not exist").arg(output.path()));

    PrintQuality quality;
    if (parser.isSet(qualityOption)) {
        const int entry = parser.value(qualityOption).toInt(&ok);
        if (!ok || entry < 0 || entry >= quality::kEntries)
            return usage(QStringLiteral("--quality takes an entry 0 to %1").arg(quality::kEntries - 1));
        quality = quality::forEntry(entry);
    }

    try {
        // The constructor goes through all records before the first output is begun; a job it
        // refuses throws JobError and leaves no file.
        JobPages job(positional.front(), settings);
        // Digits of the last page number, the width the names are padded to: with 12 pages, page 3
        // becomes page-03.png, so the names sort in page order.
        const int width = static_cast<int>(QString::number(job.pageCount()).size());
        // Looked at first and left by a return in every branch, so --search together with --pdf or
        // --pages draws the hit's page and nothing else.
        if (parser.isSet(searchOption)) {
            const QString text = parser.value(searchOption);
            const auto hit = job.renderFirstHit(text);
            if (!hit) {
                err() << "pavo-render: \"" << text << "\" is in no text of the job\n";
                return kSomethingFailed;
            }
            const QString name = QStringLiteral("page-%1.png").arg(hit->first, width, 10, QLatin1Char('0'));
            // The job's own files are passed along so that a page is not written over one of them.
            if (const auto problem = writePng(hit->second, output.filePath(name), job.filesRead())) {
                err() << "pavo-render: " << *problem << '\n';
                return kSomethingFailed;
            }
            out() << name << ' ' << hit->second.width() << 'x' << hit->second.height() << '\n';
            return kAllWritten;
        }
        if (parser.isSet(pdfOption)) {
            const QString path = parser.value(pdfOption);
            const QtPrinterService printers;
            // The printer is asked for its sheet when the job's page came from one. Otherwise, or
            // when it gives no layout, the fallback sheet is used.
            const auto printerSheet = job.usesPrinterPage() ? sheetLayoutOf(printers.currentPrinter()) : std::nullopt;
            // A relative path is the current directory's: the target takes it
            // so when it is made, before the run stands in the job directory.
            QtPdfFileTarget target(path, printerSheet ? *printerSheet : fallbackSheetLayout(), job.filesRead());
            MessagesToStderr messages;
            const PrintOutcome outcome = job.print(target, messages, quality);
            if (!outcome.printed) {
                err() << "pavo-render: " << QDir::toNativeSeparators(path) << " not written: " << outcome.problem
                      << '\n';
                return kSomethingFailed;
            }
            out() << QDir::toNativeSeparators(path) << ' ' << outcome.sheets << " sheets\n";
            return kAllWritten;
        }
        std::set<int> pages;
        if (parser.isSet(pagesOption)) {
            QString problem;
            // Checked here and not with the other options, because the range needs the job's page
            // count. A bad list still ends with the status for wrong arguments.
            const auto chosen = parsePages(parser.value(pagesOption), job.pageCount(), problem);
            if (!chosen)
                return usage(problem);
            pages = *chosen;
        } else {
            for (int p = 1; p <= job.pageCount(); ++p)
                pages.insert(p);
        }

        // Turns to failed at a page that fails and is not set back, so one bad page among many
        // shows in the exit status.
        int status = kAllWritten;
        for (const int page : pages) {
            const QString name = QStringLiteral("page-%1.png").arg(page, width, 10, QLatin1Char('0'));
            // Catches what concerns one page, its picture or its memory, so that the pages after
            // it are still drawn. A PavoError passes on to the outer handler and ends the run;
            // pages already written stay.
            try {
                const QImage image = job.render(page);
                // Qt gives an empty image when it cannot have the memory for
                // the page's pixels.
                if (image.isNull()) {
                    err() << "pavo-render: page " << page
                          << " not written: not enough memory for its image (try a smaller --zoom, --dpi or "
                             "--pixel-ratio)\n";
                    status = kSomethingFailed;
                    continue;
                }
                if (const auto problem = writePng(image, output.filePath(name), job.filesRead())) {
                    err() << "pavo-render: " << *problem << '\n';
                    status = kSomethingFailed;
                    continue;
                }
                out() << name << ' ' << image.width() << 'x' << image.height() << '\n';
            } catch (const PictureError& e) {
                err() << "pavo-render: page " << page << " not written: picture " << e.what() << '\n';
                status = kSomethingFailed;
            } catch (const std::bad_alloc&) {
                err() << "pavo-render: page " << page << " not written: not enough memory\n";
                status = kSomethingFailed;
            }
        }
        return status;
    } catch (const PictureError& e) {
        // A picture error gets here from --pdf or --search, since the page loop handles its own.
        err() << "pavo-render: not printed: picture " << e.what() << '\n';
    } catch (const JobError& e) {
        err() << "pavo-render: " << e.what() << '\n';
    } catch (const PavoError& e) {
        err() << "pavo-render: error " << e.number() << ": " << e.what() << '\n';
    }
    // The shared end of the handlers above; the paths inside the try block return their own
    // status.
    return kSomethingFailed;
}
