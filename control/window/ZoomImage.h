#pragma once

#include <QIcon>
#include <QWidget>

namespace Pavo::Internal::window {

// Image1 and Image2: a picture that reports a click. The picture is drawn
// from its vector source at every paint, so that it is sharp at any device
// pixel ratio.
class ZoomImage final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setPicture(const QIcon& picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
};

} // namespace Pavo::Internal::window
