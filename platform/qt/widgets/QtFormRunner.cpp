/*
 * Blocks in the dialog's own event loop until it closes.
 */
#include "QtFormRunner.h"

#include <QDialog>

namespace Pavo::Internal {

void QtFormRunner::runModal(QDialog& form) { form.exec(); }

} // namespace Pavo::Internal
