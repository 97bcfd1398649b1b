#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace Pavo::Internal {

// Text in the job files is Windows-1252, one byte per character. This is the
// one place that converts.

// Each character becomes one byte; a character Windows-1252 cannot hold
// becomes "?".
std::string toWindows1252(QStringView text);
// The same into `field`, cut or filled out with spaces to exactly `width`
// bytes; the field keeps its buffer.
void toWindows1252Field(QStringView text, std::size_t width, std::string& field);
// The same into the `width` bytes at `out`.
void toWindows1252Into(QStringView text, std::size_t width, char* out);
QString fromWindows1252(std::string_view bytes);

// The text cut or filled out with spaces to exactly `width` bytes.
std::string fixedField(std::string_view bytes, std::size_t width);
// A field's content without the spaces that lead or fill it.
std::string trimmedField(std::string_view bytes);
// A field without the spaces that fill it out (leading spaces stay).
std::string_view withoutPadding(std::string_view bytes);

} // namespace Pavo::Internal
