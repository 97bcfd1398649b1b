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
// that a line end would move up the page); its widths stay sound. The ascent
// and line spacing of such a font are measured at the largest smaller pixel
// size whose metrics agree with the font's own proportions and scaled up by
// the ratio of the two sizes, which keeps them within a small fraction of a
// twip of the proportional value. Every size the engine measures soundly is
// measured as it is, and widths always are.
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
    const QFont& font() const;

    float width(const QString& text) const;
    float lineSpacing() const;
    // One line spacing per line of the text ("\n" or "\r\n" separated).
    float height(const QString& text) const;
    float ascent() const;

    // The installed family that serves a name, or nothing.
    static std::optional<QString> familyFor(const QString& name);
    // The advance of one line as a surface draws it: a soft hyphen that
    // ends the line shows as a hyphen and so is as wide as one, where the
    // metrics alone measure it as nothing.
    static qreal lineAdvance(const QFontMetricsF& metrics, const QString& line);

    // Dots per metre of a 1440-DPI device, where one unit is one twip.
    static int twipDotsPerMetre();
    // A device of that resolution: text measured or shaped on it is in twips.
    static const QImage& twipDevice();

private:
    void forgetBuiltFont();
    struct VerticalMetrics {
        qreal ascent = 0;
        qreal lineSpacing = 0;
    };
    const QFontMetricsF& metrics() const;
    // Measured once after a change of the font.
    const VerticalMetrics& vertical() const;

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
    // Made when first asked for after a change: a host sets the size and
    // boldness of nearly every font it uses, and most of them are never
    // measured.
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable std::optional<VerticalMetrics> vertical_;
};

} // namespace Pavo::Internal
