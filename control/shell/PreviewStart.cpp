// Opening a job: StartPavoPrintPreview.

#include "ControlImpl.h"

#include "../recording/JobOpening.h"

#include <pavo_version.h>

#include <QDir>

namespace {

// The job's folder in full, so that every error names its files in full: a
// relative one, like the default, is taken from the current directory at
// the job's start.
QString jobFolder(const QString& given)
{
    if (given.isEmpty())
        return QDir::currentPath();
    return QDir::cleanPath(QDir::current().absoluteFilePath(given));
}

} // namespace

void PavoPP1LTR::StartPavoPrintPreview()
{
    Impl& c = *d;
    const Pavo::Internal::JobPageSetup page = Pavo::Internal::startRecording(
        {c.files, c.job, c.drawing, c.geometry, c.pageFlowState, c.headerSlots, *c.pageCanvas},
        *c.services->printers, jobFolder(c.jobDirectory));
    // A job is saved only when SavePrint names the file after the start.
    c.savedPrint.close();

    c.startWindow(page);

    c.versionText = QStringLiteral("%1.%2.%3").arg(PAVO_VERSION_MAJOR).arg(PAVO_VERSION_MINOR).arg(PAVO_VERSION_PATCH);
}

QString PavoPP1LTR::jobDirectory() const { return d->jobDirectory; }
void PavoPP1LTR::setJobDirectory(const QString& folder) { d->jobDirectory = folder; }
