// tfCenterPages as a host reaches it, directly and by name.

#include "../support/ControlFixture.h"

#include <QMetaObject>

namespace Pavo::Internal::test {
namespace {

using CenterPagesMember = ControlFixture;

TEST_F(CenterPagesMember, IsReachedDirectlyAndByNameWithoutError)
{
    PavoPP1LTR& c = started();
    c.tfCenterPages(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "tfCenterPages", Q_ARG(bool, false)));
    EXPECT_EQ(c.property("lastErrorNumber").toInt(), 0);
}

} // namespace
} // namespace Pavo::Internal::test
