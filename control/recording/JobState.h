#pragma once

#include "PrintItemRecord.h"

#include <cstdint>
#include <vector>

namespace Pavo::Internal {

// Where a job stands: how many records it has, how many page breaks and
// finished pages, and which record ends each page.
struct JobState {
    RecordNumber recordCount = 0;
    // Page breaks made so far; recorded items get PageNo = pageIndex + 1.
    int32_t pageIndex = 0;
    // Pages whose page-number block has been recorded.
    int16_t pagesFinished = 0;
    // One flag per record number 0..recordCount: true at the last record of
    // each page that a page break ended.
    std::vector<bool> pageEndFlags = std::vector<bool>(1, false);
    // Last record of each finished page, index 1..pagesFinished (0 unused).
    std::vector<RecordNumber> pageLastRecord = std::vector<RecordNumber>(1, 0);
    // True from a page break until an item ends below the page top or a
    // header block is printed.
    bool afterPage = false;
    // Number printed on the first page.
    int16_t firstPageNumber = 0;

    // An empty job: no records, no pages.
    void startJob()
    {
        recordCount = 0;
        pageIndex = 0;
        pagesFinished = 0;
        pageEndFlags.assign(1, false);
        pageLastRecord.assign(1, 0);
    }
};

} // namespace Pavo::Internal
