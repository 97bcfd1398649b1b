#pragma once

#include <QUrl>

namespace Pavo::Internal {
class MessageService;
class SystemShell;
}

namespace Pavo::Internal::about {

// The maker's addresses the about box links to.
inline constexpr char kMakerWebPage[] = "https://pavo.example.org";
inline constexpr char kMakerMailAddress[] = "support@pavo.example.org";

// What the about box's two links do. The connected state is asked for at
// each click; the boxes go through the message service the control gives
// (its message routine), so a host's script or a test answers them.
class MakerLinks {
public:
    MakerLinks(SystemShell& shell, MessageService& messages) : shell_(shell), messages_(messages) {}

    // Connected: the web page opens. Not connected: a beep and a box saying
    // so, and nothing opens.
    void openMakerWebPage();
    // Not connected: a beep and the question whether to write anyway; No
    // ends here. Then a new message to the maker opens in the mail program.
    void writeMailToMaker();

private:
    // A link no program here opens is said so, not left without an answer.
    void open(const QUrl& url);

    SystemShell& shell_;
    MessageService& messages_;
};

} // namespace Pavo::Internal::about
