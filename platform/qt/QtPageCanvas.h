#pragma once

#include "QtSurfaceBase.h"
#include "QtTextWidthCache.h"

#include <array>
#include <memory>

namespace Pavo::Internal {

// The hidden page canvas a job is recorded on. It is never shown, so it keeps
// only what recording reads back: position, font, colours and the text
// measurements; drawing moves the position and paints nothing (a page-sized
// image at one pixel per twip would take most of a gigabyte).
//
// Widths of short texts are kept per font (QtTextWidthCache), so that a
// text the report prints again is not shaped again; the job start lets them
// go with forgetMeasuredTexts().
//
// The X after a text owes the text's width until it is read (LaterX): a
// host that sets X before each text never has its texts measured. What a
// text owes is kept in a few nodes that serve text after text once no X
// holds them, so that recording a text allocates nothing.
class QtPageCanvas final : public QtSurfaceBase {
public:
    float currentX() const override { return xAfterText_.value(); }
    LaterX currentXLater() const override { return xAfterText_; }
    void setCurrentX(float x) override { xAfterText_ = x; }
    void print(const QString& text) override;
    void newLine() override;
    void clear() override;

    float textWidth(const QString& text) const override { return widths_->width(font_, text); }
    void forgetMeasuredTexts() override { widths_->clear(); }
    // Widths kept from earlier measurements.
    qsizetype measuredTexts() const { return widths_->size(); }

    void paintPicture(const Picture&, float, float) override {}
    void paintPicture(const Picture&, float, float, float, float) override {}

    void setDrawWidth(int) override {}
    void setDrawStyle(int) override {}
    void setDrawMode(int) override {}
    void setFillStyle(int) override {}
    void setFillColor(int32_t) override {}
    void line(float, float, float, float, int32_t) override {}
    void box(float, float, float, float, int32_t) override {}
    void circle(float, float, float, int32_t, float, float, float) override {}

private:
    // The width a printed text owes, in the font it was printed in.
    struct PrintedText final : LaterX::Owed {
        std::shared_ptr<QtTextWidthCache> widths;
        std::shared_ptr<const QtFontState> font;
        QString text;
        float width() override { return widths->width(*font, text); }
    };
    // A node no X holds, made anew when every kept one is held.
    LaterX::Held<PrintedText> freePrintedText();

    // The font of the moment, shared by the Xs of the texts printed in it
    // since it last changed: copied at the first text after a change.
    const std::shared_ptr<const QtFontState>& printedFont();

    // Shared with the X a text leaves owing its width, which may be read
    // after the canvas is gone.
    std::shared_ptr<QtTextWidthCache> widths_ = std::make_shared<QtTextWidthCache>();
    // The current X, as print() or setCurrentX() left it.
    LaterX xAfterText_;
    std::shared_ptr<const QtFontState> printedFont_;
    unsigned printedFontGeneration_ = 0;
    // The X after the last text, the Xs the recording keeps of the text
    // before it (where it ended, the stored CurrentX), and the next text.
    std::array<LaterX::Held<PrintedText>, 4> printedTexts_;
};

} // namespace Pavo::Internal
