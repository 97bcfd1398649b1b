#include "SavedPrintFile.h"

#include <QFileInfo>

#include <mutex>
#include <set>

namespace Pavo::Internal::savedprint {

namespace {

// Canonical paths of the files held open for saving, by every control.
struct OpenForSaving {
    std::mutex mutex;
    std::set<QString> paths;
};

OpenForSaving& openForSaving()
{
    static OpenForSaving registry;
    return registry;
}

// A file that exists, by the path it really has; empty for one that does not
// (it cannot be open then).
QString canonical(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

} // namespace

bool SavedPrintFile::isOpenForSaving(const QString& path)
{
    const QString key = canonical(path);
    if (key.isEmpty())
        return false;
    OpenForSaving& registry = openForSaving();
    const std::lock_guard lock(registry.mutex);
    return registry.paths.count(key) != 0;
}

SavedPrintFile::Opened SavedPrintFile::open(const QString& name, const QStringList& alsoOpen)
{
    close();
    const QString key = canonical(name);
    if (!key.isEmpty()) {
        if (isOpenForSaving(name))
            return Opened::AlreadyOpen;
        for (const QString& other : alsoOpen) {
            if (canonical(other) == key)
                return Opened::AlreadyOpen;
        }
    }
    file_.setFileName(name);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Opened::CannotOpen;
    registered_ = canonical(name);
    OpenForSaving& registry = openForSaving();
    const std::lock_guard lock(registry.mutex);
    registry.paths.insert(registered_);
    return Opened::Yes;
}

void SavedPrintFile::close()
{
    if (!registered_.isEmpty()) {
        OpenForSaving& registry = openForSaving();
        const std::lock_guard lock(registry.mutex);
        registry.paths.erase(registered_);
        registered_.clear();
    }
    file_.close();
}

} // namespace Pavo::Internal::savedprint
