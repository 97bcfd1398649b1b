#pragma once

#include "../../platform/MessageService.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/PrinterService.h"
#include "../../platform/PropertyBag.h"
#include "../../platform/ScreenService.h"
#include "../../platform/Surface.h"

#include <functional>
#include <memory>

namespace Pavo::Internal {

// The platform services a control works on. Each one left empty is taken
// from the real platform (Qt) when the control is made.
struct ControlServices {
    std::unique_ptr<ScreenService> screen;
    std::unique_ptr<PrinterService> printers;
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<PropertyBag> container;
    // The picture holder that printPicture loads files with.
    std::unique_ptr<PictureLoader> pictures;
    // Makes the hidden page canvas a job is recorded on.
    std::function<std::unique_ptr<Surface>()> makePageCanvas;

    // Fills every empty service with the Qt one.
    void completeWithQt();
};

} // namespace Pavo::Internal
