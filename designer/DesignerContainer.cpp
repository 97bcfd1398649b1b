/*
 * Gives the held control its ambient font and passes its own property changes on to Designer,
 * first to the property sheet, then to the form window.
 */
#include "DesignerContainer.h"

#include <QApplication>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>

namespace Pavo::Designer {

// A parent destroyed meanwhile reads as null through its QPointer.
QFont DesignerContainer::ambientFont() const { return parent_ ? parent_->font() : QApplication::font(); }

void DesignerContainer::propertyChanged(const QString& name)
{
    // Null until hold() is called, and again once the control is destroyed.
    if (!control_)
        return;
    if (QExtensionManager* extensions = core_.extensionManager()) {
        auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(extensions, control_.data());
        if (sheet) {
            const int index = sheet->indexOf(name);
            // A name the sheet lacks gives -1.
            if (index >= 0)
                sheet->setChanged(index, true);
        }
    }
    // The widget box's sample and a widget being made belong to no form yet.
    if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(control_.data()))
        form->setDirty(true);
}

} // namespace Pavo::Designer
