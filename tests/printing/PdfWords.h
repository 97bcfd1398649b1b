#pragma once

// The words of a PDF file as poppler's pdftotext -bbox finds them, and its
// page count and first sheet from pdfinfo: what the printed output is
// checked against.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <utility>
#include <vector>

namespace Pavo::Internal::test {

struct PdfWord {
    int page = 0;          // from 1
    double xMin = 0;       // points from the sheet's top left
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline std::vector<PdfWord> pdfWords(const QString& pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const auto m = word.match(line);
        if (m.hasMatch())
            words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                             m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

inline int pdfPageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The first sheet of a PDF as a person sees it, points: its page size
// turned by the page's rotation (a printer queue may hand on a landscape
// page as an upright one turned by 90 degrees). Zero when pdfinfo cannot
// tell.
struct PdfSheet {
    double width = 0;
    double height = 0;
    int rotation = 0;
};

inline PdfSheet pdfSheet(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    static const QRegularExpression rotation(QStringLiteral("Page rot:\\s+(\\d+)"));
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto s = size.match(info);
    if (!s.hasMatch())
        return {};
    PdfSheet sheet{s.captured(1).toDouble(), s.captured(2).toDouble(), 0};
    if (const auto r = rotation.match(info); r.hasMatch())
        sheet.rotation = r.captured(1).toInt();
    if (sheet.rotation % 180 == 90)
        std::swap(sheet.width, sheet.height);
    return sheet;
}

} // namespace Pavo::Internal::test
