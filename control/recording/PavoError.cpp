// The control's error type is defined here, in the lowest layer that raises
// it, so that every layer above can throw and catch it.

#include <PavoPP1LTR/PavoError.h>

PavoError::PavoError(int number, const QString& message) : std::runtime_error(message.toStdString()), number_(number)
{
}

// Out of line, so that the type's identity lives in the library once.
PavoError::~PavoError() = default;
