#pragma once

#include "InspectFields.h"

#include "../../control/recording/PrintItemRecord.h"

namespace Pavo::Internal::inspect {

// The 24 fields of an item record by name, in file order, then
// "DecodedItemText": the record's text field read by its Kind (the text of a
// text item, or the packed parameters of the other kinds). A packed number
// that does not fit its member is reported as undecodable; the rest of the
// record is still shown.
Fields itemRecordFields(const PrintItemRecord& record);

} // namespace Pavo::Internal::inspect
