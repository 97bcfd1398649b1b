// The job start lets go of the text widths the page canvas kept from the
// last job.

#include "../support/InTemporaryDirectory.h"
#include "../support/ScriptedServices.h"

#include "../../platform/qt/QtPageCanvas.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <gtest/gtest.h>

#include <memory>

namespace Pavo::Internal {
namespace {

using JobStart = test::InTemporaryDirectory;

TEST_F(JobStart, ForgetsTheTextWidthsOfTheLastJob)
{
    test::ScriptedServices made = test::scriptedServices();
    QtPageCanvas* canvas = nullptr;
    made.services->makePageCanvas = [&canvas] {
        auto canvasMade = std::make_unique<QtPageCanvas>();
        canvas = canvasMade.get();
        return canvasMade;
    };
    const std::unique_ptr<PavoPP1LTR> control = makeControl(std::move(made.services));
    ASSERT_NE(canvas, nullptr);
    control->StartPavoPrintPreview();
    for (int i = 0; i < 2; ++i) {
        // Right-aligned texts are measured to be placed.
        control->RightIT(QStringLiteral("Subtotal"), Pavo::A2_JumpToNextLine);
        control->RightIT(QStringLiteral("4,711.08"), Pavo::A2_JumpToNextLine);
    }
    EXPECT_GT(canvas->measuredTexts(), 0);
    control->StartPavoPrintPreview();
    EXPECT_EQ(canvas->measuredTexts(), 0);
}

} // namespace
} // namespace Pavo::Internal
