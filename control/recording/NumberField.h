#pragma once

#include <string>
#include <string_view>

namespace Pavo::Internal {

// A text cut to its first `width` characters when longer, or right-justified
// with leading spaces when shorter.
std::string fitText(std::string_view text, std::size_t width);

// The shortest decimal text that reads back to the same float: a point as
// decimal separator, no leading blank ("1000", "0.5", "-3.25", "1e+05").
std::string numberText(float value);

// A number field of a record: numberText fitted to `width` (10 or 5).
std::string numberField(float value, std::size_t width);

// The decimal value of a field: leading spaces are skipped and the number is
// read as far as it goes; a field with no number reads as 0.
double readNumberField(std::string_view field);

} // namespace Pavo::Internal
