#pragma once

#include <QLabel>

namespace Pavo::Internal::about {

// A label that works as a link: a hand-shaped pointer, and clicked() on a
// left click or, once it has the focus (Tab), on Return or Space.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Pavo::Internal::about
