#pragma once

#include "../../platform/PropertyBag.h"

#include <PavoPP1LTR/PavoPP1LTR.h>
#include <PavoPP1LTR/pavopp1ltr_export.h>

#include <memory>

namespace Pavo::Internal {

// A control on the real platform hosted by the caller's container: its
// property bag, its design mode and its ambient font. Exported from the
// shared library for the library's own Qt Designer plugin; not installed.
PAVOPP1LTR_EXPORT std::unique_ptr<PavoPP1LTR> makeControlInContainer(std::unique_ptr<PropertyBag> container,
                                                                     QWidget* parent);

} // namespace Pavo::Internal
