#pragma once

#include "InTemporaryDirectory.h"
#include "ScriptedServices.h"
#include "TestSurface.h"

#include "../../control/shell/ControlServices.h"

#include "../../control/recording/PrintItemRecord.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QFile>

#include <memory>
#include <vector>

namespace Pavo::Internal::test {

// A control in a fresh current directory, on the deterministic test surface
// (or the real Qt canvas), with scripted message boxes, a 640 x 480 screen,
// no printer unless one is given, and a container the test can put in
// design mode.
class ControlFixture : public InTemporaryDirectory {
protected:
    enum class Canvas { Deterministic, Qt };

    void TearDown() override
    {
        control.reset();
        InTemporaryDirectory::TearDown();
    }

    // Makes the control; call once per test, before using it.
    PavoPP1LTR& make(Canvas canvasKind = Canvas::Deterministic, std::unique_ptr<PrinterService> printers = nullptr)
    {
        ScriptedServices made = scriptedServices();
        messages = made.messages;
        container = made.container;
        systemShell = made.systemShell;
        forms = made.forms;
        if (printers)
            made.services->printers = std::move(printers);
        if (canvasKind == Canvas::Deterministic) {
            made.services->makePageCanvas = [this] {
                auto s = std::make_unique<TestSurface>();
                canvas = s.get();
                return s;
            };
        }
        control = makeControl(std::move(made.services));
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
        // The job's last records may still be gathered in the control.
        if (control)
            completeItemFile(*control);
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

    std::unique_ptr<PavoPP1LTR> control;
    ScriptedMessages* messages = nullptr;
    InMemoryPropertyBag* container = nullptr;
    ScriptedSystemShell* systemShell = nullptr;
    ScriptedFormRunner* forms = nullptr;
    TestSurface* canvas = nullptr;
};

} // namespace Pavo::Internal::test
