#pragma once

// The built pavo-render tool and example host, run as a separate process on
// the offscreen platform, for the tests that drive them end to end.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Pavo::Internal::test {

inline const QString kPavoRender = QStringLiteral(PAVO_BINARY_DIR "/tools/pavo-render/pavo-render");
inline const QString kExampleHost = QStringLiteral(PAVO_BINARY_DIR "/examples/example-host");

struct ToolRun {
    int status = -1; // the exit code; -1 when the program crashed
    QString output;
    QString errors;
};

// Waits at most 60 seconds for the program to finish. It runs in
// `workingDirectory` when one is given.
inline ToolRun runProgram(const QString& program, const QStringList& arguments,
                          const QString& workingDirectory = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The program run by the shell after `setup` (shell commands such as
// "umask 002" or "ulimit -f 64"), in `workingDirectory` when one is given.
inline ToolRun runProgramAfter(const QString& setup, const QString& program, const QStringList& arguments,
                               const QString& workingDirectory = QString())
{
    return runProgram(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), setup + QStringLiteral("; exec \"$0\" \"$@\""), program} +
                          arguments,
                      workingDirectory);
}

} // namespace Pavo::Internal::test
