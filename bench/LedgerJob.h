#pragma once

// The ledger report the benchmarks draw and print: dense pages of ledger
// lines (date, text, debit and credit against their column's right edge,
// the balance against the right margin) with a page number on each, written
// straight into the job files of a PreviewJob.

#include "../tests/support/PreviewJob.h"

#include "../control/recording/PrintItemRecord.h"
#include "../control/recording/Windows1252.h"
#include "../platform/qt/QtPageCanvas.h"

#include <vector>

namespace Pavo::Internal::bench {

using test::PreviewJob;

constexpr float kLeft = 850.5f;
constexpr float kRight = 850.5f;
constexpr float kTop = 850.5f;
constexpr int kItemsPerLine = 5;

// One ledger line: date, text, debit and credit placed by the host against
// their column's right edge, and the balance against the right margin.
inline void appendLedgerLine(std::vector<PrintItemRecord>& records, QtPageCanvas& measure, int16_t page, int line,
                             float y, bool transparent)
{
    const auto text = [&](float x, const QString& s, int16_t kind, int16_t alignH) {
        PrintItemRecord r;
        r.setFontName("Arial");
        r.fontSize = 8;
        r.curX = x;
        r.curY = y;
        r.kind = kind;
        r.alignH = alignH;
        r.pageNo = page;
        r.noCenter = alignH != 0 ? 1 : 0;
        r.fontTransparent = transparent;
        r.setItemText(toWindows1252(s));
        records.push_back(r);
    };
    const QString debit = QStringLiteral("%1.%2").arg(1000 + line * 37).arg(line % 100, 2, 10, QLatin1Char('0'));
    const QString credit = QStringLiteral("%1.%2").arg(700 + line * 13).arg((line * 7) % 100, 2, 10, QLatin1Char('0'));
    text(kLeft, QStringLiteral("%1.%2.2026").arg(1 + line % 28, 2, 10, QLatin1Char('0')).arg(1 + page % 12), 1, 0);
    text(2100, QStringLiteral("Invoice %1 to customer account %2").arg(4000 + line).arg(line * 3 % 97), 1, 0);
    text(7600 - measure.textWidth(debit), debit, 1, 0);
    text(9200 - measure.textWidth(credit), credit, 1, 0);
    text(0, QStringLiteral("%1.00").arg(50000 + line * 24), 2, 1);
}

inline void appendPageNumber(std::vector<PrintItemRecord>& records, int16_t page)
{
    PrintItemRecord r;
    r.setFontName("Ms Sans Serif");
    r.fontSize = 14;
    r.fontBold = true;
    r.curY = 0;
    r.kind = 1;
    r.alignH = 2;
    r.zoomMark = 3;
    r.footerMark = -1;
    r.fromNumberLine = 1;
    r.noCenter = 1;
    r.pageNo = page;
    r.setItemText(toWindows1252(QStringLiteral("-%1-").arg(page)));
    records.push_back(r);
}

// A job of ledger pages: `linesPerPage` lines a page, until `recordCount`
// records are written. Texts are opaque, as the page canvas records them,
// unless `transparent`.
inline void writeLedgerJob(PreviewJob& job, int linesPerPage, RecordNumber recordCount, bool transparent)
{
    QtPageCanvas measure;
    measure.setFontName(QStringLiteral("Arial"));
    measure.setFontSize(8);
    const float lineHeight = measure.textHeight(QStringLiteral("x"));

    std::vector<PrintItemRecord> page;
    int line = 0;
    while (job.job.recordCount < recordCount) {
        const auto pageNo = static_cast<int16_t>(job.job.pagesFinished + 1);
        page.clear();
        for (int i = 0; i < linesPerPage; ++i, ++line)
            appendLedgerLine(page, measure, pageNo, line, kTop + static_cast<float>(i) * lineHeight, transparent);
        appendPageNumber(page, pageNo);
        for (const PrintItemRecord& r : page) {
            if (job.job.recordCount == recordCount)
                break;
            job.add(r);
        }
        job.endPage();
    }
}

} // namespace Pavo::Internal::bench
