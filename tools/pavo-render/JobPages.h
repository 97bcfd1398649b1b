#pragma once

#include "../../control/recording/JobFiles.h"
#include "../../control/recording/JobState.h"
#include "../../control/recording/PageGeometry.h"
#include "../../control/printing/PrintRun.h"
#include "../../control/viewer/PreviewPage.h"
#include "../../control/viewer/ViewState.h"
#include "../../platform/qt/AtomicOutputFile.h"
#include "../../platform/qt/QtImageSurface.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../../platform/PrinterService.h"

#include <QImage>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

namespace Pavo::Internal::render {

// A job directory that cannot be drawn: its files are missing, unreadable
// or of the wrong length, or its records are not in page order.
class JobError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RenderSettings {
    int zoomPercent = 100;                  // 20 to 200 in steps of 10
    std::optional<ZoomOptions> zoomOptions; // none: as stored in pavo.dfn
    double dpi = 96;                        // of the screen the page is drawn for
    double pixelRatio = 1;                  // image pixels per screen pixel
};

// The pages of a recorded job, drawn as the preview draws them. The job's
// files are only read, in place: the records are checked as they are read
// (a bad one is reported at once, whatever the file's length), and a page is
// drawn from its own records.
class JobPages {
public:
    // Throws JobError.
    JobPages(const QString& jobDirectory, const RenderSettings& settings);

    int pageCount() const { return job_.pagesFinished; }
    const ZoomOptions& zoomOptions() const { return view_.zoomOptions; }
    bool usesPrinterPage() const { return usesPrinterPage_; }

    // Page `page` (from 1) as an image whose resolution is the screen's
    // DPI times the pixel ratio. Throws PictureError for a picture file that
    // cannot be loaded, PavoError for a record that cannot be read.
    QImage render(int page);
    // The page of the first text that holds `text` (case-sensitive, without
    // its leading and trailing blanks, as the preview's search finds it),
    // drawn with the found text written over it in magenta, and the page's
    // number; none when no record holds it.
    std::optional<std::pair<int, QImage>> renderFirstHit(const QString& text);

    // Prints every page of the job once on `target`, as printing without
    // preview does, at 100 % and the given quality. Printer problems are
    // shown through `messages` and told in the outcome.
    PrintOutcome print(PrintTarget& target, MessageService& messages, PrintQuality quality);

    // The files drawing or printing the job reads: its item and definitions
    // files and the pictures its records name. An output must not replace
    // any of them.
    const std::vector<FileIdentity>& filesRead() const { return filesRead_; }

private:
    void draw(int page);
    QImage image();
    void indexRecords(const QString& itemPath);
    void notePicture(const unsigned char* recordBytes);
    void setUpPage(const RenderSettings& settings, const JobPageSetup& page);

    QString jobDirectory_;
    JobFiles files_;
    JobState job_;
    PageGeometry geometry_;
    ViewState view_;
    QtPictureLoader pictures_;
    std::optional<QtImageSurface> surface_;
    std::optional<PreviewPage> renderer_;
    double dotsPerInch_ = 96;
    bool usesPrinterPage_ = false;
    std::vector<FileIdentity> filesRead_;
    QSet<QString> picturesSeen_;
};

} // namespace Pavo::Internal::render
