/*
 * Wraps the caller's container in an otherwise empty ControlServices and hands it to makeControl,
 * which takes the remaining services from Qt.
 */
#include "ControlInContainer.h"

#include "ControlServices.h"

std::unique_ptr<PavoPP1LTR> Pavo::Internal::makeControlInContainer(std::unique_ptr<PropertyBag> container,
                                                                   QWidget* parent)
{
    auto services = std::make_unique<ControlServices>();
    services->container = std::move(container);
    return makeControl(std::move(services), parent);
}
