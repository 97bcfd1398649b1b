#pragma once

#include "../support/InTemporaryDirectory.h"
#include "../support/ScriptedColourPicker.h"
#include "../support/ScriptedHostWindow.h"
#include "../support/ScriptedPrinterSetup.h"
#include "../support/ScriptedServices.h"

#include "../../control/window/PreviewWindow.h"
#include "../../control/window/WindowWidgets.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Pavo::Internal::test {

// A control with its preview window on the real Qt canvas in a fresh current
// directory: a screen of the given width at 96 DPI (640 x 480 pixels unless
// the test says otherwise), no printer, scripted message boxes and colour
// picker, a host window that only counts its unloads, and a container the
// test can put in design mode.
class WindowFixture : public InTemporaryDirectory {
protected:
    void TearDown() override
    {
        control.reset();
        InTemporaryDirectory::TearDown();
    }

    PavoPP1LTR& make(float screenWidthPixels = 640, float screenHeightPixels = 480)
    {
        ScriptedServices made = scriptedServices(screenWidthPixels, screenHeightPixels);
        messages = made.messages;
        container = made.container;
        auto picker = std::make_unique<ScriptedColourPicker>();
        colours = picker.get();
        made.services->colours = std::move(picker);
        auto setup = std::make_unique<ScriptedPrinterSetup>();
        printerSetup = setup.get();
        made.services->printerSetup = std::move(setup);
        auto host = std::make_unique<ScriptedHostWindow>();
        hostWindow = host.get();
        made.services->hostWindow = std::move(host);
        adjustServices(*made.services);
        control = makeControl(std::move(made.services));
        return *control;
    }

    PavoPP1LTR& started()
    {
        make().StartPavoPrintPreview();
        return *control;
    }

    // A one-page job, ended: the first page is on show.
    PavoPP1LTR& finishedJob()
    {
        PavoPP1LTR& c = started();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(24);
        c.setFontBold(true);
        c.printText(QStringLiteral("The first page of the job"), Pavo::A2_JumpToNextLine);
        c.printBox(1000, 2000, 5000, 4000, 0x000000FF, 0, 13, 2, 0, Pavo::A0_AlignNone, QString());
        c.printLastPage();
        return c;
    }

    // Every zoom option switched on and confirmed in the zoom options dialog:
    // the page canvas is then the page magnified at every zoom.
    void everyZoomOptionOn() const
    {
        child<QAbstractButton>("chkZoomWidth")->setChecked(true);
        child<QAbstractButton>("chkZoomHeight")->setChecked(true);
        child<QAbstractButton>("cmdOKZoomOptions")->click();
    }

    // The control shown as a window of its own with the keyboard focus.
    void showWithFocus() const
    {
        control->show();
        QApplication::setActiveWindow(control.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(control.get()));
    }

    // A test fixture's own printers, print targets, ... before the control is made.
    virtual void adjustServices(ControlServices&) {}

    window::PreviewWindow& window() const { return *control->findChild<window::PreviewWindow*>(); }

    template <class W = QWidget>
    W* child(const char* name) const
    {
        return control->findChild<W*>(QString::fromLatin1(name));
    }

    QString text(const char* name) const
    {
        if (auto* b = child<QAbstractButton>(name))
            return b->text();
        return window::caption(*child(name));
    }

    QByteArray definitionsBytes() const
    {
        QFile f(dir.filePath(QStringLiteral("pavo.dfn")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<PavoPP1LTR> control;
    ScriptedMessages* messages = nullptr;
    ScriptedColourPicker* colours = nullptr;
    ScriptedPrinterSetup* printerSetup = nullptr;
    ScriptedHostWindow* hostWindow = nullptr;
    InMemoryPropertyBag* container = nullptr;
};

} // namespace Pavo::Internal::test
