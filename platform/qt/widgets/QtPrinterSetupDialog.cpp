#include "QtPrinterSetupDialog.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace Pavo::Internal {

bool QtPrinterSetupDialog::show(const QString& printer)
{
    try {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        if (info.isNull())
            return false;
        QPrinter device(info, QPrinter::HighResolution);
        QPageSetupDialog dialog(&device);
        return dialog.exec() == QDialog::Accepted;
    } catch (...) {
        return false;
    }
}

} // namespace Pavo::Internal
