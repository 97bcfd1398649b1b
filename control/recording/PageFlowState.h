#pragma once

#include "FooterSlots.h"
#include "SlotFont.h"

#include <QChar>
#include <QString>

#include <vector>

namespace Pavo::Internal {

// The formatting indicator: a label that counts the pages while a job is
// recorded. The preview window shows it; the page flow writes it.
struct FormattingIndicator {
    QString caption;
    bool visible = false;
};

// The page chooser's entries, filled when the job ends: one entry per page,
// the page-list prefix followed by the page's number.
struct PageList {
    std::vector<QString> entries;
    int selected = -1;         // -1: nothing selected

    void clear()
    {
        entries.clear();
        selected = -1;
    }
};

// What governs the page ends of a job besides the job counters: the row
// above the page number, page-number suppression, the footers, and the texts
// the window shows for the job.
struct PageFlowState {
    static constexpr const char* kFormattingPrefix = "Formating Page ";
    static constexpr const char* kPageListPrefix = "Page Number ";

    // Repeated in a row above the page number; a blank means no row.
    QChar lineAboveChar = QLatin1Char(' ');

    // The dontPrintNumberPage property as the host or the form set it.
    bool dontPrintNumberPage = false;
    // What the page ends obey: no row, no page number, no count in the
    // indicator. The property and saving a print file switch it on; every
    // job start switches it off.
    bool suppressPageNumbers = false;

    // The tfPrintFooter1 property: footers are printed at every page end.
    bool printFooters = false;
    FooterSlots footers;

    // The page-number font of the job. The page number itself is printed in
    // the canvas's font name at 14 points, bold and black; this is only kept.
    SlotFont pageNumberFont;

    QString formattingPrefix = QString::fromLatin1(kFormattingPrefix);
    QString pageListPrefix = QString::fromLatin1(kPageListPrefix);

    FormattingIndicator indicator;
    PageList pageList;

    // The dontPrintNumberPage property: it also switches the page numbers
    // off or on for the page ends that follow.
    void setDontPrintNumberPage(bool on)
    {
        dontPrintNumberPage = on;
        suppressPageNumbers = on;
    }

    // PrintingLineAbovePagenumber: the text's first character; an empty
    // text means no row.
    void setLineAbove(const QString& text) { lineAboveChar = text.isEmpty() ? QLatin1Char(' ') : text.at(0); }

    // The values every job start gives.
    void startJob()
    {
        lineAboveChar = QLatin1Char(' ');
        suppressPageNumbers = false;
        pageNumberFont = SlotFont{};
        pageNumberFont.bold = true;
        formattingPrefix = QString::fromLatin1(kFormattingPrefix);
        pageListPrefix = QString::fromLatin1(kPageListPrefix);
        pageList.clear();
        // Shown without a count until the first page ends.
        indicator.caption.clear();
        indicator.visible = true;
    }
};

} // namespace Pavo::Internal
