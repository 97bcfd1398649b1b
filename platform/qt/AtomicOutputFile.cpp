/*
 * Writes an output under a temporary name and renames it over the target once it is complete. The
 * constructor opens the directory, checks the target, creates the temporary file and gives its
 * descriptor to a QFile, through which the caller writes; commit() flushes, checks again and
 * renames. Failures travel as Error exceptions, and release() is the shared way out for the
 * destructor and for a constructor that fails midway. Both removal and rename first ask
 * temporaryIsOurs(), which needs the two descriptors still open.
 */
#include "AtomicOutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pavo::Internal {

namespace {

constexpr mode_t kNewFileMode = 0666; // less the process's umask
// Leaves out the set-user-ID, set-group-ID and sticky bits: a target of mode 04755 is replaced by
// a file of mode 0755.
constexpr mode_t kPermissionBits = 0777;
constexpr int kNameAttempts = 64;
constexpr int kRandomLetters = 8;

FileIdentity identityOf(const struct stat& status)
{
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a name that is no regular file is, for the message that refuses it.
QString kindOf(mode_t mode)
{
    // The link case can be reached only because checkTarget() asks about the name itself and does
    // not follow it.
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

QByteArray temporaryName()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = ".pavo-";
    // The bound is 36, since sizeof also counts the terminating null, which must not get into a
    // name.
    for (int i = 0; i < kRandomLetters; ++i)
        name += kLetters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kLetters - 1))];
    return name + ".part";
}

} // namespace

