#include "QtPageCanvas.h"

#include <algorithm>

namespace Pavo::Internal {

const std::shared_ptr<const QtFontState>& QtPageCanvas::printedFont()
{
    if (!printedFont_ || printedFontGeneration_ != fontGeneration()) {
        printedFont_ = std::make_shared<const QtFontState>(font_);
        printedFontGeneration_ = fontGeneration();
    }
    return printedFont_;
}

LaterX::Held<QtPageCanvas::PrintedText> QtPageCanvas::freePrintedText()
{
    for (LaterX::Held<PrintedText>& kept : printedTexts_) {
        if (!kept)
            kept = LaterX::Held<PrintedText>::make();
        // Held by nothing but the canvas: no X can read it any more.
        if (kept.holders() == 1)
            return kept;
    }
    return LaterX::Held<PrintedText>::make();
}

void QtPageCanvas::print(const QString& text)
{
    // Measured in the font of the moment, whenever the X is read.
    const float start = currentX();
    LaterX::Held<PrintedText> owed = freePrintedText();
    owed->restart(start);
    if (owed->widths != widths_)
        owed->widths = widths_;
    if (owed->font != printedFont())
        owed->font = printedFont();
    // Copied into the node's own characters: sharing the caller's string
    // would count a reference, atomically, for every text.
    owed->text.resize(text.size());
    std::copy(text.cbegin(), text.cend(), owed->text.begin());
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
