#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class QDesignerFormEditorInterface;

namespace Pavo::Designer {

// Puts the control into Qt Designer's widget box. A control Designer makes
// (after it called initialize with its form editor) is in design mode; one a
// QUiLoader makes through this plugin at run time is not.
class ControlPlugin final : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit ControlPlugin(QObject* parent = nullptr) : QObject(parent) {}

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override;
    bool isInitialized() const override { return initialized_; }
    void initialize(QDesignerFormEditorInterface* core) override;
    // The form takes the widget.
    QWidget* createWidget(QWidget* parent) override;

private:
    bool initialized_ = false;
    QDesignerFormEditorInterface* core_ = nullptr;
};

} // namespace Pavo::Designer
