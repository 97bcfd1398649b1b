#pragma once

// Where the program's files live. Its data files, its picture and its help
// are read from the program's folder (the build puts them beside the
// executable) or, installed, from share/PavoPP1_LTR. An installed program's
// folder is read-only, so the saved profit and loss print goes to the
// program's folder only when that is writable, and to the user's data folder
// otherwise; saving and reading it back follow the same rule. The job files
// stay in the current directory, where the control keeps them.

#include <QString>

namespace DemoPaths {

// The file of this name beside the program, else the installed one; when
// neither exists, the one beside the program (so a message names it).
QString dataFile(const QString& name);

// The saved profit and loss print, "flProfitandLoss.saved".
QString savedProfitAndLoss();

inline const QString kStatementFile = QStringLiteral("Statement_ENG.bln");
inline const QString kTrialBalanceFile = QStringLiteral("TrialBalance_ENG.bln");
inline const QString kPicture = QStringLiteral("pavosh14.gif");
inline const QString kHelpFile = QStringLiteral("pavopp.html");

} // namespace DemoPaths
