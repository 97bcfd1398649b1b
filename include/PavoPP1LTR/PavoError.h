#pragma once

#include <PavoPP1LTR/pavopp1ltr_export.h>

#include <QString>

#include <stdexcept>

// The error a public member of the control raises to a host that calls it
// directly in C++: an error number of the control's interface and a readable
// message. A member reached by name through Qt's meta-object system reports
// the same number and message through the control's last error instead (see
// LateBoundInterface.h).
class PAVOPP1LTR_EXPORT PavoError : public std::runtime_error {
public:
    enum Number : int {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        InternalError = 51,         // a failure that is no error of the interface
        BadFileNameOrNumber = 52,   // a job file that is not open
        FileAlreadyOpen = 55,
        DeviceIoError = 57,         // a job file could not be read or written
        PermissionDenied = 70,
        PathFileAccessError = 75,   // a job file could not be created or opened
        SetNotSupportedAtRunTime = 382,
        SetNotPermitted = 387,      // in the container's design mode
        GetNotSupportedAtRunTime = 393,
    };

    PavoError(int number, const QString& message);
    ~PavoError() override;

    int number() const noexcept { return number_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    int number_;
};
