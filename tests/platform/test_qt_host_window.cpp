// The Qt host window: the Close button's unload closes the control's
// top-level window, once the click that asked has been handled.

#include "../../platform/qt/widgets/QtHostWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

TEST(QtHostWindow, UnloadClosesTheTopLevelWindowAfterTheEventThatAsked)
{
    QPointer<QWidget> form = new QWidget;
    form->setAttribute(Qt::WA_DeleteOnClose);
    auto* holder = new QWidget(form);
    auto* control = new QWidget(holder);
    form->show();

    QtHostWindow().unload(*control);
    ASSERT_TRUE(form) << "nothing is closed inside the asking event";
    EXPECT_TRUE(form->isVisible());

    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "the form, not only the control's parent, is closed";
}

} // namespace
} // namespace Pavo::Internal
