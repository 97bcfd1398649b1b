#include <PavoPP1LTR/PavoError.h>

PavoError::PavoError(int number, const QString& message) : std::runtime_error(message.toStdString()), number_(number)
{
}
