/*
 * Completes a partly filled ControlServices with the Qt implementations, so a caller can supply
 * the services it wants to choose and leave the others empty. A service already present is kept,
 * so a second call changes nothing.
 */
#include "ControlServices.h"

#include "../../platform/qt/widgets/QtColourPicker.h"
#include "../../platform/qt/widgets/QtFormRunner.h"
#include "../../platform/qt/widgets/QtHostWindow.h"
#include "../../platform/qt/widgets/QtMessageService.h"
#include "../../platform/qt/QtPageCanvas.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"
#include "../../platform/qt/widgets/QtPrinterService.h"
#include "../../platform/qt/widgets/QtPrinterSetupDialog.h"
#include "../../platform/qt/QtScreenService.h"
#include "../../platform/qt/QtSystemShell.h"

namespace Pavo::Internal {

void ControlServices::completeWithQt()
{
    if (!screen)
        screen = std::make_unique<QtScreenService>();
    if (!printers)
        printers = std::make_unique<QtPrinterService>();
    if (!messages)
        messages = std::make_unique<QtMessageService>();
    if (!colours)
        colours = std::make_unique<QtColourPicker>();
    if (!printerSetup)
        printerSetup = std::make_unique<QtPrinterSetupDialog>();
    // The fallback keeps properties in memory. A caller with a container of its own must set it
    // before this runs, as makeControlInContainer does.
    if (!container)
        container = std::make_unique<InMemoryPropertyBag>();
    if (!hostWindow)
        hostWindow = std::make_unique<QtHostWindow>();
    if (!pictures)
        pictures = std::make_unique<QtPictureLoader>();
    if (!systemShell)
        systemShell = std::make_unique<QtSystemShell>();
    if (!forms)
        forms = std::make_unique<QtFormRunner>();
    // An empty std::function tests false like an empty pointer. Each call makes a new canvas,
    // which the caller owns.
    if (!makePageCanvas)
        makePageCanvas = [] { return std::make_unique<QtPageCanvas>(); };
    if (!makePrintTarget)
        makePrintTarget = [](const QString& printer) { return std::make_unique<QtPrinterQueueTarget>(printer); };
}

} // namespace Pavo::Internal
