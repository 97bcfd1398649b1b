// The about box: About.

#include "ControlImpl.h"

#include "../about/AboutForm.h"

void PavoPP1LTR::About()
{
    const Impl& c = *d;
    // A freshly loaded form each time, let go when it closes.
    Pavo::Internal::about::AboutForm form(*c.services->screen, *c.messageRoutine, *c.services->systemShell, this);
    c.services->forms->runModal(form);
}
