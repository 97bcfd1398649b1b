#pragma once

// The control as a late-bound host sees it: a QWidget whose members are
// reached by name through Qt's meta-object system, the way a script or a
// form designer reaches them. No header of the control is included here.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

class QWidget;

class LateBoundControl {
public:
    // Told of every failed call: the member's name, the control's error
    // number (0 when the member itself could not be called) and its text.
    using ErrorSink = std::function<void(const QString& member, int number, const QString& description)>;

    LateBoundControl(QWidget& control, ErrorSink errors);

    // Calls the member with this name and as many parameters as arguments;
    // each argument is converted to the parameter's type (a number to an
    // enumeration, a double to a float), and parameters passed by reference
    // are handed a copy, whose written-back value is not looked at. Returns the member's result, or an invalid value
    // when it has none or the call failed.
    QVariant call(const char* member, const QVariantList& arguments = {});
    void set(const char* property, const QVariant& value);
    QVariant get(const char* property);

    QWidget& widget() { return control_; }

private:
    // The control's last error after a call by name: reported when set.
    void reportLastError(const char* member);

    QWidget& control_;
    ErrorSink errors_;
};
