// The Qt Designer plugin and the control on a form: the plugin loads and
// makes a design-mode control once Designer initialised it; a form's stored
// properties load through QUiLoader and through uic-generated code; a new
// instance's form holds the defaults; a form's unknown key is told.

#include "ui_stored_properties.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QBuffer>
#include <QDesignerFormEditorInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionFactory>
#include <QExtensionManager>
#include <QFile>
#include <QFormBuilder>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both macros must expand to string literals, since QStringLiteral accepts nothing else; the build
// has to define them.
const QString kPluginFolder = QStringLiteral(PAVO_PLUGIN_DIR);
const QString kForms = QStringLiteral(PAVO_FORMS_DIR);

QString pluginFile()
{
    return kPluginFolder + QStringLiteral("/designer/libPavoPP1LTRDesigner.so");
}

// What the plugin gives Designer, found as Designer finds it.
QDesignerCustomWidgetInterface* plugin()
{
    // The static loader loads the library on the first call and returns the same root object on
    // later calls, so the plugin's initialised state carries over from one test to the next.
    static QPluginLoader loader(pluginFile());
    auto* widgets = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    // ASSERT_NE cannot be used in a function that returns a value, so a failed load is only
    // recorded here and the callers must check for null before using the result.
    EXPECT_NE(widgets, nullptr) << qPrintable(loader.errorString());
    return widgets;
}

// The values stored_properties.ui gives, by property name.
struct StoredValue {
    const char* name;
    QVariant value;
};

// These must be kept equal to the form's contents by hand: a value changed in the form alone makes
// both the loader test and the uic test fail.
std::vector<StoredValue> formValues()
{
    return {
        {"ForeColor", 255},
        {"CurrentX", 120.5f},
        {"CurrentY", 240.0f},
        {"FontBold", true},
        {"FontItalic", true},
        {"FontName", QStringLiteral("Arial")},
        {"FontSize", 12.5f},
        {"FontUnderline", true},
        {"AutoRedraw", true},
        {"gtAfterPage", true},
        {"AutoSize", true},
        {"dontPrintNumberPage", true},
        {"fxAsciiChar", QStringLiteral("=")},
        {"DrawWidth", 2.0f},
        {"FontStrikethru", true},
        {"FontTransparent", true},
        {"tfPrintFooter1", true},
        {"Header", true},
        {"gtMaxp", 16000.0f},
        {"gtMinp", 15000.0f},
        {"BackColor", 1056816},
        {"Zoom", 12},
    };
}

// Every stored value of the form, read back from the control it made.
void expectFormValues(PavoPP1LTR& control)
{
    for (const StoredValue& v : formValues()) {
        const QVariant read = control.property(v.name);
        // Comparing as text lets the C++ type in the table differ from the property's own numeric
        // type: an int 12 and a float 12 both give "12". A property that does not exist reads as
        // an invalid QVariant, whose text is empty, and so fails against every entry.
        EXPECT_EQ(read.toString(), v.value.toString()) << v.name;
        EXPECT_EQ(control.lastErrorNumber(), 0) << v.name;
    }
    // The two fonts are kept out of the table because a font's text form takes in all its
    // attributes, while only family and point size matter here.
    EXPECT_EQ(control.Font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(control.Font().pointSize(), 13);
    EXPECT_EQ(control.fxCharset().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(control.fxCharset().pointSize(), 9);
    // Stored, but not to be read at run time: the rule is all a host sees.
    EXPECT_EQ(control.property("DontConsiderForCenter").toBool(), false);
    // The false alone could also be a stored false; the error number is what shows that the read
    // was refused. It belongs to the read just before, so no other access to the control may come
    // between them.
    EXPECT_EQ(control.lastErrorNumber(), PavoError::GetNotSupportedAtRunTime);
}

// A loader that watches every control it makes from the moment it exists.
class WatchingLoader final : public QUiLoader {
public:
    WatchingLoader()
    {
        // With the default paths left in, a copy of the plugin installed in Qt's own folders could
        // supply the widget instead of the one just built.
        clearPluginPaths();
        addPluginPath(kPluginFolder + QStringLiteral("/designer"));
    }

    // QUiLoader calls this for each widget while it builds a form and sets the stored properties
    // afterwards, so a connection made here also catches errors those writes raise.
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* made = QUiLoader::createWidget(className, parent, name);
        // Other widgets of the form pass through unwatched. The connection ends with the control,
        // not with the loader, yet the lambda writes to the loader's list: the loader must outlive
        // the controls it made, so the tests declare it before the form.
        if (auto* control = qobject_cast<PavoPP1LTR*>(made))
            QObject::connect(control, &PavoPP1LTR::errorOccurred, control,
                             [this](int number, const QString& text) { errors << QStringLiteral("%1 %2").arg(number).arg(text); });
        return made;
    }

    // The form is loaded without a parent, so the returned pointer is its sole owner and deletes
    // the control along with it. A file that does not open is recorded as a failure but does not
    // stop the load; callers check for null.
    std::unique_ptr<QWidget> load(const QString& form)
    {
        QFile file(form);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(form);
        std::unique_ptr<QWidget> top(QUiLoader::load(&file));
        EXPECT_NE(top, nullptr) << qPrintable(errorString());
        return top;
    }

    QStringList errors;
};

// Warnings Qt's message handler receives while an instance lives.
class CapturedWarnings {
public:
    // The handler is global to the process, so the previous one is kept and put back by the
    // destructor; nested instances must end in reverse order.
    CapturedWarnings() { previous_ = qInstallMessageHandler(&CapturedWarnings::capture); }
    ~CapturedWarnings() { qInstallMessageHandler(previous_); }
    // Qt's message handler is a plain function pointer that carries no object, so the list has to
    // be static. All instances share it, and a new one does not empty it.
    static QStringList& texts()
    {
        static QStringList all;
        return all;
    }

private:
    static void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Messages of other types are dropped, and nothing is passed on to the previous handler
        // while an instance lives.
        if (type == QtWarningMsg)
            texts() << text;
    }
    QtMessageHandler previous_ = nullptr;
};

