// An output file written beside its target and put in place when complete:
// nothing planted in its directory, at any moment, can make it write
// anywhere else; a target that is not a regular file is refused and left as
// it is; the mode is a new file's or the replaced file's; any legal name fits.

#include "../../platform/qt/AtomicOutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Pavo::Internal::test {
namespace {

// Gives the marker "(unreadable)" when the file can't be opened, so a missing file fails a
// comparison instead of passing for an empty one. Opening follows links: for a link this is the
// content of what it points to.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Truncates a file that is already there. The ASSERT returns from this helper only, so the calling
// test runs on after a failed open.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Uses lstat, so a symbolic link is described itself and not the file it points to. A path that
// can't be examined gives 0, which matches no file type.
mode_t linkStatMode(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// Restores the process's umask when it goes.
class UmaskFor {
public:
    // umask() sets the new mask and returns the old one, so a single call both applies and saves.
    // The mask belongs to the whole process, hence the restore in the destructor.
    explicit UmaskFor(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskFor() { ::umask(previous_); }
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;

private:
    mode_t previous_;
};

class AtomicOutput : public ::testing::Test {
protected:
    // The victim lives in a second temporary directory, so listings of dir show only what the test
    // and the output put there.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(outside.isValid());
        victim = outside.filePath(QStringLiteral("victim"));
        writeFile(victim, "the user's own file");
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Every name in the directory, hidden ones and links included.
    QStringList namesIn(const QString& directory) const
    {
        // System is needed for pipes, device nodes and links whose destination is gone; without it
        // a leftover of that kind would go unseen.
        return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
    }

    // The temporary file the output is being written under.
    QString temporaryOf() const
    {
        // Gives a path only when exactly one name matches; none and several both give an empty
        // string. A leftover from an earlier case would therefore hide the current temporary file.
        const QStringList parts = QDir(dir.path()).entryList({QStringLiteral(".pavo-*.part")},
                                                             QDir::Files | QDir::Hidden | QDir::System);
        return parts.size() == 1 ? path(parts.front()) : QString();
    }

    QTemporaryDir dir;
    QTemporaryDir outside;
    QString victim;
};

TEST_F(AtomicOutput, TheOutputAppearsOnlyWhenCommittedAndAnAbandonedOneLeavesNothing)
{
    const QString target = path(QStringLiteral("out.pdf"));
    writeFile(target, "earlier");
    {
        // Leaves its scope without commit(), which is how an output is abandoned.
        AtomicOutputFile file(target);
        file.device().write("half");
        EXPECT_EQ(contentOf(target), QByteArray("earlier"));
    }
    EXPECT_EQ(contentOf(target), QByteArray("earlier"));
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("out.pdf")});

    AtomicOutputFile file(target);
    file.device().write("complete");
    file.commit();
    EXPECT_EQ(contentOf(target), QByteArray("complete"));
    // Checked while the committed object is still alive: the temporary name must be gone after
    // commit(), not just after destruction.
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("out.pdf")});
}

