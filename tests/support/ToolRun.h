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

// Waits at most 60 seconds for the program to finish.
inline ToolRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace Pavo::Internal::test