TEST(DesignerPlugin, LoadsAndDescribesTheControlForTheWidgetBox)
{
    QDesignerCustomWidgetInterface* widgets = plugin();
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(widgets->name(), QStringLiteral("PavoPP1LTR"));
    EXPECT_EQ(widgets->includeFile(), QStringLiteral("PavoPP1LTR/PavoPP1LTR.h"));
    EXPECT_FALSE(widgets->group().isEmpty());
    EXPECT_FALSE(widgets->isContainer());
    EXPECT_TRUE(widgets->domXml().contains(QStringLiteral("class=\"PavoPP1LTR\"")));
}

TEST(DesignerPlugin, ALoaderMakesARunModeControlThroughThePlugin)
{
    WatchingLoader loader;
    ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("PavoPP1LTR")));
    QWidget form;
    auto* control = qobject_cast<PavoPP1LTR*>(loader.createWidget(QStringLiteral("PavoPP1LTR"), &form, "c"));
    ASSERT_NE(control, nullptr);
    // This write is the sign of run mode: in design mode the same one is refused with
    // SetNotPermitted and the value stays false.
    control->setProperty("gtAfterPage", true);
    EXPECT_EQ(control->lastErrorNumber(), 0);
    EXPECT_TRUE(control->gtAfterPage());
    control->resize(400, 300);
    EXPECT_EQ(control->size(), QSize(400, 300));
}

TEST(DesignerPlugin, AFormLoadedByQUiLoaderGivesBackEveryStoredValue)
{
    WatchingLoader loader;
    const std::unique_ptr<QWidget> form = loader.load(kForms + QStringLiteral("/stored_properties.ui"));
    ASSERT_NE(form, nullptr);
    auto* control = form->findChild<PavoPP1LTR*>(QStringLiteral("PavoPP1LTR1"));
    ASSERT_NE(control, nullptr);
    // Checked before expectFormValues, whose last read is refused on purpose.
    EXPECT_EQ(loader.errors, QStringList());
    expectFormValues(*control);
}

TEST(DesignerPlugin, AFormCompiledByUicGivesBackEveryStoredValue)
{
    QWidget form;
    Ui::StoredPropertiesForm ui;
    // The generated code constructs the control directly, so neither the plugin nor a loader takes
    // part here.
    ui.setupUi(&form);
    ASSERT_NE(ui.PavoPP1LTR1, nullptr);
    expectFormValues(*ui.PavoPP1LTR1);
}

// A property sheet as Designer keeps one for each widget on a form, over the
// widget's meta-object, noting which properties were marked changed.
class NotingSheet final : public QObject, public QDesignerPropertySheetExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)

public:
    explicit NotingSheet(QObject* object, QObject* parent) : QObject(parent), object_(object) {}

    // Indexes are those of the meta-object, inherited properties included, and every method here
    // uses the same numbering. An unknown name gives -1 from indexOf.
    int count() const override { return object_->metaObject()->propertyCount(); }
    int indexOf(const QString& name) const override { return object_->metaObject()->indexOfProperty(name.toUtf8()); }
    QString propertyName(int index) const override
    {
        return QString::fromLatin1(object_->metaObject()->property(index).name());
    }
    QString propertyGroup(int) const override { return {}; }
    void setPropertyGroup(int, const QString&) override {}
    bool hasReset(int) const override { return false; }
    bool reset(int) override { return false; }
    bool isVisible(int) const override { return true; }
    void setVisible(int, bool) override {}
    bool isAttribute(int) const override { return false; }
    void setAttribute(int, bool) override {}
    QVariant property(int index) const override { return object_->metaObject()->property(index).read(object_); }
    void setProperty(int index, const QVariant& value) override
    {
        object_->metaObject()->property(index).write(object_, value);
    }
    bool isChanged(int index) const override { return changed.contains(propertyName(index)); }
    // Only marking is noted; clearing a mark leaves the list alone, and a property marked twice
    // appears twice.
    void setChanged(int index, bool on) override
    {
        if (on)
            changed << propertyName(index);
    }
    bool isEnabled(int) const override { return true; }

    QStringList changed;

