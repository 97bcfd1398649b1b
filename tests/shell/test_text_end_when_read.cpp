// Where a text ends is measured when it is read, in the font the text was
// printed in: a host that places every text itself has none measured, and
// one that reads the end after changing the font reads the same X as one
// that read it at once.

#include "../support/InTemporaryDirectory.h"
#include "../support/ScriptedServices.h"

#include "../../platform/qt/QtPageCanvas.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Pavo::Internal {
namespace {

using TextEnd = test::InTemporaryDirectory;

struct Recorded {
    std::unique_ptr<PavoPP1LTR> control;
    QtPageCanvas* canvas = nullptr;
};

Recorded startedControl()
{
    test::ScriptedServices made = test::scriptedServices();
    Recorded r;
    made.services->makePageCanvas = [&r] {
        auto canvas = std::make_unique<QtPageCanvas>();
        r.canvas = canvas.get();
        return canvas;
    };
    r.control = makeControl(std::move(made.services));
    r.control->StartPavoPrintPreview();
    r.control->setFontName(QStringLiteral("Arial"));
    r.control->setFontSize(10);
    return r;
}

TEST_F(TextEnd, AHostThatPlacesEveryTextHasNoneMeasured)
{
    Recorded r = startedControl();
    for (int line = 0; line < 20; ++line) {
        r.control->setCurrentY(1000.0f + 250.0f * static_cast<float>(line));
        r.control->setCurrentX(1000);
        r.control->printText(QStringLiteral("Invoice %1").arg(line), Pavo::A1_StayWhereYouAre);
        r.control->setCurrentX(6000);
        r.control->printText(QStringLiteral("%1.00").arg(line * 37), Pavo::A2_JumpToNextLine);
    }
    EXPECT_EQ(r.canvas->measuredTexts(), 0);
}

TEST_F(TextEnd, ReadLaterItIsWhereItWasWhenPrintedInItsOwnFont)
{
    // What happens between printing "Label" and reading where it ended.
    const std::vector<std::pair<const char*, std::function<void(PavoPP1LTR&)>>> between = {
        {"nothing", [](PavoPP1LTR&) {}},
        {"a larger font", [](PavoPP1LTR& c) { c.setFontSize(24); }},
        {"another font", [](PavoPP1LTR& c) { c.setFontName(QStringLiteral("Times New Roman")); }},
        {"bold", [](PavoPP1LTR& c) { c.setFontBold(true); }},
    };
    float atOnce = 0;
    float endAtOnce = 0;
    {
        Recorded r = startedControl();
        r.control->setCurrentX(1200);
        r.control->printText(QStringLiteral("Label"), Pavo::A1_StayWhereYouAre);
        atOnce = r.control->CurrentX();
        endAtOnce = r.control->gtEndCurX();
    }
    EXPECT_GT(atOnce, 1200.0f);
    EXPECT_EQ(endAtOnce, atOnce);
    for (const auto& [what, step] : between) {
        SCOPED_TRACE(what);
        Recorded r = startedControl();
        r.control->setCurrentX(1200);
        r.control->printText(QStringLiteral("Label"), Pavo::A1_StayWhereYouAre);
        step(*r.control);
        EXPECT_EQ(r.control->gtEndCurX(), atOnce);
        EXPECT_EQ(r.control->CurrentX(), atOnce);
        // A text continued from there starts there.
        r.control->printText(QStringLiteral("Value"), Pavo::A1_StayWhereYouAre);
        EXPECT_EQ(r.control->gtStartCurX(), atOnce);
    }
}

} // namespace
} // namespace Pavo::Internal
