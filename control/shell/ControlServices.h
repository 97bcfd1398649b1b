#pragma once

#include "../../platform/ColourPicker.h"
#include "../../platform/FormRunner.h"
#include "../../platform/HostWindow.h"
#include "../../platform/MessageService.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/PrintTarget.h"
#include "../../platform/PrinterService.h"
#include "../../platform/PrinterSetupDialog.h"
#include "../../platform/PropertyBag.h"
#include "../../platform/ScreenService.h"
#include "../../platform/Surface.h"
#include "../../platform/SystemShell.h"

#include <functional>
#include <memory>

class PavoPP1LTR;
class QWidget;

namespace Pavo::Internal {

// The platform services a control works on. Each one left empty is taken
// from the real platform (Qt) when the control is made.
struct ControlServices {
    std::unique_ptr<ScreenService> screen;
    std::unique_ptr<PrinterService> printers;
    std::unique_ptr<MessageService> messages;
    // The colour picker of the "Change Backcolor" list.
    std::unique_ptr<ColourPicker> colours;
    // The system's printer-setup dialog ("Printer Properties").
    std::unique_ptr<PrinterSetupDialog> printerSetup;
    std::unique_ptr<PropertyBag> container;
    // The host's window that holds the control; the Close button unloads it.
    std::unique_ptr<HostWindow> hostWindow;
    // The picture holder that printPicture loads files with.
    std::unique_ptr<PictureLoader> pictures;
    // The about box: the connected state and the links it opens, and how
    // it is shown modally.
    std::unique_ptr<SystemShell> systemShell;
    std::unique_ptr<FormRunner> forms;
    // Makes the hidden page canvas a job is recorded on.
    std::function<std::unique_ptr<Surface>()> makePageCanvas;
    // What the print run prints on for a printer of the printer service.
    std::function<std::unique_ptr<PrintTarget>(const QString& printerName)> makePrintTarget;

    // Fills every empty service with the Qt one.
    void completeWithQt();
};

// A control on the services given (a fixed screen, scripted message boxes, a
// container in design mode, ...); every service left empty is the real
// platform's. Hosts make a control with its public constructor, which takes
// the real platform whole.
std::unique_ptr<PavoPP1LTR> makeControl(std::unique_ptr<ControlServices> services, QWidget* parent = nullptr);

// Writes the records the control's job still gathers to its item file, so
// that the file can be read as it stands while the job records. The end of a
// job does this itself. `control` is one makeControl made; any other is
// refused with std::invalid_argument.
void completeItemFile(PavoPP1LTR& control);

} // namespace Pavo::Internal
