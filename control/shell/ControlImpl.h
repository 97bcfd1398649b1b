#pragma once

#include <PavoPP1LTR/PavoPP1LTR.h>

#include "ControlServices.h"
#include "HostSignals.h"
#include "MessageRoutine.h"
#include "MessageTable.h"
#include "PositionChangeMarks.h"
#include "StoredOnly.h"

#include "../recording/Dispatcher.h"
#include "../recording/DrawingProperties.h"
#include "../recording/DrawingState.h"
#include "../recording/HeaderSlots.h"
#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/PageFlow.h"
#include "../recording/PageFlowState.h"
#include "../recording/PageGeometry.h"
#include "../recording/PageHeaders.h"
#include "../recording/Primitives.h"
#include "../recording/TextPlacement.h"
#include "../printing/PrintRun.h"
#include "../savedprint/SavedPrintFile.h"
#include "../viewer/ViewState.h"

#include <memory>

namespace Pavo::Internal {
struct JobPageSetup;
}
namespace Pavo::Internal::window {
class PreviewWindow;
}

// What one control owns: its services, the page canvas, the job files and the
// recording state, and the components that work on them.
struct PavoPP1LTR::Impl {
    explicit Impl(std::unique_ptr<Pavo::Internal::ControlServices> given);

    std::unique_ptr<Pavo::Internal::ControlServices> services;
    std::unique_ptr<Pavo::Internal::Surface> pageCanvas;

    Pavo::Internal::JobFiles files;
    Pavo::Internal::JobState job;
    Pavo::Internal::DrawingState drawing;
    Pavo::Internal::PageGeometry geometry;

    Pavo::Internal::ViewState view;

    Pavo::Internal::Dispatcher dispatcher;
    Pavo::Internal::DrawingProperties properties;
    Pavo::Internal::TextPlacement placement;
    Pavo::Internal::Primitives primitives;

    Pavo::Internal::PageFlowState pageFlowState;
    Pavo::Internal::HeaderSlots headerSlots;
    Pavo::Internal::PageHeaders headers;
    Pavo::Internal::PageFlow pageFlow;

    // The saved print file SavePrint armed, and what page-number suppression
    // was before it did (SavedPrintMembers.cpp).
    Pavo::Internal::savedprint::SavedPrintFile savedPrint;
    bool suppressionBeforeSaving = false;
    // Teardown: writes an armed saved print file, then closes every file this
    // control opened (and no other control's). Never throws. A saved print
    // that cannot be written (its directory or the job's was removed, a
    // record cannot be read, the file cannot be written) is told in a
    // message box: no one else is left to tell it.
    void closeFilesAtTeardown() noexcept;
    // Writes the armed saved print file; the reason when it was not written
    // whole, else empty. Throws PavoError when the job cannot be read.
    QString writeSavedPrintAtTeardown();

    QString versionText;
    // The folder the next job start uses; empty is the current directory.
    QString jobDirectory;
    // The signals the host follows; made with the control, before its window.
    std::unique_ptr<Pavo::Internal::HostSignals> hostSignals;

    // fxPrintWithoutPreview (PrintingMembers.cpp).
    bool printWithoutPreview = false;
    // The print run with the fixed values of printing without preview, on
    // the current printer. Printer problems are shown, never thrown.
    void printJobWithoutPreview();
    // The print run that OK of the print settings dialog starts, on the
    // printer named. Printer problems are shown, never thrown.
    Pavo::Internal::PrintOutcome printFromDialog(const QString& printer, const Pavo::Internal::PrintSettings& settings);
    // The recorded job as both print runs print it: the preview's zoom
    // options and page-number line, the screen's pixel width.
    Pavo::Internal::PrintJobSource printJobSource();
    // The message texts of the printing boxes as the host left them.
    Pavo::Internal::PrintMessages printMessages() const;
    // The preview window: a child widget of the control, deleted first at
    // teardown (WindowMembers.cpp).
    std::unique_ptr<Pavo::Internal::window::PreviewWindow> window;
    Pavo::Internal::MessageTable messageTable;
    // The boxes the preview shows of its own, through the message table.
    std::unique_ptr<Pavo::Internal::MessageRoutine> messageRoutine;
    Pavo::Internal::StoredOnly stored;
    void makeWindow(QWidget& control);
    // The formatting indicator as the page flow last wrote it.
    void showPageCount();
    // The 30 stored design-time properties in the container's property bag
    // (StoredProperties.cpp): a new instance's values; every load, which
    // also hides the control until a job start shows it; every save.
    void initialiseProperties(QWidget& control);
    void readStoredProperties(QWidget& control);
    void writeStoredProperties() const;
    // The window's steps of a job start, after the page is sized.
    void startWindow(const Pavo::Internal::JobPageSetup& page);
    // The job's end after recording's part (PageFlowMembers.cpp).
    void endJob();

    bool designMode() const { return services->container->designMode(); }
    // Tells the container; a QStringLiteral name costs no allocation.
    void propertyChanged(const QString& name) { services->container->propertyChanged(name); }
    // CurrentX and CurrentY are told once after each load or save.
    Pavo::Internal::PositionChangeMarks positionChanges;
    // Error 387 in design mode, 382 at run time: for properties hosts may only read.
    [[noreturn]] void refuseReadOnly(const char* name) const;
};
