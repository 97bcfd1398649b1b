#pragma once

#include "FixedPrinters.h"
#include "ScriptedMessages.h"
#include "TestSurface.h"

#include "../../control/recording/PrintItemRecord.h"
#include "../../control/shell/ControlServices.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Pavo::Internal::test {

// A control in a fresh current directory, on the deterministic test surface
// (or the real Qt canvas), with scripted message boxes, a 640 x 480 screen,
// no printer unless one is given, and a container the test can put in
// design mode.
class ControlFixture : public ::testing::Test {
protected:
    enum class Canvas { Deterministic, Qt };

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }

    void TearDown() override
    {
        control.reset();
        QDir::setCurrent(previousDir);
    }

    // Makes the control; call once per test, before using it.
    PavoPP1LTR& make(Canvas canvasKind = Canvas::Deterministic, std::unique_ptr<PrinterService> printers = nullptr)
    {
        auto services = std::make_unique<ControlServices>();
        auto scripted = std::make_unique<ScriptedMessages>();
        messages = scripted.get();
        services->messages = std::move(scripted);
        auto bag = std::make_unique<InMemoryPropertyBag>();
        container = bag.get();
        services->container = std::move(bag);
        services->screen = std::make_unique<FixedScreen>(640, 480);
        services->printers = printers ? std::move(printers) : std::make_unique<FixedPrinters>();
        if (canvasKind == Canvas::Deterministic) {
            services->makePageCanvas = [this] {
                auto s = std::make_unique<TestSurface>();
                canvas = s.get();
                return s;
            };
        }
        control = makeControl(std::move(services));
        return *control;
    }

    PavoPP1LTR& started(Canvas canvasKind = Canvas::Deterministic)
    {
        make(canvasKind).StartPavoPrintPreview();
        return *control;
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QByteArray fileBytes(const char* name) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // Every record of "pavo.rpt", decoded.
    std::vector<PrintItemRecord> records() const
    {
        const QByteArray bytes = fileBytes("pavo.rpt");
        std::vector<PrintItemRecord> out;
        for (qsizetype at = 0; at + 263 <= bytes.size(); at += 263) {
            PrintItemRecord::Bytes raw{};
            std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData() + at), raw.size(), raw.begin());
            out.push_back(PrintItemRecord::decode(raw));
        }
        return out;
    }

    QTemporaryDir dir;
    QString previousDir;
    std::unique_ptr<PavoPP1LTR> control;
    ScriptedMessages* messages = nullptr;
    InMemoryPropertyBag* container = nullptr;
    TestSurface* canvas = nullptr;
};

} // namespace Pavo::Internal::test
