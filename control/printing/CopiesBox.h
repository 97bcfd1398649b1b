#pragma once

#include <QString>

#include <cstdint>

namespace Pavo::Internal {

class MessageService;
struct PrintMessages;

// The copies box of the print settings: its entries, the check made when it
// loses the focus, and the number of copies it holds.
namespace copies {

inline constexpr int kListedCopies = 21;          // the list offers "1" to "21"
inline constexpr double kConfirmAbove = 99;       // more copies are asked about
inline constexpr int16_t kMaxCopies = 32767;      // copies are a 16-bit count

// The number a text starts with: optional blanks, a sign, digits with at
// most one point ("12abc" is 12, "99.5" is 99.5); 0 when it starts with none.
double leadingNumber(const QString& text);

// Checks the box's text and returns what the box holds afterwards. Below 1:
// a beep, the below-one message, and "1". Then above 99: a beep and the
// confirmation (Yes/No); No gives "1". A number confirmed that a 16-bit count
// cannot hold is told and becomes "32767".
QString checked(const QString& text, MessageService& messages, const PrintMessages& texts);

// The copies a checked text prints: its number rounded to a whole one (ties
// to even), within 1..32767.
int16_t fromText(const QString& text);

} // namespace copies
} // namespace Pavo::Internal
