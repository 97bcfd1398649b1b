#pragma once

// The built demonstration program run as a person's copy of its folder
// would be: the program, the control library and its data files copied into
// a folder of the test's own (so that a saved print stays there), run on the
// offscreen platform in a job folder of its own, and its job read back.

#include "../../control/recording/PrintItemRecord.h"
#include "../../control/recording/Windows1252.h"
#include "../support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Pavo::Internal::test {

inline const QString kBuiltDemoFolder = QStringLiteral(PAVO_BINARY_DIR "/demo");

struct DemoJob {
    ToolRun run;
    std::vector<PrintItemRecord> records;

    int pages() const
    {
        int most = 0;
        for (const PrintItemRecord& r : records)
            most = std::max<int>(most, r.pageNo);
        return most;
    }
};

// The text of a text record, without its padding; a boxed text's and a
// picture's are the first 100 characters, before their packed numbers.
inline QString textOf(const PrintItemRecord& record)
{
    const bool packed = record.kind == 3 || record.kind == 4 || record.kind == 11;
    return fromWindows1252(packed ? record.itemText.substr(0, 100) : record.itemText).trimmed();
}

// A number field of a packed shape, positions counted from 1.
inline double packedField(const PrintItemRecord& record, int first, int width)
{
    return QString::fromLatin1(record.itemText.substr(static_cast<std::size_t>(first - 1),
                                                      static_cast<std::size_t>(width)))
        .trimmed()
        .toDouble();
}

// Runs the program on the offscreen platform in the job folder given, and
// reads back the job it recorded there.
inline DemoJob runDemoProgram(const QString& program, const QStringList& arguments, const QString& jobFolder)
{
    DemoJob job;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(jobFolder);
    process.start(program, arguments);
    process.waitForFinished(120000);
    job.run = {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    QFile items(QDir(jobFolder).filePath(QStringLiteral("pavo.rpt")));
    if (items.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = items.readAll();
        for (qsizetype at = 0; at + 263 <= bytes.size(); at += 263) {
            PrintItemRecord::Bytes raw{};
            std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData() + at), raw.size(), raw.begin());
            job.records.push_back(PrintItemRecord::decode(raw));
        }
    }
    return job;
}

class ProgramFolder {
public:
    // Every file the program needs, except those named.
    explicit ProgramFolder(const QStringList& left_out = {})
    {
        const QStringList files{QStringLiteral("PavoPP1_LTR"),          QStringLiteral("libPavoPP1LTR.so.1"),
                                QStringLiteral("Statement_ENG.bln"),    QStringLiteral("TrialBalance_ENG.bln"),
                                QStringLiteral("pavosh14.gif"),         QStringLiteral("pavopp.html")};
        for (const QString& file : files) {
            if (left_out.contains(file))
                continue;
            QFile::copy(QDir(kBuiltDemoFolder).filePath(file), path(file));
        }
        QFile::setPermissions(path(QStringLiteral("PavoPP1_LTR")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the program with these arguments in a fresh job folder.
    DemoJob run(const QStringList& arguments) const
    {
        QTemporaryDir jobs;
        return runDemoProgram(path(QStringLiteral("PavoPP1_LTR")), arguments, jobs.path());
    }

    // Sample N as "Show me" runs it, written to a screenshot.
    DemoJob sample(int index, const QStringList& more = {}) const
    {
        return run(QStringList{QStringLiteral("--sample"), QString::number(index), QStringLiteral("--screenshot"),
                               path(QStringLiteral("shot.png"))} +
                   more);
    }

private:
    QTemporaryDir folder_;
};

} // namespace Pavo::Internal::test
