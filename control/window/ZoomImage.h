#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace Pavo::Internal::window {

// Image1 and Image2: a picture that reports a click. The picture is drawn
// from its vector source at the widget's size and device pixel ratio, so
// that it is sharp at any ratio, and kept: the page list beneath repaints
// it on every page change, and Qt's shared pixmap cache may have let its
// picture go by then.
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
    QPixmap drawn_;
    QSize drawnSize_;
};

} // namespace Pavo::Internal::window