private:
    QObject* object_;
};

class NotingSheets final : public QExtensionFactory {
public:
    explicit NotingSheets(QExtensionManager* manager) : QExtensionFactory(manager) {}
    NotingSheet* made = nullptr;

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override
    {
        // A null result tells the extension manager that this factory has nothing for the object
        // or the interface asked for.
        if (iid != QLatin1String(Q_TYPEID(QDesignerPropertySheetExtension)) || !qobject_cast<PavoPP1LTR*>(object))
            return nullptr;
        auto* sheet = new NotingSheet(object, parent);
        // createExtension is const in the base class, hence the cast. The pointer does not own the
        // sheet and always names the latest one made, so a test must ask for its own control's
        // sheet before reading it.
        const_cast<NotingSheets*>(this)->made = sheet;
        return sheet;
    }
};

// Designer's form editor with an extension manager of its own.
class FormEditor final : public QDesignerFormEditorInterface {
public:
    FormEditor()
    {
        setExtensionManager(&extensions);
        extensions.registerExtensions(&sheets, Q_TYPEID(QDesignerPropertySheetExtension));
    }
    // Must stay declared before sheets, which takes it as parent. Members are destroyed in reverse
    // order, so sheets leaves its parent first; otherwise the manager would try to delete a member
    // as its child.
    QExtensionManager extensions;
    NotingSheets sheets{&extensions};
};

// The one form editor of the process, as Designer has one: the plugin keeps
// the first it is given.
FormEditor& designer()
{
    static FormEditor editor;
    return editor;
}

// Once Designer initialised the plugin, every control it makes in this
// process is in design mode: the run-mode tests come first.
TEST(DesignerPlugin, DesignerMakesADesignModeControlThatKeepsItselfSmall)
{
    QDesignerCustomWidgetInterface* widgets = plugin();
    ASSERT_NE(widgets, nullptr);
    QWidget form;
    // GoogleTest runs a suite's tests in the order they are written unless told to shuffle, and
    // the run-mode tests above depend on that.
    widgets->initialize(&designer());
    ASSERT_TRUE(widgets->isInitialized());
    auto* control = qobject_cast<PavoPP1LTR*>(widgets->createWidget(&form));
    ASSERT_NE(control, nullptr);
    // Qt holds back a hidden widget's resize event until it is shown, so the form is shown before
    // the size check at the end.
    form.show();

    // A new instance's values.
    EXPECT_FLOAT_EQ(control->FontSize(), 14);
    EXPECT_EQ(control->FontName(), QStringLiteral("Ms Sans Serif"));
    EXPECT_EQ(control->Zoom(), 8);
    // The access rules of design mode.
    control->setProperty("gtAfterPage", true);
    EXPECT_EQ(control->lastErrorNumber(), PavoError::SetNotPermitted);
    EXPECT_FALSE(control->gtAfterPage());
    control->setProperty("ScaleWidth", 5000.0f);
    EXPECT_EQ(control->lastErrorNumber(), PavoError::SetNotPermitted);
    control->setProperty("DontConsiderForCenter", true);
    EXPECT_TRUE(control->property("DontConsiderForCenter").toBool());
    // The zero also shows that an accepted access clears the error left by the refused write
    // before it.
    EXPECT_EQ(control->lastErrorNumber(), 0);
    // 2000 x 1000 twips asked, 300 x 300 kept (15 twips a pixel at 96 DPI).
    const float twipsPerPixel = 1440.0f / static_cast<float>(control->logicalDpiX());
    // At 96 DPI, 1440 / 96 = 15 twips a pixel, so the request is 133 x 66 pixels after truncation
    // and the control must end at 300 / 15 = 20 pixels square. The DPI is read from the control so
    // that the check holds on other screens too.
    control->resize(static_cast<int>(2000 / twipsPerPixel), static_cast<int>(1000 / twipsPerPixel));
    EXPECT_EQ(control->size(), QSize(static_cast<int>(300 / twipsPerPixel), static_cast<int>(300 / twipsPerPixel)));
}

