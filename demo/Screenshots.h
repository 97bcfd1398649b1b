#pragma once

// Pictures of the program's windows, written as PNG files without waiting
// for a person.

#include <QString>

class DemoProgram;
class UnattendedDialogs;

namespace Screenshots {

// The main form as it opens.
bool mainForm(DemoProgram& program, const QString& file);
// Sample N run as "Show me" runs it: the preview host window once the first
// page is shown (or the last, after pressing Last); the host is unloaded
// afterwards, so that a saved print is written.
bool sample(DemoProgram& program, int index, bool centerAllPages, bool lastPage, const QString& file);
// The about box, written while it is shown and then closed.
bool aboutBox(DemoProgram& program, UnattendedDialogs& dialogs, const QString& file);
// The help window as F1 opens it in the preview of the trial balance.
bool helpWindow(DemoProgram& program, const QString& file);
// All of them into a folder.
bool all(DemoProgram& program, UnattendedDialogs& dialogs, const QString& folder);

} // namespace Screenshots
