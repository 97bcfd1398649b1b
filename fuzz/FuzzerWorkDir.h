#pragma once

// What both fuzz targets start with: Qt on the offscreen platform with its
// messages dropped, and a temporary directory of the fuzzer's own made the
// current directory, the seed picture "pavo-seed.png" in it. Pictures load
// only from inside that directory: any other path fails as a missing file.

#include "../platform/PictureLoader.h"
#include "../platform/qt/QtPictureLoader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Pavo::Internal::fuzz {

// Removed when the fuzzer exits.
inline QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

class PicturesInWorkDir final : public PictureLoader {
public:
    std::unique_ptr<Picture> load(const QString& path) const override
    {
        const QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty() || !real.startsWith(QDir(workDir().path()).canonicalPath() + QLatin1Char('/')))
            throw PictureError(PictureError::Reason::Missing, "outside the fuzzer's directory");
        return loader_.load(path);
    }

private:
    QtPictureLoader loader_;
};

// Qt's warnings about the fuzzed input ("Broken filename passed to
// function" for a path with a NUL in it) would fill the fuzzer's log.
inline void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// Makes the application (a QGuiApplication or a QApplication) named `name`
// and enters the work directory; aborts when it cannot be made.
template <class Application>
void startInWorkDir(const char* name)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtMessages);
    static int argc = 1;
    static QByteArray programName(name);
    static char* argv[] = {programName.data(), nullptr};
    // Never destroyed: Qt's exit routines run after the statics the
    // fuzzer's own exit has already torn down.
    static auto* app = new Application(argc, argv);
    (void)app;
    if (!workDir().isValid() || !QDir::setCurrent(workDir().path()))
        std::abort();
    QFile::copy(QStringLiteral(PAVO_FIXTURES_DIR "/savedprint/pavo-seed.png"), QStringLiteral("pavo-seed.png"));
}

} // namespace Pavo::Internal::fuzz
