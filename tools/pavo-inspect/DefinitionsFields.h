#pragma once

#include "InspectFields.h"

#include "../../control/recording/DefinitionsRecord.h"

namespace Pavo::Internal::inspect {

// The six fields of the definitions record by name, in file order; the
// arrays as lists of their elements.
Fields definitionsFields(const DefinitionsRecord& record);

} // namespace Pavo::Internal::inspect
