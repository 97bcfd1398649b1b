// A PDF print target cannot be turned against the user: a link planted where
// the document is being written, at any moment from its creation on, never
// has a byte written through it, and the run is then not reported as
// printed.

#include "PdfWords.h"

#include "../../platform/Surface.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace Pavo::Internal::test {
namespace {

constexpr const char* kVictimText = "the user's own file";

// The name a document is written under until it is complete.
bool isPart(const QString& name)
{
    return name.endsWith(QStringLiteral(".part"));
}

// Swaps the first temporary file made in `directory` for a link to `victim`
// as soon as the system tells of its creation; gives up after 20 seconds.
class LinkPlanter {
public:
    LinkPlanter(const QString& directory, const QString& victim)
    {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(directory).constData(), IN_CREATE) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ >= 0)
            thread_ = std::thread([this, directory, victim] { watch(directory, victim); });
    }
    ~LinkPlanter()
    {
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    LinkPlanter(const LinkPlanter&) = delete;
    LinkPlanter& operator=(const LinkPlanter&) = delete;

    bool watching() const { return fd_ >= 0; }
    bool planted() const { return planted_; }

private:
    void watch(const QString& directory, const QString& victim)
    {
        alignas(inotify_event) char buffer[4096];
        for (int waited = 0; waited < 200; ++waited) {
            pollfd wait{fd_, POLLIN, 0};
            if (::poll(&wait, 1, 100) <= 0)
                continue;
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (!isPart(name))
                    continue;
                const QString where = QDir(directory).filePath(name);
                QFile::remove(where);
                planted_ = QFile::link(victim, where);
                return;
            }
        }
    }

    int fd_ = -1;
    std::thread thread_;
    std::atomic<bool> planted_ = false;
};

class PdfTargetSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(outside.isValid());
        victim = outside.filePath(QStringLiteral("victim"));
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kVictimText);
    }

    QByteArray victimContent() const
    {
        QFile file(victim);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString temporaryIn() const
    {
        const QStringList parts =
            QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden | QDir::System);
        return parts.size() == 1 ? dir.filePath(parts.front()) : QString();
    }

    // Draws two pages and finishes; whether the target took the document.
    static bool drawAndFinish(PrintDocument& document)
    {
        document.surface().print(QStringLiteral("First"));
        document.newPage();
        document.surface().print(QStringLiteral("Second"));
        try {
            document.finish();
            return true;
        } catch (const PrintError&) {
            return false;
        }
    }

    QTemporaryDir dir;
    QTemporaryDir outside;
    QString victim;
};

TEST_F(PdfTargetSafety, ALinkPlantedWhereTheDocumentIsWrittenNeverRedirectsIt)
{
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));

    // Right after the document is begun: deterministic.
    {
        QtPdfFileTarget target(pdf, fallbackSheetLayout());
        auto document = target.begin(QStringLiteral("planted after begin"), PrintQuality{300}, PrinterSetup{});
        const QString temporary = temporaryIn();
        ASSERT_FALSE(temporary.isEmpty());
        ASSERT_TRUE(QFile::remove(temporary));
        ASSERT_TRUE(QFile::link(victim, temporary));
        EXPECT_FALSE(drawAndFinish(*document)) << "a replaced document was reported as printed";
    }
    EXPECT_EQ(victimContent(), QByteArray(kVictimText));
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // The moment the temporary file is made, as a watcher sees it appear: a
    // writer that opened that name again would follow the link when the
    // watcher is quick enough (it may come late on a busy machine; the
    // moment itself is tried deterministically on the output file's own
    // tests).
    for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QFile::remove(dir.filePath(name));
    LinkPlanter planter(dir.path(), victim);
    if (!planter.watching())
        GTEST_SKIP() << "inotify cannot watch the test directory";
    bool printed = false;
    {
        QtPdfFileTarget target(pdf, fallbackSheetLayout());
        auto document = target.begin(QStringLiteral("planted at creation"), PrintQuality{300}, PrinterSetup{});
        printed = drawAndFinish(*document);
    }
    if (!planter.planted())
        std::cout << "[  NOTE    ] the watcher planted no link this time\n";
    EXPECT_EQ(victimContent(), QByteArray(kVictimText));
    // Whenever the link came, the target is never a link, and a document
    // reported as printed is the whole one.
    EXPECT_FALSE(QFileInfo(pdf).isSymLink());
    if (printed) {
        EXPECT_EQ(pdfPageCount(pdf), 2);
    } else {
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

} // namespace
} // namespace Pavo::Internal::test
