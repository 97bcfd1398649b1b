// The job start lets go of the text widths the page canvas kept from the
// last job.

#include "../../control/shell/ControlServices.h"
#include "../../platform/qt/QtPageCanvas.h"
#include "../support/FixedPrinters.h"
#include "../support/ScriptedMessages.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace Pavo::Internal {
namespace {

TEST(JobStart, ForgetsTheTextWidthsOfTheLastJob)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        auto services = std::make_unique<ControlServices>();
        services->messages = std::make_unique<test::ScriptedMessages>();
        services->container = std::make_unique<InMemoryPropertyBag>();
        services->screen = std::make_unique<FixedScreen>(640, 480);
        services->printers = std::make_unique<test::FixedPrinters>();
        QtPageCanvas* canvas = nullptr;
        services->makePageCanvas = [&canvas] {
            auto made = std::make_unique<QtPageCanvas>();
            canvas = made.get();
            return made;
        };
        const std::unique_ptr<PavoPP1LTR> control = makeControl(std::move(services));
        ASSERT_NE(canvas, nullptr);
        control->StartPavoPrintPreview();
        for (int i = 0; i < 2; ++i) {
            control->printText(QStringLiteral("Subtotal"), Pavo::A2_JumpToNextLine);
            control->printText(QStringLiteral("4,711.08"), Pavo::A2_JumpToNextLine);
        }
        EXPECT_GT(canvas->measuredTexts(), 0);
        control->StartPavoPrintPreview();
        EXPECT_EQ(canvas->measuredTexts(), 0);
    }
    QDir::setCurrent(previous);
}

} // namespace
} // namespace Pavo::Internal
