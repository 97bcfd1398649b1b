#pragma once

#include "../platform/PropertyBag.h"

#include <QPointer>
#include <QWidget>

class QDesignerFormEditorInterface;

namespace Pavo::Designer {

// Qt Designer as the control's container: always in design mode, the form's
// font as the ambient font, and a property the control changes itself marked
// changed in Designer's property sheet, with the form marked modified, so
// that Designer saves it. The values themselves go through Designer's own
// property sheet and the form file, not through this bag.
class DesignerContainer final : public Internal::PropertyBag {
public:
    explicit DesignerContainer(QDesignerFormEditorInterface& core, QWidget* parent) : core_(core), parent_(parent) {}

    // The control this container holds, once it is made.
    void hold(QWidget& control) { control_ = &control; }

    QVariant read(const QString&, const QVariant& defaultValue) const override { return defaultValue; }
    void write(const QString&, const QVariant&, const QVariant&) override {}
    bool designMode() const override { return true; }
    QFont ambientFont() const override;
    void propertyChanged(const QString& name) override;

private:
    QDesignerFormEditorInterface& core_;
    QPointer<QWidget> parent_;
    QPointer<QWidget> control_;
};

} // namespace Pavo::Designer
