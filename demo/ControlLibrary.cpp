/*
 * Looks through the folders for the control library, keeps the first one that loads and has the
 * factory function, and makes controls with it. The constructor either sets library_ and factory_
 * together or fills error_; path and createControl then depend on the first two.
 */
#include "ControlLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

constexpr const char* kFactory = "pavoCreateControl";

} // namespace

QStringList ControlLibrary::searchFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders{program.absolutePath()};
    // The installed layout: bin/ beside the library folder the build was
    // configured with (lib, or lib/<architecture> on Debian), then plain lib.
    for (const QString& relative : {QStringLiteral(PAVO_DEMO_INSTALLED_LIBRARY_DIR), QStringLiteral("../lib")}) {
        // Cleaned so that equal folders compare equal: from /opt/x/bin, ../lib becomes /opt/x/lib,
        // which is listed once when the configured folder is the same.
        const QString folder = QDir::cleanPath(program.absoluteFilePath(relative));
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

QStringList ControlLibrary::fileNames()
{
    return {QStringLiteral(PAVO_DEMO_LIBRARY_SONAME), QStringLiteral("libPavoPP1LTR.so")};
}

ControlLibrary::ControlLibrary(const QStringList& folders)
{
    QStringList tried;
    for (const QString& folder : folders) {
        for (const QString& name : fileNames()) {
            const QString candidate = QDir(folder).filePath(name);
            // Absent files are passed over silently; only those found but unusable are listed in
            // the second part of the message.
            if (!QFileInfo::exists(candidate))
                continue;
            auto library = std::make_unique<QLibrary>(candidate);
            if (!library->load()) {
                // Both values go into one arg call, so a %2 inside the path is not taken for a
                // placeholder.
                tried.append(QStringLiteral("%1 (%2)").arg(candidate, library->errorString()));
                continue;
            }
            const auto factory = reinterpret_cast<Factory>(library->resolve(kFactory));
            if (!factory) {
                tried.append(QStringLiteral("%1 (no function %2 in it: not the control library)")
                                 .arg(candidate, QString::fromLatin1(kFactory)));
                // Destroying a QLibrary does not unload the file, so this is done explicitly
                // before the next candidate is tried.
                library->unload();
                continue;
            }
            library_ = std::move(library);
            factory_ = factory;
            return;
        }
    }
    error_ = QStringLiteral("PavoPP1_LTR cannot load the control library PavoPP1LTR.\n"
                            "It looked for %1 in:\n  %2")
                 .arg(fileNames().join(QStringLiteral(" or ")), folders.join(QStringLiteral("\n  ")));
    if (!tried.isEmpty())
        error_ += QStringLiteral("\nFound but not usable:\n  ") + tried.join(QStringLiteral("\n  "));
}

QString ControlLibrary::path() const
{
    return library_ ? library_->fileName() : QString();
}

QWidget* ControlLibrary::createControl(QWidget* parent) const
{
    if (!factory_)
        return nullptr;
    QWidget* control = factory_(parent);
    // A library of this name whose factory makes something else.
    if (control && control->metaObject()->indexOfMethod("StartPavoPrintPreview()") < 0) {
        // Deletes the object on return, which also takes it out of its parent's children, so the
        // caller gets nothing and parent keeps no stray widget.
        const std::unique_ptr<QWidget> wrong(control);
        return nullptr;
    }
    return control;
}
