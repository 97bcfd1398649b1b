#pragma once

// For runs that nobody watches (screenshots): every modal window is answered
// as soon as it is shown. A message box has its text written to standard
// error and its default button pressed; any other modal window (the about
// box) is handed to the handler, or else closed.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class UnattendedDialogs : public QObject {
    Q_OBJECT
public:
    // `program` names the program in what is written to standard error.
    explicit UnattendedDialogs(QString program = QStringLiteral("PavoPP1_LTR"));

    // What to do with a modal window that is no message box; it must end
    // the window's modal display.
    void setOtherWindowHandler(std::function<void(QWidget&)> handler) { handler_ = std::move(handler); }

    // The texts of the message boxes answered so far.
    const QStringList& messages() const { return messages_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QWidget& window);

    QString program_;
    std::function<void(QWidget&)> handler_;
    QStringList messages_;
};
