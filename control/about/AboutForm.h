#pragma once

#include "MakerLinks.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace Pavo::Internal {
class ScreenService;
}

namespace Pavo::Internal::about {

class LinkLabel;

// frmAbout_LTR, the control's about box: its name and version, the logo,
// the two texts and the links to the maker's web page and mail address, on
// a client area of 4770 x 5040 twips centred on the screen. OK (Command1)
// closes it. The children carry their design names as object names.
class AboutForm final : public QDialog {
    Q_OBJECT
public:
    // `messages` answers the boxes of the links (the control's message
    // routine); the services outlive the form.
    AboutForm(const ScreenService& screen, MessageService& messages, SystemShell& shell, QWidget* parent = nullptr);

protected:
    // The logo is drawn for the screen's pixel ratio once that is known.
    void showEvent(QShowEvent* event) override;

private:
    MakerLinks links_;
    QLabel* logo_ = nullptr;
};

} // namespace Pavo::Internal::about
