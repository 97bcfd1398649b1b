// Feeds arbitrary bytes to ReadPrint as a saved print file, replayed into a
// fresh job of a fresh control, which saves what it recorded when it goes.
// The pages of that job are drawn through the page renderer, at a zoom the
// input's length picks. The saved file is then replayed into a second
// control: everything the writer writes must read back without a failure or
// a message.
//
// The controls work in a temporary directory of their own, on the offscreen
// platform, with message boxes that only count and no printer. A picture
// named by a fuzzed line loads only from inside that directory: any other
// path fails as a missing file.

#include "FuzzerWorkDir.h"
#include "JobPageDrawing.h"

#include "../tests/support/ScriptedServices.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Control {
    std::unique_ptr<PavoPP1LTR> control;
    Pavo::Internal::test::ScriptedMessages* messages = nullptr;
};

Control startedControl()
{
    Pavo::Internal::test::ScriptedServices services = Pavo::Internal::test::scriptedServices();
    services.services->pictures = std::make_unique<Pavo::Internal::fuzz::PicturesInWorkDir>();
    Control made;
    made.messages = services.messages;
    made.control = Pavo::Internal::makeControl(std::move(services.services));
    made.control->StartPavoPrintPreview();
    return made;
}

// Replays `input` into a job that saves to `output`, then tears the control
// down so that the file is written; counts the beeps and messages it gave.
void replayAndSave(const QString& input, const QString& output, int& beeps, std::size_t& messages)
{
    Control c = startedControl();
    bool cancel = false;
    c.control->SavePrint(output, cancel);
    if (cancel)
        std::abort();
    c.control->ReadPrint(input);
    c.control->printLastPage();
    beeps = c.messages->beeps;
    messages = c.messages->shown.size();
    c.control.reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Pavo::Internal::fuzz::startInWorkDir<QApplication>("fuzz_saved_print_replay");
    if (!QDir().mkdir(QStringLiteral("render")))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile input(QStringLiteral("input.saved"));
        if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            input.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
            std::abort();
    }
    int beeps = 0;
    std::size_t messages = 0;
    replayAndSave(QStringLiteral("input.saved"), QStringLiteral("first.saved"), beeps, messages);
    {
        QFile items(QStringLiteral("pavo.rpt"));
        if (!items.open(QIODevice::ReadOnly))
            std::abort();
        const Pavo::Internal::fuzz::PicturesInWorkDir pictures;
        Pavo::Internal::fuzz::drawJobPages(items.readAll(), QStringLiteral("render"), static_cast<int>(size % 19),
                                           Pavo::Internal::ZoomOptions{size % 2 == 0, size % 3 == 0, size % 5 == 0},
                                           pictures);
    }
    replayAndSave(QStringLiteral("first.saved"), QStringLiteral("second.saved"), beeps, messages);
    if (beeps != 0 || messages != 0) {
        std::fprintf(stderr, "a saved print file did not read back: %d beeps, %zu messages\n", beeps, messages);
        std::abort();
    }
    return 0;
}
