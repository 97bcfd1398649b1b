#pragma once

class QDialog;

namespace Pavo::Internal {

// Shows one of the control's own forms (the about box) modally.
class FormRunner {
public:
    virtual ~FormRunner() = default;
    // Returns once the form has been closed. Never throws.
    virtual void runModal(QDialog& form) = 0;
};

} // namespace Pavo::Internal
