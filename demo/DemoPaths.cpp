/*
 * Both functions probe the disk on every call and keep nothing, so a path can change between calls
 * when files or permissions do.
 */
#include "DemoPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DemoPaths {

QString dataFile(const QString& name)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    // The folder macro is pasted onto "/" at compile time; cleanPath then folds any ".." steps.
    const QString installed =
        QDir::cleanPath(program.filePath(QStringLiteral(PAVO_DEMO_INSTALLED_DATA_DIR "/") + name));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString savedProfitAndLoss()
{
    const QString name = QStringLiteral("flProfitandLoss.saved");
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable())
        return QDir(programFolder).filePath(name);
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The user's folder may not exist yet, and saving into it would then fail.
    QDir().mkpath(userFolder);
    return QDir(userFolder).filePath(name);
}

} // namespace DemoPaths
