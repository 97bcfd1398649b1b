#include "../support/ControlFixture.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>

#include <utility>
#include <vector>

namespace Pavo::Internal::test {
namespace {

// A control whose errorOccurred signals are kept.
class ErrorChannel : public ControlFixture {
protected:
    PavoPP1LTR& watched(bool start = true)
    {
        PavoPP1LTR& c = start ? started() : make();
        QObject::connect(&c, &PavoPP1LTR::errorOccurred,
                         [this](int number, const QString& description) { signalled.emplace_back(number, description); });
        return c;
    }

    bool invokeMargins(PavoPP1LTR& c, float left, Qt::ConnectionType type = Qt::DirectConnection)
    {
        return QMetaObject::invokeMethod(&c, "fxMargins", type, Q_ARG(float, left), Q_ARG(float, 1), Q_ARG(float, 1),
                                         Q_ARG(float, 1));
    }

    std::vector<std::pair<int, QString>> signalled;
};

TEST_F(ErrorChannel, ADirectCallThrowsAndLeavesTheLastErrorAlone)
{
    PavoPP1LTR& c = watched();
    try {
        c.fxMargins(5, 1, 1, 1);
        ADD_FAILURE() << "a margin of 5 cm was taken";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::InvalidArgument);
    }
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_TRUE(signalled.empty());
}

TEST_F(ErrorChannel, TheSameMemberByNameSetsTheLastErrorAndSignalsIt)
{
    PavoPP1LTR& c = watched();
    const float leftBefore = c.gtLeftMargin();
    QString thrown;
    try {
        c.fxMargins(5, 1, 1, 1);
    } catch (const PavoError& e) {
        thrown = e.message();
    }

    EXPECT_TRUE(invokeMargins(c, 5));
    EXPECT_EQ(c.lastErrorNumber(), PavoError::InvalidArgument);
    EXPECT_EQ(c.lastErrorDescription(), thrown);
    ASSERT_EQ(signalled.size(), 1u);
    EXPECT_EQ(signalled[0].first, PavoError::InvalidArgument);
    EXPECT_EQ(signalled[0].second, thrown);
    // Nothing was changed by the failed call.
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), leftBefore);

    // Reading the last error by name does not clear it.
    EXPECT_EQ(c.property("lastErrorNumber").toInt(), PavoError::InvalidArgument);
    EXPECT_EQ(c.property("lastErrorNumber").toInt(), PavoError::InvalidArgument);
    EXPECT_EQ(c.property("lastErrorDescription").toString(), thrown);
}

TEST_F(ErrorChannel, EachCallByNameClearsTheLastErrorFirst)
{
    PavoPP1LTR& c = watched();
    EXPECT_TRUE(invokeMargins(c, 5));
    ASSERT_EQ(c.lastErrorNumber(), PavoError::InvalidArgument);

    float left = -1;
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "gtLeftMargin", Q_RETURN_ARG(float, left)));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_TRUE(c.lastErrorDescription().isEmpty());
    EXPECT_FLOAT_EQ(left, c.gtLeftMargin());
    EXPECT_EQ(signalled.size(), 1u);

    // A property set by name clears it as well, and a refused one sets it.
    c.setProperty("CurrentX", 100.0f);
    EXPECT_EQ(c.lastErrorNumber(), 0);
    c.setProperty("ScaleWidth", 1.0f);
    EXPECT_EQ(c.lastErrorNumber(), PavoError::SetNotSupportedAtRunTime);
    c.setProperty("CurrentY", 100.0f);
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_EQ(signalled.size(), 2u);
}

// The file errors reach a caller by name the same way: printing before a job
// is started finds the job item file not open.
TEST_F(ErrorChannel, AFileErrorByNameIsReportedWithItsNumber)
{
    PavoPP1LTR& c = watched(false);
    EXPECT_THROW(c.printText(QStringLiteral("early"), Pavo::A2_JumpToNextLine), PavoError);
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "printText", Q_ARG(QString, QStringLiteral("early")),
                                          Q_ARG(Pavo::AfterPrintType, Pavo::A2_JumpToNextLine)));
    EXPECT_EQ(c.lastErrorNumber(), PavoError::BadFileNameOrNumber);
    EXPECT_EQ(signalled.size(), 1u);
}

// A queued call runs from the event loop, where an exception must never
// arrive.
TEST_F(ErrorChannel, AQueuedCallByNameFailsIntoTheLastError)
{
    PavoPP1LTR& c = watched();
    EXPECT_TRUE(invokeMargins(c, -1, Qt::QueuedConnection));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.lastErrorNumber(), PavoError::InvalidArgument);
    EXPECT_EQ(signalled.size(), 1u);
}

// By name, twips and points are doubles (the type forms hold); one that no
// float holds is refused as overflow, not cut to infinity.
TEST_F(ErrorChannel, ATwipsValueBeyondFloatByNameIsAnOverflowAndChangesNothing)
{
    PavoPP1LTR& c = watched();
    c.setCurrentX(100);
    EXPECT_TRUE(c.setProperty("CurrentX", 1e300));
    EXPECT_EQ(c.lastErrorNumber(), PavoError::Overflow);
    EXPECT_FLOAT_EQ(c.CurrentX(), 100);
    EXPECT_TRUE(c.setProperty("CurrentX", 250.5));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_DOUBLE_EQ(c.property("CurrentX").toDouble(), 250.5);
    EXPECT_EQ(signalled.size(), 1u);
}

// Qt calls a member by name through the meta-object of the class that
// declares it. The control's own class must declare none (signals aside, they
// run no code of ours), or that member would throw through Qt's code: every
// one belongs in LateBoundInterface.h.
TEST_F(ErrorChannel, EveryMemberReachedByNameIsDeclaredInTheLateBoundInterface)
{
    const QMetaObject& own = PavoPP1LTR::staticMetaObject;
    for (int i = own.methodOffset(); i < own.methodCount(); ++i) {
        if (own.method(i).methodType() != QMetaMethod::Signal)
            ADD_FAILURE() << "PavoPP1LTR declares " << own.method(i).methodSignature().constData();
    }
    for (int i = own.propertyOffset(); i < own.propertyCount(); ++i)
        ADD_FAILURE() << "PavoPP1LTR declares the property " << own.property(i).name();
    EXPECT_STREQ(make().metaObject()->className(), "PavoPP1LTR");
}

} // namespace
} // namespace Pavo::Internal::test
