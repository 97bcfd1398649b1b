#pragma once

#include <PavoPP1LTR/PavoPP1LTR.h>

#include "ControlServices.h"

#include "../recording/Dispatcher.h"
#include "../recording/DrawingProperties.h"
#include "../recording/DrawingState.h"
#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/PageGeometry.h"
#include "../recording/PendingItem.h"
#include "../recording/TextPlacement.h"
#include "../viewer/ViewState.h"

#include <memory>

// What one control owns: its services, the page canvas, the job files and the
// recording state, and the components that work on them.
struct PavoPP1LTR::Impl {
    explicit Impl(std::unique_ptr<pavo::ControlServices> given);

    std::unique_ptr<pavo::ControlServices> services;
    std::unique_ptr<pavo::Surface> pageCanvas;

    pavo::JobFiles files;
    pavo::JobState job;
    pavo::DrawingState drawing;
    pavo::PendingItem pending;
    pavo::PageGeometry geometry;

    pavo::ViewState view;

    pavo::Dispatcher dispatcher;
    pavo::DrawingProperties properties;
    pavo::TextPlacement placement;

    QString versionText;

    bool designMode() const { return services->container->designMode(); }
    void propertyChanged(const char* name) { services->container->propertyChanged(QString::fromLatin1(name)); }
    // Error 387 in design mode, 382 at run time: for properties hosts may only read.
    [[noreturn]] void refuseReadOnly(const char* name) const;
};
