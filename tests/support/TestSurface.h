/*
 * Keeps a drawing state in plain members and appends a snapshot of it to a public log at each
 * drawing call, painting nothing. Setters change the state silently; what they set shows up in the
 * log with the next drawing call. Text calls log the position first and then move it, so an entry
 * tells where the text began. Shapes and pictures log their own coordinates and leave the current
 * position where it was. Widths and heights are computed from the font size alone, so expected
 * positions can be worked out by hand.
 */
#pragma once

#include "../../platform/Colour.h"
#include "../../platform/FontSubstitutes.h"
#include "../../platform/Picture.h"
#include "../../platform/Surface.h"

#include <QString>

#include <string>
#include <vector>

namespace Pavo::Internal::test {

// A surface with fixed, simple metrics that logs every drawing call, so that
// tests can assert exact positions, fonts and texts.
//
// Metrics: every character is fontSize x 10 twips wide (120 twips at 12
// points) and a line is fontSize x 24 twips high. Any font name is legal but
// an empty one or one that contains "NoSuch".
class TestSurface final : public Surface {
public:
    static constexpr float kCharWidthPerPoint = 10;
    static constexpr float kLineHeightPerPoint = 24;

    // One entry serves all operations, so fields an operation does not use keep their defaults: x2
    // and y2 stay 0 for text, and for a circle they repeat the centre. Strikethru, transparency
    // and the back colour are not kept here; a test reads those from the surface's getters.
    struct Call {
        std::string op;     // "print", "newLine", "clear", "picture", "line", "box", "circle"
        QString text;
        float x = 0;
        float y = 0;
        float x2 = 0;
        float y2 = 0;
        QString fontName;
        float fontSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int32_t colour = 0;
        float radius = 0;
        float start = 0;
        float end = 0;
        float aspect = 0;
        int drawWidth = 1;
        int drawStyle = 0;
        int drawMode = 13;
        int fillStyle = 1;
        int32_t fillColour = 0;
    };

    std::vector<Call> calls;

    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    void setCurrentX(float x) override { x_ = x; }
    void setCurrentY(float y) override { y_ = y; }
    float scaleWidth() const override { return scaleWidth_; }
    float scaleHeight() const override { return scaleHeight_; }
    float width() const override { return width_; }
    float height() const override { return height_; }
    // The scale size and the outer size are separate values: setting one does not change the
    // other, and neither affects text metrics or coordinates.
    void setScaleSize(float w, float h) override { scaleWidth_ = w; scaleHeight_ = h; }
    void setSize(float w, float h) override { width_ = w; height_ = h; }

    QString fontName() const override { return fontName_; }
    float fontSize() const override { return fontSize_; }
    bool fontBold() const override { return bold_; }
    bool fontItalic() const override { return italic_; }
    bool fontUnderline() const override { return underline_; }
    bool fontStrikethru() const override { return strikethru_; }
    bool fontTransparent() const override { return transparent_; }
    void setFontName(const QString& name) override
    {
        // A name of blanks only counts as empty, and "NoSuch" is matched with its case. The throw
        // comes before the assignment, so the font in use stays after a refusal.
        if (name.trimmed().isEmpty() || name.contains(QLatin1String("NoSuch")))
            throw SurfaceError("illegal font name");
        fontName_ = name;
    }
    void setFontSize(float points) override
    {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // Both limits themselves are legal.
        if (!(points >= kMinFontPoints && points <= kMaxFontPoints))
            throw SurfaceError("illegal font size");
        fontSize_ = points;
    }
    void setFontBold(bool on) override { bold_ = on; }
    void setFontItalic(bool on) override { italic_ = on; }
    void setFontUnderline(bool on) override { underline_ = on; }
    void setFontStrikethru(bool on) override { strikethru_ = on; }
    void setFontTransparent(bool on) override { transparent_ = on; }

    int32_t foreColor() const override { return foreColor_; }
    void setForeColor(int32_t colour) override
    {
        if (!isLegalColour(colour))
            throw SurfaceError("illegal colour");
        foreColor_ = colour;
    }
    int32_t backColor() const override { return backColor_; }
    void setBackColor(int32_t colour) override { backColor_ = colour; }

    void print(const QString& text) override
    {
        // Logged before x_ moves. At 12 points, "Label" printed at x 1200 is logged with x 1200
        // and leaves x_ at 1200 + 5 * 12 * 10 = 1800.
        calls.push_back(textCall("print", text));
        x_ += textWidth(text);
    }
    void newLine() override
    {
        calls.push_back(textCall("newLine", {}));
        x_ = 0;
        // The step uses the font size in force now, not the tallest text on the line: 12 points
        // move y_ down by 288 twips, whatever was printed before.
        y_ += fontSize_ * kLineHeightPerPoint;
    }
    float textWidth(const QString& text) const override
    {
        // Counts UTF-16 units, so a line break inside the text adds a character's width as well.
        return static_cast<float>(text.size()) * fontSize_ * kCharWidthPerPoint;
    }
    float textHeight(const QString& text) const override
    {
        // Empty text still has the height of one line. At 12 points a text with one line break is
        // 2 * 12 * 24 = 576 twips high.
        return static_cast<float>(1 + text.count(QLatin1Char('\n'))) * fontSize_ * kLineHeightPerPoint;
    }
    void clear() override
    {
        // The entry holds the position from before the reset. Earlier entries stay in the log, and
        // font, colours and pen settings carry on unchanged.
        calls.push_back(textCall("clear", {}));
        x_ = 0;
        y_ = 0;
    }

