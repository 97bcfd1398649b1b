#include "SavedPrintFile.h"

#include <QFileInfo>

#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens `name` for writing and empties it, only if it is (or becomes) a
// regular file: a pipe or a device is refused at once instead of holding the
// user-interface thread until a reader comes. -1 on failure.
int openRegularEmptied(const QString& name)
{
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(fd, 0) != 0 || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    const int fd = openRegularEmptied(name);
    if (fd < 0)
        return Opened::CannotOpen;
    file_.setFileName(name);
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::CannotOpen;
    }
    name_ = name;
    registered_ = canonical(name);
    OpenForSaving& registry = openForSaving();
    const std::lock_guard lock(registry.mutex);
    registry.paths.insert(registered_);
    return Opened::Yes;
}

bool SavedPrintFile::stillNamed() const
{
    struct stat status {};
    if (!file_.isOpen() || ::fstat(file_.handle(), &status) != 0)
        return true;
    return status.st_nlink > 0;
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
    name_.clear();
}

} // namespace Pavo::Internal::savedprint
