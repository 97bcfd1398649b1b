// The 30 stored design-time properties in the container's property bag,
// their access rules, and the control's size in design mode.

#include "WindowFixture.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace Pavo::Internal::test {
namespace {

using StoredProperties = WindowFixture;

// Three stages on one control: the defaults set by initProperties(), a save, and a read from a
// store that holds none of the keys checked below. The read must give the same defaults as
// initProperties() did, and must not show the control.
TEST_F(StoredProperties, ANewInstanceSavesItsDefaultsAndAnEmptyStoreGivesThemBack)
{
    PavoPP1LTR& c = make();
    c.initProperties();
    EXPECT_FLOAT_EQ(c.FontSize(), 14);
    EXPECT_EQ(c.FontName(), QStringLiteral("Ms Sans Serif"));
    EXPECT_FLOAT_EQ(c.gtPrWidth(), 11909);
    EXPECT_EQ(c.Zoom(), 8);
    c.writeProperties();
    // The bag leaves out a value equal to its default, as a form file does.
    for (const char* key : {"FontSize", "gtMaxp", "gtMinp", "gtPrWidth", "Zoom", "FontName"})
        EXPECT_FALSE(container->contains(QLatin1String(key))) << key;

    c.readProperties();
    EXPECT_FLOAT_EQ(c.FontSize(), 14);
    EXPECT_EQ(c.Zoom(), 8);
    EXPECT_EQ(c.BackColor(), 14737632);   // 224, 224, 224
    EXPECT_FALSE(c.isVisible());
}

TEST_F(StoredProperties, ValuesWrittenByOneInstanceAreReadByTheNext)
{
    PavoPP1LTR& first = make();
    first.setFontSize(9);
    first.setFontBold(true);
    first.setForeColor(0x00FF00);
    first.setAutoSize(true);
    first.setZoom(12);
    first.setDontConsiderForCenter(true);
    first.setTfPrintFooter1(true);
    first.setBackColor(0x102030);
    first.writeProperties();
    // Every accepted setting marked its property changed.
    for (const char* name : {"FontSize", "AutoSize", "Zoom", "DontConsiderForCenter", "BackColor"})
        EXPECT_EQ(container->timesChanged(QLatin1String(name)), 1) << name;

    // The bag is copied while the first control still exists, so the stored values outlive
    // control.reset(). The copy then goes to the second control, which shares nothing else with
    // the first.
    auto bag = std::make_unique<InMemoryPropertyBag>(*container);
    control.reset();
    auto services = std::make_unique<ControlServices>();
    services->container = std::move(bag);
    services->messages = std::make_unique<ScriptedMessages>();
    services->colours = std::make_unique<ScriptedColourPicker>();
    services->printers = std::make_unique<FixedPrinters>();
    services->screen = std::make_unique<FixedScreen>(640, 480);
    // The pointer is taken before the services are moved into makeControl(). Design mode is needed
    // because reading DontConsiderForCenter at run time raises error 393.
    auto* designBag = static_cast<InMemoryPropertyBag*>(services->container.get());
    designBag->setDesignMode(true);
    control = makeControl(std::move(services));
    PavoPP1LTR& second = *control;
    second.readProperties();
    EXPECT_FLOAT_EQ(second.FontSize(), 9);
    EXPECT_TRUE(second.FontBold());
    EXPECT_EQ(second.ForeColor(), 0x00FF00);
    EXPECT_TRUE(second.AutoSize());
    EXPECT_EQ(second.Zoom(), 12);
    EXPECT_TRUE(second.DontConsiderForCenter());
    EXPECT_TRUE(second.tfPrintFooter1());
    EXPECT_EQ(second.BackColor(), 0x102030);
}

TEST_F(StoredProperties, AValueOfTheWrongTypeIsReadAsItsDefault)
{
    PavoPP1LTR& c = make();
    // The third argument is the default, and each value written here differs from its own, since
    // the bag leaves out equal ones. Zoom 19 and BackColor -5 are numbers but out of range, and
    // they must fall back to the default just as text in a number's place does.
    container->write(QStringLiteral("FontSize"), QStringLiteral("large"), 14.0f);
    container->write(QStringLiteral("Zoom"), 19, 8);
    container->write(QStringLiteral("BackColor"), -5, 14737632);
    container->write(QStringLiteral("FontName"), 42, QStringLiteral("Ms Sans Serif"));
    container->write(QStringLiteral("Font"), QStringLiteral("not a font"), QFont());
    c.readProperties();
    EXPECT_FLOAT_EQ(c.FontSize(), 14);
    EXPECT_EQ(c.Zoom(), 8);
    EXPECT_EQ(c.BackColor(), 14737632);
    EXPECT_EQ(c.FontName(), QStringLiteral("Ms Sans Serif"));
}

TEST_F(StoredProperties, AccessRules)
{
    PavoPP1LTR& c = make();
    c.setZoom(5);
    // 19 and -1 lie just outside the zoom steps 0 to 18. Both are ignored without an exception,
    // which would end the test here, outside errorOf.
    c.setZoom(19);
    c.setZoom(-1);
    EXPECT_EQ(c.Zoom(), 5);

    // Turns a call into its error number, with 0 for a call that returns normally. Exceptions
    // other than PavoError pass through and fail the test.
    const auto errorOf = [](auto&& call) {
        try {
            call();
        } catch (const PavoError& e) {
            return e.number();
        }
        return 0;
    };
    // The error depends on the mode: setting ScaleWidth gives 382 at run time and 387 in design
    // mode.
    EXPECT_EQ(errorOf([&] { c.setScaleWidth(1); }), 382);
    EXPECT_EQ(errorOf([&] { (void)c.DontConsiderForCenter(); }), 393);
    container->setDesignMode(true);
    EXPECT_EQ(errorOf([&] { c.setGtAfterPage(true); }), 387);
    EXPECT_EQ(errorOf([&] { c.setScaleWidth(1); }), 387);
    c.setDontConsiderForCenter(true);
    EXPECT_TRUE(c.DontConsiderForCenter());
}

TEST_F(StoredProperties, ADesignModeControlKeepsItselfSmall)
{
    PavoPP1LTR& c = make();
    container->setDesignMode(true);
    // Sizes are in pixels of 15 twips, so this asks for 133 x 66, and the 300 twips kept are 20
    // pixels.
    c.resize(2000 / 15, 1000 / 15);
    QResizeEvent event(c.size(), QSize());
    // Qt holds back the resize event of a hidden widget until it is shown, so the test sends one.
    // sendEvent returns after the handler has run, and the size can be checked at once.
    QCoreApplication::sendEvent(&c, &event);
    EXPECT_EQ(c.size(), QSize(20, 20));   // 300 x 300 twips

    container->setDesignMode(false);
    c.resize(400, 300);
    QResizeEvent runTime(c.size(), QSize());
    QCoreApplication::sendEvent(&c, &runTime);
    EXPECT_EQ(c.size(), QSize(400, 300));
}

TEST_F(StoredProperties, AStartClearsAStoredPageNumberSuppression)
{
    PavoPP1LTR& c = make();
    container->write(QStringLiteral("dontPrintNumberPage"), true, false);
    c.readProperties();
    // Shows that the stored suppression was in force before the start, so a recorded page number
    // can only come from the start clearing it.
    EXPECT_TRUE(c.dontPrintNumberPage());
    c.StartPavoPrintPreview();
    c.printText(QStringLiteral("one"), Pavo::A2_JumpToNextLine);
    c.printLastPage();
    // The page number "-1-" was recorded: the start cleared the suppression.
    QFile items(dir.filePath(QStringLiteral("pavo.rpt")));
    ASSERT_TRUE(items.open(QIODevice::ReadOnly));
    EXPECT_TRUE(items.readAll().contains("-1-"));
}

TEST_F(StoredProperties, ByNameAFailureIsTheLastErrorAndNothingThrows)
{
    PavoPP1LTR& c = make();
    EXPECT_FALSE(c.property("DontConsiderForCenter").toBool());
    EXPECT_EQ(c.lastErrorNumber(), 393);
    // The result true means that the property exists and took the value's type, not that the
    // setter accepted the value. 0x1000000 is one more than the largest 24-bit colour, and the
    // refusal shows only in lastErrorNumber().
    EXPECT_TRUE(c.setProperty("BackColor", QVariant::fromValue<int32_t>(0x1000000)));
    EXPECT_EQ(c.lastErrorNumber(), PavoError::InvalidArgument);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "fxFontsize_Button_Next", Q_ARG(float, 0.0f)));
    EXPECT_EQ(c.lastErrorNumber(), PavoError::InvalidArgument);
    // A call that succeeds puts the last error back to 0, so the failure before it does not
    // linger.
    ASSERT_TRUE(c.setProperty("Zoom", QVariant::fromValue<int16_t>(3)));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_EQ(c.property("Zoom").toInt(), 3);
}

} // namespace
} // namespace Pavo::Internal::test
