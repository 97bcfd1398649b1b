/*
 * Follows the two links through the system shell, asking first whether the computer is connected
 * and telling the user by message box when it isn't. Both routes end in open(), which reports a
 * failed launch.
 */
#include "MakerLinks.h"

#include "../../platform/MessageService.h"
#include "../../platform/SystemShell.h"

namespace Pavo::Internal::about {

namespace {

const QString kNotConnectedForWeb = QStringLiteral("Your computer is not connected now to the Internet.\r\n"
                                                   "If you want to connect to Pavo Web page\r\n"
                                                   "please have connection to the Internet\r\n"
                                                   "and then click again the link.");
const QString kNotConnectedForMail = QStringLiteral("Your computer is not connected now to the Internet.\r\n"
                                                    "Do you want anyway to write a message\r\n"
                                                    "in order to send it to us latter?\r\n");

} // namespace

void MakerLinks::openMakerWebPage()
{
    // Being offline ends the attempt here: after the notice the user has to click the link again.
    if (!shell_.connected()) {
        messages_.beep();
        messages_.show(kNotConnectedForWeb, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    open(QUrl(QString::fromLatin1(kMakerWebPage)));
}

void MakerLinks::writeMailToMaker()
{
    if (!shell_.connected()) {
        messages_.beep();
        // Only No stops here; with Yes the mail program is opened even offline, since a message
        // can be written now and sent later.
        if (messages_.show(kNotConnectedForMail, MessageButtons::YesNo, MessageIcon::None) == MessageAnswer::No)
            return;
    }
    open(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kMakerMailAddress)));
}

void MakerLinks::open(const QUrl& url)
{
    // The box shows the whole URL, so for mail the address appears with its mailto: prefix.
    if (!shell_.open(url))
        messages_.show(QStringLiteral("No program on this computer opens\r\n") + url.toString(),
                       MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace Pavo::Internal::about