// A link planted at any moment, where the output is written or where it is
// to go, never has a byte written through it; the output is then refused
// rather than reported as written.
TEST_F(AtomicOutput, ALinkPlantedAtAnyMomentCannotRedirectTheOutput)
{
    struct Case {
        const char* moment;
        std::function<void(const QString& temporary, const QString& target)> plant;
    };
    // Makes a link named "at" that points to "to". Whatever holds the name is removed first,
    // because QFile::link does not replace an existing file.
    const auto linkTo = [](const QString& to, const QString& at) {
        QFile::remove(at);
        ASSERT_TRUE(QFile::link(to, at));
    };
    const std::vector<Case> cases = {
        {"the temporary file replaced by a link before the first byte",
         [&](const QString& temporary, const QString&) { linkTo(victim, temporary); }},
        {"a link at the target's name", [&](const QString&, const QString& target) { linkTo(victim, target); }},
        {"both", [&](const QString& temporary, const QString& target) {
             linkTo(victim, temporary);
             linkTo(victim, target);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        const QString target = path(QStringLiteral("report.pdf"));
        // The output has to start with no target: a link already there would be refused by the
        // constructor, before the moment being tested.
        QFile::remove(target);
        {
            AtomicOutputFile file(target);
            const QString temporary = temporaryOf();
            ASSERT_FALSE(temporary.isEmpty());
            // Planted after construction and before the first write, so the constructor's look at
            // the target is already past and the refusal has to come from commit().
            c.plant(temporary, target);
            file.device().write("the document, which must not reach the victim");
            EXPECT_THROW(file.commit(), AtomicOutputFile::Error);
        }
        EXPECT_EQ(contentOf(victim), QByteArray("the user's own file"));
        // Removing a link removes the link, not the victim. Names left here would give the next
        // case a second match in temporaryOf() or a target that already exists.
        for (const QString& name : namesIn(dir.path()))
            QFile::remove(path(name));
    }
}

TEST_F(AtomicOutput, TheOutputStaysInTheDirectoryItWasMadeInWhenTheDirectoryIsSwappedForALink)
{
    const QString jobs = path(QStringLiteral("jobs"));
    ASSERT_TRUE(QDir().mkpath(jobs));
    AtomicOutputFile file(jobs + QStringLiteral("/out.pdf"));
    // The directory moves away and a link to another one takes its name.
    ASSERT_TRUE(QDir().rename(jobs, path(QStringLiteral("moved"))));
    // From here the path given to the constructor leads into "outside". An output that resolved it
    // again at commit would land beside the victim.
    ASSERT_TRUE(QFile::link(outside.path(), jobs));
    file.device().write("complete");
    file.commit();
    EXPECT_EQ(contentOf(path(QStringLiteral("moved/out.pdf"))), QByteArray("complete"));
    EXPECT_EQ(namesIn(outside.path()), QStringList{QStringLiteral("victim")});
}

TEST_F(AtomicOutput, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItIs)
{
    struct Case {
        const char* name;
        // Text that the error's message must contain.
        const char* saying;
        std::function<bool(const QString&)> make; // false: cannot be made here
        mode_t type;
    };
    const std::vector<Case> cases = {
        {"pipe", "a pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         S_IFIFO},
        // As root only: a device node of the test's own, never the system's.
        {"null", "a device",
         [](const QString& p) {
             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         S_IFCHR},
        {"link", "a symbolic link", [this](const QString& p) { return QFile::link(victim, p); }, S_IFLNK},
        {"folder", "a directory", [](const QString& p) { return QDir().mkdir(p); }, S_IFDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(QString::fromLatin1(c.name));
        if (!c.make(target)) {
            std::cout << "[  NOTE    ] no " << c.name << " made here (a device node needs root): not tried\n";
            continue;
        }
        // Nothing is written or committed, so the refusal has to come from the constructor itself.
        try {
            AtomicOutputFile file(target);
            ADD_FAILURE() << "not refused";
        } catch (const AtomicOutputFile::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.saying), std::string::npos) << e.what();
        }
        // S_IFMT keeps only the type bits. Had the target been replaced by an ordinary file, this
        // would read S_IFREG.
        EXPECT_EQ(linkStatMode(target) & S_IFMT, c.type);
    }
    EXPECT_EQ(contentOf(victim), QByteArray("the user's own file"));
    EXPECT_TRUE(temporaryOf().isEmpty());
}

TEST_F(AtomicOutput, ANewFileHasTheModeOfANewFileAndAReplacedOneKeepsItsOwn)
{
    struct Case {
        mode_t umask;
        std::optional<mode_t> earlier; // the mode of the file replaced
        mode_t expected;
    };
    // A new file gets 0666 less the umask: 0666 with 022 gives 0644, with 077 gives 0600. A
    // replaced file ignores the umask: under 077 an earlier 0664 stays 0664, where a new file
    // would get 0600.
    const std::vector<Case> cases = {
        {022, std::nullopt, 0644},
        {002, std::nullopt, 0664},
        {077, std::nullopt, 0600},
        {022, 0640, 0640},
        {002, 0600, 0600},
        {077, 0664, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << " earlier "
                                        << (c.earlier ? *c.earlier : 0));
        const QString target = path(QStringLiteral("out.pdf"));
        QFile::remove(target);
        if (c.earlier) {
            writeFile(target, "earlier");
            // chmod is not subject to the umask, so the earlier file has exactly the mode of the
            // case.
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), *c.earlier), 0);
        }
        // Declared before the output, so it is destroyed after it and the mask holds from
        // construction to clean-up.
        const UmaskFor mask(c.umask);
        AtomicOutputFile file(target);
        file.device().write("new");
        file.commit();
        EXPECT_EQ(linkStatMode(target) & 07777, c.expected);
    }
}

TEST_F(AtomicOutput, AnyLegalNameFitsAndAnIllegalOneGivesTheSystemsReason)
{
    // The names are ASCII, one byte a character: 251 times "n" and ".pdf" make 255, the longest
    // name usual file systems take. A temporary name made by lengthening the target's would not
    // fit.
    for (const int length : {244, 250, 255}) {
        const QString target = path(QString(length - 4, QLatin1Char('n')) + QStringLiteral(".pdf"));
        AtomicOutputFile file(target);
        file.device().write("long");
        file.commit();
        EXPECT_EQ(contentOf(target), QByteArray("long")) << length;
    }
    // Construction, write and commit are all inside the try, so the test accepts the error from
    // whichever step meets the name first.
    try {
        AtomicOutputFile file(path(QString(256, QLatin1Char('n'))));
        file.device().write("too long");
        file.commit();
        ADD_FAILURE() << "a 256-byte name was taken";
    } catch (const AtomicOutputFile::Error& e) {
        EXPECT_NE(std::string(e.what()).find(std::strerror(ENAMETOOLONG)), std::string::npos) << e.what();
    }
    EXPECT_TRUE(temporaryOf().isEmpty());
}

TEST_F(AtomicOutput, AFileBeingReadIsRefusedUnderAnyOfItsNames)
{
    const QString input = path(QStringLiteral("pavo.rpt"));
    writeFile(input, "records");
    const auto identity = fileIdentityOf(input);
    ASSERT_TRUE(identity.has_value());
    // A hard link is a second name for the same file, which comparing paths could not detect; the
    // identity is what ties the names together.
    ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(path(QStringLiteral("hard"))).constData()),
              0);
    for (const QString& name : {input, path(QStringLiteral("./pavo.rpt")), path(QStringLiteral("hard"))}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(AtomicOutputFile(name, {*identity}), AtomicOutputFile::Error);
    }
    EXPECT_EQ(contentOf(input), QByteArray("records"));
    // Another file is fine.
    AtomicOutputFile other(path(QStringLiteral("other")), {*identity});
    // Commits without a byte written: an empty output is accepted too.
    other.commit();
}

} // namespace
} // namespace Pavo::Internal::test
