#include "QtPageCanvas.h"

namespace Pavo::Internal {

const std::shared_ptr<const QtFontState>& QtPageCanvas::printedFont()
{
    if (!printedFont_ || printedFontGeneration_ != fontGeneration()) {
        printedFont_ = std::make_shared<const QtFontState>(font_);
        printedFontGeneration_ = fontGeneration();
    }
    return printedFont_;
}

std::shared_ptr<QtPageCanvas::PrintedText> QtPageCanvas::freePrintedText()
{
    for (std::shared_ptr<PrintedText>& kept : printedTexts_) {
        if (!kept)
            kept = std::make_shared<PrintedText>();
        // Held by nothing but the canvas: no X can read it any more.
        if (kept.use_count() == 1)
            return kept;
    }
    return std::make_shared<PrintedText>();
}

void QtPageCanvas::print(const QString& text)
{
    // Measured in the font of the moment, whenever the X is read.
    const float start = currentX();
    std::shared_ptr<PrintedText> owed = freePrintedText();
    owed->restart(start);
    if (owed->widths != widths_)
        owed->widths = widths_;
    if (owed->font != printedFont())
        owed->font = printedFont();
    owed->text = text;
    xAfterText_ = LaterX(std::move(owed));
}

void QtPageCanvas::newLine()
{
    setCurrentX(0);
    y_ += font_.lineSpacing();
}

void QtPageCanvas::clear()
{
    setCurrentX(0);
    y_ = 0;
}

} // namespace Pavo::Internal
