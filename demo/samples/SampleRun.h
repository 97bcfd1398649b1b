#pragma once

// What a sample is given: the program's choices and the routine that opens
// the preview host, starts a fresh job on its control and hands it over.

#include "Preview.h"

#include <functional>

struct DemoChoices {
    bool centerAllPages = true;
    // 1 the balance sheet alone, 2 followed by the saved profit and loss print.
    int balanceSheetMode = 1;
    // The profit and loss statement saves its print commands.
    bool saveProfitAndLoss = false;
};

struct SampleRun {
    DemoChoices choices;
    std::function<Preview&()> openPreviewHost;
    // Tells the person about a problem of the sample's own (a missing data file).
    std::function<void(const QString&)> warn;
    // Screen twips per pixel, horizontally.
    double twipsPerPixelX = 15;
};

// The samples, by the index of their option on the main form.
void runTrialBalance(SampleRun& run);
void runGridStepByStep(SampleRun& run);
void runGridAtOnce(SampleRun& run);
void runGraphics(SampleRun& run);
void runBalanceSheet(SampleRun& run);
void runProfitAndLoss(SampleRun& run);

inline constexpr int kSampleCount = 8;

// Sets the mode or flag that option index names and runs its sample.
void runSample(int index, SampleRun& run);
