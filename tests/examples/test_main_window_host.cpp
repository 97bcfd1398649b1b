// The main window host's screenshot: the control as the central widget
// between a menu bar and a status bar, laid out in the window's size.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kHost = QStringLiteral(PAVO_BINARY_DIR "/examples/main-window-host");
const QColor kStrip(255, 255, 192);
const QColor kPreview(247, 252, 201);

class MainWindowHost : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kHost).isExecutable())
            GTEST_SKIP() << "the main window host is not built";
        ASSERT_TRUE(job.isValid());
    }

    // Rows of column `x` from `top` to `bottom` (logical pixels) whose colour is `colour`.
    static int rowsOf(const QImage& image, int x, int top, int bottom, const QColor& colour, int ratio)
    {
        int rows = 0;
        for (int y = top * ratio; y < bottom * ratio; ++y)
            rows += image.pixelColor(x * ratio, y) == colour ? 1 : 0;
        return rows;
    }

    QTemporaryDir job;
};

TEST_P(MainWindowHost, ThePreviewFillsTheWindowBetweenItsMenuAndStatusBar)
{
    const int ratio = GetParam();
    const QString file = job.filePath(QStringLiteral("window.png"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(job.path());
    process.start(kHost, {QStringLiteral("--size"), QStringLiteral("800x600"), QStringLiteral("--pixel-ratio"),
                          QString::number(ratio), QStringLiteral("--screenshot"), file});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QImage window(file);
    ASSERT_EQ(window.size(), QSize(800, 600) * ratio);
    // The menu bar above the strip, not the strip; the strip to the window's right edge.
    EXPECT_NE(window.pixelColor(QPoint(795, 3) * ratio), kStrip);
    EXPECT_GT(rowsOf(window, 795, 0, 80, kStrip, ratio), 10 * ratio);
    // The status bar below the preview, not the preview's colour; the preview above it.
    EXPECT_NE(window.pixelColor(QPoint(400, 597) * ratio), kPreview);
    EXPECT_GT(rowsOf(window, 790, 400, 560, kPreview, ratio), 100 * ratio);
    // Nothing but the job files is left in the current directory.
    QStringList left = QDir(job.path()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("window.png"));
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("pavo.dfn"), QStringLiteral("pavo.rpt")}));
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, MainWindowHost, ::testing::Values(1, 2));

} // namespace
