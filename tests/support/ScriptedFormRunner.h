#pragma once

#include "../../platform/FormRunner.h"

#include <QDialog>
#include <QPointer>

#include <functional>

namespace Pavo::Internal::test {

// Shows a form without a modal loop: the form is shown, `whileShown` acts
// on it as a person would (clicks, reads, closes), and the call returns,
// closing the form if it is still open. No test waits on a window.
class ScriptedFormRunner final : public FormRunner {
public:
    std::function<void(QDialog&)> whileShown;
    int runs = 0;

    void runModal(QDialog& form) override
    {
        ++runs;
        // The test may delete the form's owner, and the form with it.
        const QPointer<QDialog> shown = &form;
        form.show();
        if (whileShown)
            whileShown(form);
        if (shown && shown->isVisible())
            shown->reject();
    }
};

} // namespace Pavo::Internal::test
