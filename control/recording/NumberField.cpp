/*
 * Turns floats into fixed-width decimal text and back without regard to locale. On the way out
 * numberText makes the digits and fitText pads or cuts them; on the way in readNumberField accepts
 * what that produced and answers with a number for every input.
 */
#include "NumberField.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Pavo::Internal {

std::string fitText(std::string_view text, std::size_t width)
{
    if (text.size() >= width)
        return std::string(text.substr(0, width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string numberText(float value)
{
    // The shortest form of any float is far below 64 characters, so the conversion cannot run out
    // of room.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string numberField(float value, std::size_t width)
{
    return fitText(numberText(value), width);
}

double readNumberField(std::string_view field)
{
    std::size_t start = 0;
    while (start < field.size() && field[start] == ' ')
        ++start;
    std::string_view rest = field.substr(start);
    bool negative = false;
    // std::from_chars takes no leading plus, so the sign is removed here and applied at the end.
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // An out-of-range result leaves value untouched, so it is set here: "1e-999" gives 0, "1e999"
    // gives HUGE_VAL.
    if (result.ec == std::errc::result_out_of_range) {
        // Only an exponent takes a field out of range: a negative one underflows.
        const std::string_view parsed(rest.data(), static_cast<std::size_t>(result.ptr - rest.data()));
        const auto e = parsed.find_first_of("eE");
        value = e != std::string_view::npos && e + 1 < parsed.size() && parsed[e + 1] == '-' ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc())
        return 0;
    if (!std::isfinite(value) && result.ec == std::errc())
        return 0; // "inf" and "nan" are no numbers in a field
    return negative ? -value : value;
}

} // namespace Pavo::Internal
