#pragma once

#include <QString>

#include <array>

namespace Pavo::Internal {

// The texts the preview's own message boxes show, indexed by
// txtMessageType (texts 0 to 3; slot 4 stays empty), the centring notice,
// and the last answer of a box that asks.
struct MessageTable {
    static constexpr int kLastUsedSlot = 3;
    static constexpr const char* kCenteringNotice = "Please wait for centering all pages";

    std::array<QString, 5> texts;
    QString centeringNotice = QString::fromLatin1(kCenteringNotice);
    // The platform's answer code as text: "6" Yes, "7" No, "1" OK.
    QString lastAnswer;

    MessageTable() { restoreDefaults(); }

    // What every job start gives.
    void restoreDefaults()
    {
        texts = {QStringLiteral("Please write number of copies 1 or higher"),
                 QStringLiteral("Is the number of copies OK?"), QStringLiteral("Not found any more"),
                 QStringLiteral("Printer problem!\r\nPlease check if a printer is connected to the computer\r\n"
                                "and that it is online"),
                 QString()};
        centeringNotice = QString::fromLatin1(kCenteringNotice);
    }
};

} // namespace Pavo::Internal
