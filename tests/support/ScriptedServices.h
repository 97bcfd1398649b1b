#pragma once

#include "FixedPrinters.h"
#include "ScriptedFormRunner.h"
#include "ScriptedMessages.h"
#include "ScriptedSystemShell.h"

#include "../../control/shell/ControlServices.h"

#include <memory>

namespace Pavo::Internal::test {

// The services a test's control is made on: scripted message boxes, a
// container in memory, a fixed screen (pixels at 96 DPI), no printer, an
// online computer whose links open nothing and forms shown without a modal
// loop; everything else is the real platform's unless the test sets it
// before makeControl. The pointers stay valid while the control made on
// `services` lives.
struct ScriptedServices {
    std::unique_ptr<ControlServices> services = std::make_unique<ControlServices>();
    ScriptedMessages* messages = nullptr;
    InMemoryPropertyBag* container = nullptr;
    ScriptedSystemShell* systemShell = nullptr;
    ScriptedFormRunner* forms = nullptr;
};

inline ScriptedServices scriptedServices(float screenWidthPixels = 640, float screenHeightPixels = 480)
{
    ScriptedServices made;
    auto scripted = std::make_unique<ScriptedMessages>();
    made.messages = scripted.get();
    made.services->messages = std::move(scripted);
    auto bag = std::make_unique<InMemoryPropertyBag>();
    made.container = bag.get();
    made.services->container = std::move(bag);
    made.services->screen = std::make_unique<FixedScreen>(screenWidthPixels, screenHeightPixels);
    made.services->printers = std::make_unique<FixedPrinters>();
    auto shell = std::make_unique<ScriptedSystemShell>();
    made.systemShell = shell.get();
    made.services->systemShell = std::move(shell);
    auto forms = std::make_unique<ScriptedFormRunner>();
    made.forms = forms.get();
    made.services->forms = std::move(forms);
    return made;
}

} // namespace Pavo::Internal::test
