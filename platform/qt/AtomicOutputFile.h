#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Pavo::Internal {

// Which file a name stands for: its device and inode, so that two names of
// one file (a hard link, "./a" and "a") compare equal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file `path` names, following symbolic links; nothing when there is none.
std::optional<FileIdentity> fileIdentityOf(const QString& path);

// An output file that cannot be made to write anywhere else. It is written
// under a short temporary name in the target's directory (".pavo-XXXXXXXX.part",
// so that a target name of any legal length fits), always through the one
// descriptor that created it, and takes the target's place only when commit()
// is called; until then an earlier file of that name stays as it was, and an
// output never committed leaves nothing behind.
//
// The directory is opened once and every later step is taken in it, so that
// a directory renamed or replaced meanwhile cannot move the output. A link
// planted at the temporary name is never followed: the output was never
// written through that name, and commit() refuses to put it in place.
//
// The target: a new file gets the mode a new file has (0666 less the umask);
// an existing regular file keeps its permission bits. Anything else of that
// name (a symbolic link, a device, a pipe, a socket, a directory) is refused
// and left alone: replacing a link would break it, writing in place would lose
// the "complete or nothing" rule, and a pipe with no reader would hold the
// writer forever.
class AtomicOutputFile {
public:
    // A target that cannot be written; the message names it and gives the
    // system's reason.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A relative `target` is taken from the current directory now. A target
    // that is one of `keep` (files the caller reads, say) is refused. Throws
    // Error.
    explicit AtomicOutputFile(const QString& target, std::vector<FileIdentity> keep = {});
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // The absolute path of the target.
    const QString& target() const { return target_; }
    // The output, open for reading and writing.
    QFile& device() { return file_; }
    // Writes out what is buffered and puts the file in the target's place.
    // Throws Error with the system's reason (a full disk, a file too large)
    // and then leaves nothing behind.
    void commit();

private:
    [[noreturn]] void fail(const QString& what, int error) const;
    // Refuses a target that exists and is no regular file, or is kept.
    // Returns its permission bits when it is a regular file.
    std::optional<unsigned> checkTarget() const;
    bool temporaryIsOurs() const;
    void removeTemporary();
    // Removes the output unless committed and closes what is open.
    void release();

    QString target_;
    QString directory_;
    QByteArray name_;
    QByteArray temporaryName_;
    std::vector<FileIdentity> keep_;
    int directoryFd_ = -1;
    int fd_ = -1;
    QFile file_;
    bool committed_ = false;
};

} // namespace Pavo::Internal
