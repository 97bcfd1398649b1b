// Feeds arbitrary bytes to the page renderer as a job item file "pavo.rpt":
// the first byte picks the zoom step (its value modulo 19) and the three
// zoom options (its top bits), the rest are the records. Every page of the
// job is drawn onto a Qt image on the offscreen platform.
//
// Pictures load only from the fuzzer's own directory, where the seed picture
// "pavo-seed.png" stands: any other path fails as a missing file.

#include "JobPageDrawing.h"

#include "../platform/qt/QtPictureLoader.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* workDir = nullptr;

class PicturesInWorkDir final : public Pavo::Internal::PictureLoader {
public:
    std::unique_ptr<Pavo::Internal::Picture> load(const QString& path) const override
    {
        const QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty() || !real.startsWith(QDir(workDir->path()).canonicalPath() + QLatin1Char('/')))
            throw Pavo::Internal::PictureError(Pavo::Internal::PictureError::Reason::Missing, "outside the fuzzer's directory");
        return loader_.load(path);
    }

private:
    Pavo::Internal::QtPictureLoader loader_;
};

void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtMessages);
    static int argc = 1;
    static char name[] = "fuzz_job_item_file";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's exit routines run after the statics the
    // fuzzer's own exit has already torn down.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    // Removed when the fuzzer exits.
    static QTemporaryDir dir;
    workDir = &dir;
    if (!workDir->isValid() || !QDir::setCurrent(workDir->path()))
        std::abort();
    QFile::copy(QStringLiteral(PAVO_FIXTURES_DIR "/savedprint/pavo-seed.png"), QStringLiteral("pavo-seed.png"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned settings = data[0];
    const QByteArray items(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const PicturesInWorkDir pictures;
    Pavo::Internal::fuzz::drawJobPages(
        items, workDir->path(), static_cast<int>(settings % 19),
        Pavo::Internal::ZoomOptions{(settings & 0x80) != 0, (settings & 0x40) != 0, (settings & 0x20) != 0}, pictures);
    return 0;
}
