#pragma once

#include "../../FormRunner.h"

namespace Pavo::Internal {

// A form shown with QDialog::exec: modal for the whole application.
class QtFormRunner final : public FormRunner {
public:
    void runModal(QDialog& form) override;
};

} // namespace Pavo::Internal
