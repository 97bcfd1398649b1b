#include "QtPageCanvas.h"

namespace Pavo::Internal {

namespace {

bool sameFont(const QtFontState& a, const QtFontState& b)
{
    return a.size() == b.size() && a.bold() == b.bold() && a.italic() == b.italic() &&
           a.underline() == b.underline() && a.strikethru() == b.strikethru() &&
           a.transparent() == b.transparent() && a.name() == b.name();
}

} // namespace

const std::shared_ptr<const QtFontState>& QtPageCanvas::printedFont()
{
    if (!printedFont_ || !sameFont(*printedFont_, font_))
        printedFont_ = std::make_shared<const QtFontState>(font_);
    return printedFont_;
}

void QtPageCanvas::print(const QString& text)
{
    // Measured in the font of the moment, whenever the X is read.
    xAfterText_ =
        LaterX(currentX(), [widths = widths_, font = printedFont(), text] { return widths->width(*font, text); });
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
