#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace Pavo::Internal::savedprint {

// The saved print file one control writes when it is torn down: created
// (emptied) when the host names it, held open until then, and closed by the
// control that opened it only.
//
// The files open for saving are known to the whole process, so that naming
// a file that another control is saving to (or a job file of this control)
// is refused instead of emptying it.
class SavedPrintFile {
public:
    enum class Opened { Yes, AlreadyOpen, CannotOpen };

    SavedPrintFile() = default;
    SavedPrintFile(const SavedPrintFile&) = delete;
    SavedPrintFile& operator=(const SavedPrintFile&) = delete;
    ~SavedPrintFile() { close(); }

    // Creates or empties `name` for writing. `alsoOpen` are further paths
    // this control holds open (its job files); a name that resolves to one
    // of them, or to a file open for saving anywhere in the process, is
    // AlreadyOpen and left untouched.
    Opened open(const QString& name, const QStringList& alsoOpen);
    void close();

    bool isOpen() const { return file_.isOpen(); }
    QFile& file() { return file_; }
    // The name the host gave, for messages.
    const QString& name() const { return name_; }
    // False once the open file has lost its name (it, or its directory, was
    // removed): what is written then is lost when it closes.
    bool stillNamed() const;

    // True while some control of the process holds `path` open for saving.
    static bool isOpenForSaving(const QString& path);

private:
    QFile file_;
    QString name_;
    QString registered_;
};

} // namespace Pavo::Internal::savedprint
