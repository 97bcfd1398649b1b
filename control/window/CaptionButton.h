#pragma once

#include <QString>
#include <QToolButton>

class QFontMetrics;

namespace Pavo::Internal::window {

// The caption broken at its spaces into lines no wider than `width` pixels
// in `metrics`, joined by line feeds, as a graphical button wraps its
// caption. A word wider than the width stands alone on its line; a caption
// that fits, or has no space, is returned as it is.
QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width);

// A toolbar button whose caption wraps onto further lines where it does not
// fit the button's width, instead of being cut at both ends. Only the
// painted caption wraps: text() stays the caption as set.
class CaptionButton final : public QToolButton {
    Q_OBJECT
public:
    explicit CaptionButton(QWidget* parent);

    // The width the caption has, inside the button's frame, pixels.
    int captionWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Pavo::Internal::window
