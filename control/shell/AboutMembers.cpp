// The about box: About.

#include "ControlImpl.h"

#include "../about/AboutForm.h"

#include <QPointer>

void PavoPP1LTR::About()
{
    const Impl& c = *d;
    // A freshly loaded form each time, owned by the control as its child,
    // so that a host deleting the control while the box is shown takes the
    // box with it; the guard then sees it gone.
    const QPointer<Pavo::Internal::about::AboutForm> form =
        new Pavo::Internal::about::AboutForm(*c.services->screen, *c.messageRoutine, *c.services->systemShell, this);
    c.services->forms->runModal(*form);
    delete form.data();
}
