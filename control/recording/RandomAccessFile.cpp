/*
 * Wraps one POSIX file descriptor for reading and writing at given offsets, with an exclusive lock
 * and a stored reason for the last failure. One of the opening methods has to succeed before the
 * others are of use; each open closes the file held before. Calls that fail keep errno in error_,
 * which errorText puts into words.
 */
#include "RandomAccessFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pavo::Internal {

namespace {

constexpr mode_t kNewFileMode = 0666;   // less the process's umask
// The reason kept for a name that is there but is no regular file.
constexpr int kNotARegularFile = -1;

} // namespace

bool RandomAccessFile::failed()
{
    // Has to run before any other system call can change errno. It returns false so that callers
    // can fail in one statement.
    error_ = errno;
    return false;
}

bool RandomAccessFile::createNew(const QString& path)
{
    close();
    path_ = path;
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL refuses a name that already exists, even a symbolic link, with EEXIST. A umask of 022
    // turns the mode 0666 into 0644.
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    return fd_ >= 0 || failed();
}

bool RandomAccessFile::replaceWithNew(const QString& path)
{
    constexpr int kAttempts = 8;
    const QByteArray name = QFile::encodeName(path);
    // Another process may create the name between the unlink and the open. Only that case, EEXIST,
    // is tried again, eight times at most; any other error ends the loop at once.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (::unlink(name.constData()) != 0 && errno != ENOENT) {
            path_ = path;
            return failed();
        }
        if (createNew(path))
            return true;
        if (error_ != EEXIST)
            return false;
    }
    return false;
}

bool RandomAccessFile::openOrCreate(const QString& path)
{
    return openRegular(path, O_RDWR | O_CREAT);
}

bool RandomAccessFile::openToRead(const QString& path)
{
    return openRegular(path, O_RDONLY);
}

bool RandomAccessFile::openRegular(const QString& path, int access)
{
    close();
    path_ = path;
    const QByteArray name = QFile::encodeName(path);
    // Not blocking, so that a pipe of this name cannot hold the open until a
    // writer comes; the type check below refuses it at once.
    fd_ = ::open(name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, kNewFileMode);
    if (fd_ < 0)
        return failed();
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        // The reason is saved before close, which may change errno.
        failed();
        close();
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        close();
        error_ = kNotARegularFile;
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

void RandomAccessFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Marks the object as closed, so that a second close does not hit a descriptor number reused
    // elsewhere.
    fd_ = -1;
}

bool RandomAccessFile::tryLock()
{
    // LOCK_NB makes a lock held elsewhere an immediate failure instead of a wait; only an
    // interrupting signal leads to another try.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return failed();
    }
    return true;
}

std::ptrdiff_t RandomAccessFile::readAt(std::int64_t offset, unsigned char* into, std::size_t length)
{
    std::size_t got = 0;
    while (got < length) {
        const ssize_t r = ::pread(fd_, into + got, length - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
        // The end of the file is no error: asking for 263 bytes with 100 left returns 100, so
        // callers have to compare the count.
        if (r == 0)
            break;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            failed();
            return -1;
        }
        got += static_cast<std::size_t>(r);
    }
    return static_cast<std::ptrdiff_t>(got);
}

bool RandomAccessFile::writeAt(std::int64_t offset, const unsigned char* from, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t w = ::pwrite(fd_, from + done, length - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            // Bytes written by earlier rounds stay in the file when a later one fails.
            return failed();
        }
        // A write that took part of the bytes is tried again for the rest,
        // so that a failure reports the system's reason for it.
        done += static_cast<std::size_t>(w);
    }
    return true;
}

std::int64_t RandomAccessFile::size()
{
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        failed();
        return -1;
    }
    return static_cast<std::int64_t>(status.st_size);
}

bool RandomAccessFile::resize(std::int64_t length)
{
    // A greater length extends the file with zero bytes, a smaller one cuts off its end.
    while (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        if (errno != EINTR)
            return failed();
    }
    return true;
}

bool RandomAccessFile::stillNamed()
{
    struct stat status {};
    // When the state cannot be read, the file counts as still named.
    if (::fstat(fd_, &status) != 0)
        return true;
    // Counts the links of the open file without looking at path_, so a renamed file still counts
    // as named.
    return status.st_nlink > 0;
}

QString RandomAccessFile::errorText() const
{
    // Tested first because this value is no errno that strerror could explain.
    if (error_ == kNotARegularFile)
        return QStringLiteral("it is not a regular file");
    if (error_ == ELOOP)
        return QStringLiteral("it is a symbolic link");
    return QString::fromLocal8Bit(std::strerror(error_));
}

} // namespace Pavo::Internal
