#pragma once

#include <QString>

namespace Pavo::Internal {

// The texts of the control's message table that printing shows (indexes 0,
// 1 and 3 of txtMessageType), as they stand until the host replaces them.
// Lines are separated by "\r\n".
struct PrintMessages {
    QString copiesBelowOne = QStringLiteral("Please write number of copies 1 or higher");
    QString copiesConfirm = QStringLiteral("Is the number of copies OK?");
    QString printerProblem = QStringLiteral(
        "Printer problem!\r\nPlease check if a printer is connected to the computer\r\nand that it is online");
};

} // namespace Pavo::Internal
