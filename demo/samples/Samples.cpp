/*
 * Options 4 to 7 share two routines, told apart by a setting written into run.choices before the
 * call. That setting stays in run afterwards, and an index outside 0 to 7 does nothing.
 */
#include "SampleRun.h"

void runSample(int index, SampleRun& run)
{
    switch (index) {
    case 0: runTrialBalance(run); break;
    case 1: runGridStepByStep(run); break;
    case 2: runGridAtOnce(run); break;
    case 3: runGraphics(run); break;
    case 4:
        run.choices.balanceSheetMode = 1;
        runBalanceSheet(run);
        break;
    case 5:
        run.choices.saveProfitAndLoss = false;
        runProfitAndLoss(run);
        break;
    case 6:
        run.choices.saveProfitAndLoss = true;
        runProfitAndLoss(run);
        break;
    case 7:
        run.choices.balanceSheetMode = 2;
        runBalanceSheet(run);
        break;
    default: break;
    }
}
