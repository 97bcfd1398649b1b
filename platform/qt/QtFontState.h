#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <optional>

namespace Pavo::Internal {

// Font state of a Qt surface and its measurements. Text is measured with
// unhinted design metrics on a 1440-DPI device, so one device unit is one
// twip and widths scale linearly with the size.
//
// Qt's font engine gives wrong vertical metrics for very large pixel sizes
// (on the 1440-DPI device an ascent of -16384 from about 905 points on, so
// that a line would move up the page). Such a font is measured at the
// largest smaller pixel size whose metrics agree with the font's own
// proportions, and every measurement is scaled up by the ratio of the two
// sizes: within a small fraction of a twip per glyph of the proportional
// value. Every size the engine measures soundly is measured as it is.
class QtFontState {
public:
    QtFontState();

    const QString& name() const { return name_; }
    // The installed family that serves the name.
    const QString& family() const { return family_; }
    float size() const { return size_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    bool underline() const { return underline_; }
    bool strikethru() const { return strikethru_; }
    bool transparent() const { return transparent_; }

    // Throws SurfaceError when no installed family serves the name.
    void setName(const QString& name);
    // Throws SurfaceError below 1 or above 2048 points (or not a number).
    void setSize(float points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrikethru(bool on);
    void setTransparent(bool on) { transparent_ = on; }

    // The font at its point size, for a painter on any device.
    const QFont& font() const { return font_; }

    // The font every measurement is made with on the twip device, and the
    // factor that turns its twips into the twips of font(): the font itself
    // and 1, except for the very large sizes above. A surface that lays out
    // or draws text itself does so with measuringFont() on the twip device
    // under a further painter scale of measuringScale(), and multiplies
    // what its layout measures by measuringScale().
    const QFont& measuringFont() const;
    qreal measuringScale() const;

    float width(const QString& text) const;
    float lineSpacing() const;
    // One line spacing per line of the text ("\n" or "\r\n" separated).
    float height(const QString& text) const;
    float ascent() const;

    // The installed family that serves a name, or nothing.
    static std::optional<QString> familyFor(const QString& name);

    // Dots per metre of a 1440-DPI device, where one unit is one twip.
    static int twipDotsPerMetre();
    // A device of that resolution: text measured or shaped on it is in twips.
    static const QImage& twipDevice();

private:
    void rebuild();
    // Chooses the measuring font for the current font, once after a change.
    void resolveMeasuring() const;
    const QFontMetricsF& metrics() const;

    QString name_;
    QString family_;
    float size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethru_ = false;
    // Text is drawn over what is on the page, as a picture box draws it
    // unless told otherwise: nothing sets it off during recording.
    bool transparent_ = true;
    QFont font_;
    mutable bool measuringResolved_ = false;
    mutable QFont measuringFont_;
    mutable qreal measuringScale_ = 1;
    mutable std::optional<QFontMetricsF> metrics_;
};

} // namespace Pavo::Internal
