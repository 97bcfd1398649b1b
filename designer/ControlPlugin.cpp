#include "ControlPlugin.h"

#include "DesignerContainer.h"

#include "../control/shell/ControlInContainer.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QIcon>

namespace Pavo::Designer {

QString ControlPlugin::name() const { return QStringLiteral("PavoPP1LTR"); }
QString ControlPlugin::group() const { return QStringLiteral("Print preview"); }
QString ControlPlugin::toolTip() const { return QStringLiteral("Print preview of a recorded report"); }

QString ControlPlugin::whatsThis() const
{
    return QStringLiteral("The PavoPP1LTR print-preview control: a program prints a report to it and it shows "
                          "the pages, at a zoom, ready to print.");
}

QString ControlPlugin::includeFile() const { return QStringLiteral("PavoPP1LTR/PavoPP1LTR.h"); }
QIcon ControlPlugin::icon() const { return QIcon::fromTheme(QStringLiteral("document-print-preview")); }

// A new control as Designer drops it: 20 x 20 pixels, the 300 twips it
// keeps in design mode at 96 DPI.
QString ControlPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="PavoPP1LTR" name="PavoPP1LTR1">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>20</width><height>20</height></rect>
  </property>
 </widget>
</ui>
)");
}

void ControlPlugin::initialize(QDesignerFormEditorInterface* core)
{
    if (initialized_)
        return;
    initialized_ = true;
    core_ = core;
}

QWidget* ControlPlugin::createWidget(QWidget* parent)
{
    if (!core_)
        return std::make_unique<PavoPP1LTR>(parent).release();
    auto container = std::make_unique<DesignerContainer>(*core_, parent);
    DesignerContainer& held = *container;
    std::unique_ptr<PavoPP1LTR> control = Internal::makeControlInContainer(std::move(container), parent);
    held.hold(*control);
    // A control Designer makes is a new instance: its values before the
    // form's are applied.
    control->initProperties();
    return control.release();
}

} // namespace Pavo::Designer
