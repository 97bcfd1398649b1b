/*
 * Creates one control while the current directory is a temporary folder, starts a preview on it,
 * and then answers width and property queries through members called by name. Both queries use
 * late_ unchecked, so a caller asks ready() first. An error that a member reports fails the
 * running test.
 */
#pragma once

// Text widths as the control measures them, from the control library loaded
// the way the demonstration program loads it, in a job folder of its own.

#include "ControlLibrary.h"
#include "LateBoundControl.h"

#include <QDir>
#include <QTemporaryDir>

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace Pavo::Internal::test {

class ControlMeasure {
public:
    ControlMeasure() : library_(QStringList{QStringLiteral(PAVO_BINARY_DIR "/demo")})
    {
        if (!jobs_.isValid() || !library_.loaded())
            return;
        const QString before = QDir::currentPath();
        // The current directory belongs to the whole process, so it is switched only for creation
        // and start, then put back.
        QDir::setCurrent(jobs_.path());
        control_.reset(library_.createControl(nullptr));
        if (control_) {
            late_ = std::make_unique<LateBoundControl>(*control_, [](const QString& member, int number,
                                                                     const QString& description) {
                ADD_FAILURE() << member.toStdString() << " " << number << " " << description.toStdString();
            });
            late_->call("StartPavoPrintPreview");
        }
        QDir::setCurrent(before);
    }

    bool ready() const { return late_ != nullptr; }

    double width(const QString& text, const QString& font, double size, bool bold)
    {
        late_->set("FontName", font);
        late_->set("FontSize", size);
        late_->set("FontBold", bold);
        return late_->call("TextWidth", {text}).toDouble();
    }

    double property(const char* name) { return late_->get(name).toDouble(); }

private:
    // Members are destroyed in reverse order: late_ before the control it works on, the control
    // before its library.
    QTemporaryDir jobs_;
    ControlLibrary library_;
    std::unique_ptr<QWidget> control_;
    std::unique_ptr<LateBoundControl> late_;
};

} // namespace Pavo::Internal::test