    void paintPicture(const Picture& picture, float x, float y) override
    {
        // Without a given size the picture's own size in twips is used, and the overload below
        // makes the single log entry.
        paintPicture(picture, x, y, picture.widthTwips(), picture.heightTwips());
    }
    void paintPicture(const Picture&, float x, float y, float w, float h) override
    {
        Call c = textCall("picture", {});
        c.x = x;
        c.y = y;
        // Logged as the opposite corner, not as a size: a picture 300 wide at x 100 has x2 400.
        c.x2 = x + w;
        c.y2 = y + h;
        calls.push_back(c);
    }

    void setDrawWidth(int w) override { drawWidth_ = w; }
    void setDrawStyle(int s) override { drawStyle_ = s; }
    void setDrawMode(int m) override { drawMode_ = m; }
    void setFillStyle(int s) override { fillStyle_ = s; }
    void setFillColor(int32_t c) override { fillColour_ = c; }
    int drawWidth() const { return drawWidth_; }
    int drawStyle() const { return drawStyle_; }
    int drawMode() const { return drawMode_; }
    int fillStyle() const { return fillStyle_; }
    int32_t fillColour() const { return fillColour_; }

    void line(float x1, float y1, float x2, float y2, int32_t colour) override { shapeCall("line", x1, y1, x2, y2, colour); }
    void box(float x1, float y1, float x2, float y2, int32_t colour) override { shapeCall("box", x1, y1, x2, y2, colour); }
    void circle(float x, float y, float radius, int32_t colour, float start, float end, float aspect) override
    {
        Call c = shapeCall("circle", x, y, x, y, colour);
        // shapeCall() hands back a copy, so the values only a circle has must be written to the
        // entry it has just appended.
        calls.back().radius = radius;
        calls.back().start = start;
        calls.back().end = end;
        calls.back().aspect = aspect;
        (void)c;
    }

    // The calls of one operation, in order.
    std::vector<Call> callsOf(const std::string& op) const
    {
        // Returns copies, so the result does not follow later drawing; an operation that never
        // happened gives an empty list.
        std::vector<Call> found;
        for (const Call& c : calls) {
            if (c.op == op)
                found.push_back(c);
        }
        return found;
    }

private:
    // Only builds the snapshot; the caller appends it. This lets pictures and shapes replace the
    // position before the entry is logged.
    Call textCall(const char* op, const QString& text) const
    {
        Call c;
        c.op = op;
        c.text = text;
        c.x = x_;
        c.y = y_;
        c.fontName = fontName_;
        c.fontSize = fontSize_;
        c.bold = bold_;
        c.italic = italic_;
        c.underline = underline_;
        c.colour = foreColor_;
        c.drawWidth = drawWidth_;
        c.drawStyle = drawStyle_;
        c.drawMode = drawMode_;
        c.fillStyle = fillStyle_;
        c.fillColour = fillColour_;
        return c;
    }
    // Unlike textCall(), appends the entry itself. The given coordinates and colour replace the
    // current position and fore colour, while pen and fill settings stay as they were last set.
    Call shapeCall(const char* op, float x1, float y1, float x2, float y2, int32_t colour)
    {
        Call c = textCall(op, {});
        c.x = x1;
        c.y = y1;
        c.x2 = x2;
        c.y2 = y2;
        c.colour = colour;
        calls.push_back(c);
        return c;
    }

    float x_ = 0;
    float y_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    float width_ = 0;
    float height_ = 0;
    QString fontName_ = QStringLiteral("Ms Sans Serif");
    float fontSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethru_ = false;
    bool transparent_ = true; // as the Qt surfaces start
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    int drawMode_ = 13;
    int fillStyle_ = 1;
    int32_t fillColour_ = 0;
};

// A picture of a fixed size, for layouts that need no decoding.
class FixedPicture final : public Picture {
public:
    // The size is stored as given, in twips, and is what paintPicture() uses when it is called
    // without a width and height.
    FixedPicture(float widthTwips, float heightTwips) : w_(widthTwips), h_(heightTwips) {}
    float widthTwips() const override { return w_; }
    float heightTwips() const override { return h_; }

private:
    float w_;
    float h_;
};

} // namespace Pavo::Internal::test