std::optional<FileIdentity> fileIdentityOf(const QString& path)
{
    // Any failure of stat(), not only a missing file, gives nothing.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

AtomicOutputFile::AtomicOutputFile(const QString& target, std::vector<FileIdentity> keep)
    : target_(QDir::cleanPath(QFileInfo(target).absoluteFilePath())), keep_(std::move(keep))
{
    // Works on the cleaned path, where "out/" has already become "out"; the test for a closing
    // slash below therefore looks at the target as it was passed.
    const QFileInfo info(target_);
    directory_ = info.absolutePath();
    name_ = QFile::encodeName(info.fileName());
    if (target.endsWith(QLatin1Char('/')) || name_.isEmpty())
        throw Error(QStringLiteral("%1 is a directory").arg(shown(target)).toStdString());

    directoryFd_ = ::open(QFile::encodeName(directory_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd_ < 0) {
        const int error = errno;
        if (error == ENOENT)
            throw Error(QStringLiteral("the directory %1 does not exist").arg(shown(directory_)).toStdString());
        throw Error(QStringLiteral("cannot open the directory %1: %2").arg(shown(directory_), systemReason(error))
                        .toStdString());
    }
    try {
        // Checked before anything is created, so a refused target costs no temporary file.
        const std::optional<unsigned> keptMode = checkTarget();
        for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
            temporaryName_ = temporaryName();
            // O_EXCL makes the call fail with EEXIST when the name is taken, even by a dangling
            // link, and the loop then tries another name. Any other error ends the attempts at
            // once.
            fd_ = ::openat(directoryFd_, temporaryName_.constData(),
                           O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kNewFileMode);
            if (fd_ < 0 && errno != EEXIST)
                fail(QStringLiteral("cannot write in the directory %1").arg(shown(directory_)), errno);
        }
        if (fd_ < 0)
            fail(QStringLiteral("cannot write in the directory %1").arg(shown(directory_)), EEXIST);
        // Before the first byte, so that the output is never more open than
        // the file it replaces.
        if (keptMode && ::fchmod(fd_, static_cast<mode_t>(*keptMode)) != 0)
            fail(QStringLiteral("cannot write %1").arg(shown(target_)), errno);
        // The QFile only borrows the descriptor; release() closes it. A failure here is reported
        // as EBADF, a fixed choice rather than a value read from errno.
        if (!file_.open(fd_, QIODevice::ReadWrite, QFileDevice::DontCloseHandle))
            fail(QStringLiteral("cannot write %1").arg(shown(target_)), EBADF);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup has
        // to happen here.
        release();
        throw;
    }
}

AtomicOutputFile::~AtomicOutputFile()
{
    release();
}

void AtomicOutputFile::release()
{
    // Must come before the descriptors are closed: the removal compares the open file with the
    // name and unlinks it relative to the open directory.
    if (!committed_)
        removeTemporary();
    // Closing the QFile may still write buffered bytes, so it precedes closing the descriptor
    // underneath.
    file_.close();
    if (fd_ >= 0)
        ::close(fd_);
    if (directoryFd_ >= 0)
        ::close(directoryFd_);
    fd_ = -1;
    directoryFd_ = -1;
}

void AtomicOutputFile::fail(const QString& what, int error) const
{
    throw Error((what + QStringLiteral(": ") + systemReason(error)).toStdString());
}

std::optional<unsigned> AtomicOutputFile::checkTarget() const
{
    struct stat status {};
    if (::fstatat(directoryFd_, name_.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // Only a missing name counts as free. Other errors, such as a denied search of the
        // directory, stop the output.
        if (errno == ENOENT)
            return std::nullopt;
        fail(QStringLiteral("cannot write %1").arg(shown(target_)), errno);
    }
    if (!S_ISREG(status.st_mode))
        throw Error(QStringLiteral("%1 is %2, not a regular file: it is left as it is")
                        .arg(shown(target_), kindOf(status.st_mode))
                        .toStdString());
    // Compares identities, not paths: if "a" is kept and the target "b" is a hard link to it, both
    // have the same device and inode and "b" is refused.
    if (std::find(keep_.begin(), keep_.end(), identityOf(status)) != keep_.end())
        throw Error(QStringLiteral("%1 is a file that is being read: it cannot be the output")
                        .arg(shown(target_))
                        .toStdString());
    return static_cast<unsigned>(status.st_mode & kPermissionBits);
}

bool AtomicOutputFile::temporaryIsOurs() const
{
    // Compares the file behind the descriptor with the file now at the temporary name. If either
    // cannot be examined the answer is no, so nothing is removed or renamed on a guess.
    struct stat named {};
    struct stat ours {};
    return fd_ >= 0 && ::fstat(fd_, &ours) == 0 &&
           ::fstatat(directoryFd_, temporaryName_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           identityOf(named) == identityOf(ours);
}

void AtomicOutputFile::removeTemporary()
{
    // Only our own file: whatever someone put in its place is theirs.
    if (temporaryIsOurs())
        ::unlinkat(directoryFd_, temporaryName_.constData(), 0);
}

void AtomicOutputFile::commit()
{
    if (committed_)
        throw Error(QStringLiteral("%1 is already written").arg(shown(target_)).toStdString());
    try {
        // A successful flush is not enough: an error the file still reports also stops the commit.
        if (!file_.flush() || file_.error() != QFileDevice::NoError)
            throw Error(QStringLiteral("cannot write %1: %2").arg(shown(target_), file_.errorString()).toStdString());
        if (!temporaryIsOurs())
            throw Error(QStringLiteral("cannot write %1: its temporary file in %2 was replaced by someone else")
                            .arg(shown(target_), shown(directory_))
                            .toStdString());
        // Again, right before the rename: the name may have changed hands
        // while the document was drawn.
        checkTarget();
        if (::renameat(directoryFd_, temporaryName_.constData(), directoryFd_, name_.constData()) != 0)
            fail(QStringLiteral("cannot write %1").arg(shown(target_)), errno);
    } catch (...) {
        // The destructor will try the removal again, but then finds no file of ours at the name
        // and does nothing.
        removeTemporary();
        throw;
    }
    // Set only after the rename has succeeded; from here on release() just closes, and a second
    // commit() throws.
    committed_ = true;
}

} // namespace Pavo::Internal
