#pragma once

#include "../../ColourPicker.h"

namespace Pavo::Internal {

// QColorDialog, opened on the colour given.
class QtColourPicker final : public ColourPicker {
public:
    std::optional<int32_t> pick(int32_t initial) override;
};

} // namespace Pavo::Internal
