#pragma once


#include <QString>

#include <cstddef>
#include <cstdint>

namespace Pavo::Internal {

// One job file opened for random access through the system's own calls, for
// what Qt's file class does not give: a record read or written with one
// positioned call (no seek before it, no position to keep), creation that
// never follows a symbolic link nor reuses a file someone else made, an
// exclusive lock between jobs, and the system's own reason for a failure.
//
// Every call that fails returns false (or -1) and keeps the reason, errno,
// for errorText(); none throws. Sizes and offsets in bytes.
class RandomAccessFile {
public:
    RandomAccessFile() = default;
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;
    ~RandomAccessFile() { close(); }

    // Creates `path` as a new, empty regular file; fails when anything of
    // that name exists already (a file, a link, a pipe).
    bool createNew(const QString& path);
    // Removes whatever has the name `path` (a link itself, not what it
    // points to) and creates it anew as by createNew; tried again when
    // something of that name comes back in between.
    bool replaceWithNew(const QString& path);
    // Opens `path`, creating it when absent. Refuses, without writing or
    // waiting, a symbolic link and anything that is not a regular file.
    bool openOrCreate(const QString& path);
    // Opens the regular file `path` for reading only; refuses, without
    // waiting, a symbolic link and anything that is not a regular file.
    bool openToRead(const QString& path);
    void close();

    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }

    // Takes the exclusive lock of this open file without waiting; false
    // while another open of the file (in this process or another) holds it.
    // The lock goes with close().
    bool tryLock();

    // Up to `length` bytes at `offset`, fewer at the end of the file; -1 on
    // failure.
    std::ptrdiff_t readAt(std::int64_t offset, unsigned char* into, std::size_t length);
    // All `length` bytes at `offset`, or false.
    bool writeAt(std::int64_t offset, const unsigned char* from, std::size_t length);
    std::int64_t size();
    bool resize(std::int64_t length);
    // False once the file has no name left in the file system (it, or its
    // directory, was removed); true when that cannot be told.
    bool stillNamed();

    // The reason of the last failure, in the system's words.
    QString errorText() const;
    int error() const { return error_; }

private:
    bool failed();
    // Opens `path` with `access` (open's flags), as openOrCreate describes.
    bool openRegular(const QString& path, int access);

    int fd_ = -1;
    int error_ = 0;
    QString path_;
};

} // namespace Pavo::Internal
