#pragma once

// What the four financial statement samples share: the statement data file,
// its style codes, the money columns and the routines that print amounts,
// underline rows, titles, footers and the footnote.
//
// Columns (twips from the left of the printable area): captions at 900,
// headings at 500, note numbers at 5900; current-year amounts end at 7850,
// prior-year ones at 9850; underline rows start at 6800 and 8800, 200 further
// right in the balance sheet.

#include "DataFile.h"
#include "Preview.h"

#include <QString>

#include <cstdint>

struct StatementLine {
    int16_t style = 0;
    int16_t note = 0;
    QString caption;
    int32_t current = 0;
    int32_t prior = 0;
};

class StatementReport {
public:
    enum class Kind { BalanceSheet = 1, ProfitAndLoss = 2 };

    StatementReport(Preview& preview, Kind kind);

    // OpenStatementFile: "Statement_ENG.bln", records of 42 bytes.
    void OpenStatementFile();
    bool dataFound() const { return data_.exists(); }
    QString dataPath() const { return data_.path(); }
    StatementLine line(int record) const;

    // The fonts of the statements' first step and the two heading edges.
    void prepareFontsAndHeadingEdges();

    void ApplyStatementStyle(int16_t code);
    double ProbeAmountWidth(double amount);
    void PrintAmount(double value, double rightEdge, bool inParentheses);
    void PrintPriorAmount(double value);
    void PrintUnderlineRow(int16_t code);
    void PrintStatementTitle();
    void SetStatementFooters();
    // A line's note number, when it has one: at 5900, bold, black, size 14,
    // not underlined, staying on the line.
    void printNoteNumber(int16_t note);
    void PrintFootnote();

    // The widths of the current-year and prior-year underline rows.
    void setUnderlineWidths(double current, double prior);
    // The record being printed (record 23's prior-year amount is in parentheses).
    void setRecord(int record) { record_ = record; }

private:
    void printColumnHeading();
    void computeHeadingEdges();
    double underlineOffset() const;

    Preview& pv_;
    Kind kind_;
    DataFile data_;
    double headingEdgeA_ = 0;
    double headingEdgeB_ = 0;
    double currentWidth_ = 0;
    double priorWidth_ = 0;
    int record_ = 0;
};