TEST(DesignerPlugin, AnAcceptedSettingIsMarkedChangedInDesignersPropertySheet)
{
    QDesignerCustomWidgetInterface* widgets = plugin();
    ASSERT_NE(widgets, nullptr);
    FormEditor& core = designer();
    // Repeated so that this test also works when run alone; designer() returns the same editor
    // each time.
    widgets->initialize(&core);
    QWidget form;
    auto* control = qobject_cast<PavoPP1LTR*>(widgets->createWidget(&form));
    ASSERT_NE(control, nullptr);
    // Asking for the extension is what makes the factory create the sheet and set made; without it
    // made would be null or belong to an earlier control.
    ASSERT_NE(qt_extension<QDesignerPropertySheetExtension*>(&core.extensions, control), nullptr);
    NotingSheet* sheet = core.sheets.made;
    ASSERT_NE(sheet, nullptr);
    // Drops marks left from before the three writes, so what is found afterwards comes from them.
    sheet->changed.clear();

    control->setProperty("Zoom", 12);
    control->setProperty("FontName", QStringLiteral("Arial"));
    control->setProperty("gtAfterPage", true);   // refused in design mode: 387
    EXPECT_EQ(control->lastErrorNumber(), PavoError::SetNotPermitted);
    EXPECT_TRUE(sheet->changed.contains(QStringLiteral("Zoom"))) << qPrintable(sheet->changed.join(u' '));
    EXPECT_TRUE(sheet->changed.contains(QStringLiteral("FontName"))) << qPrintable(sheet->changed.join(u' '));
    EXPECT_FALSE(sheet->changed.contains(QStringLiteral("gtAfterPage")));
}

TEST(DesignerPlugin, ANewInstanceFormHoldsTheDefaults)
{
    QDesignerCustomWidgetInterface* widgets = plugin();
    ASSERT_NE(widgets, nullptr);
    widgets->initialize(&designer());
    QWidget form;
    // The control has two owners, this pointer and the form. It is declared after the form and so
    // is deleted first, which takes it off the form's list of children.
    std::unique_ptr<QWidget> control(widgets->createWidget(&form));
    ASSERT_NE(control, nullptr);
    control->setObjectName(QStringLiteral("PavoPP1LTR1"));

    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    QFormBuilder builder;
    builder.save(&saved, control.get());
    const QString ui = QString::fromUtf8(saved.data());
    const struct {
        const char* key;
        const char* value;
    } defaults[] = {{"FontSize", "14"}, {"gtMaxp", "16834"}, {"gtMinp", "15034"}, {"gtPrWidth", "11909"}, {"Zoom", "8"},
                    {"FontName", "Ms Sans Serif"}, {"ForeColor", "0"}, {"FontBold", "false"}};
    for (const auto& d : defaults) {
        // The type element may be any lower-case tag, since it differs by property: <property
        // name="Zoom"> followed by <number>8</number> captures "8".
        const QRegularExpression property(QStringLiteral("<property name=\"%1\">\\s*<[a-z]+>([^<]*)<")
                                              .arg(QLatin1String(d.key)));
        const QRegularExpressionMatch found = property.match(ui);
        ASSERT_TRUE(found.hasMatch()) << d.key << "\n" << qPrintable(ui);
        bool numeric = false;
        const double expected = QString::fromLatin1(d.value).toDouble(&numeric);
        // Numbers are compared by value because the form may write a floating-point 14 with
        // trailing zeros. "false" and "Ms Sans Serif" do not parse as numbers and are compared as
        // text.
        if (numeric)
            EXPECT_DOUBLE_EQ(found.captured(1).toDouble(), expected) << d.key;
        else
            EXPECT_EQ(found.captured(1), QLatin1String(d.value)) << d.key;
    }
}

// Qt's property write refuses a value of the wrong type before the control
// sees it, so that value leaves the default and the form's others load; a
// key the control does not know is warned about by name.
TEST(DesignerPlugin, AFormWithAnUnknownKeyIsToldAndAValueOfTheWrongTypeLeavesTheDefault)
{
    // Installed before the load, because the warning about the unknown key is given while the
    // form's properties are being set.
    CapturedWarnings warnings;
    WatchingLoader loader;
    const std::unique_ptr<QWidget> form = loader.load(kForms + QStringLiteral("/bad_properties.ui"));
    ASSERT_NE(form, nullptr);
    auto* control = form->findChild<PavoPP1LTR*>(QStringLiteral("PavoPP1LTR1"));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->FontName(), QStringLiteral("Arial"));
    // 14 is the size a new instance has, so the form's own value was not taken, while the FontName
    // above shows that the rest of the form was still applied.
    EXPECT_FLOAT_EQ(control->FontSize(), 14);
    const QString all = CapturedWarnings::texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("\"NoSuchKey\" is no property of the control"))) << qPrintable(all);
}

} // namespace

#include "test_designer_plugin.moc"
