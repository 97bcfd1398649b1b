#include "QtTextWidthCache.h"

#include "QtFontState.h"

#include <QImage>

namespace Pavo::Internal {

namespace {

// The text to keep: the caller's string, shared, unless it holds a far
// larger buffer than the text needs.
QString compact(const QString& text)
{
    return text.capacity() <= QtTextWidthCache::kMaxTextLength ? text : QString(text.constData(), text.size());
}

} // namespace

bool QtTextWidthCache::isFont(const FontWidths& known, const QtFontState& font)
{
    return known.size == font.size() && known.bold == font.bold() && known.italic == font.italic() &&
           known.underline == font.underline() && known.strikethru == font.strikethru() &&
           known.family == font.family();
}

float QtTextWidthCache::measure(FontWidths& known, const QtFontState& font, const QString& text)
{
    // Texts of several lines take the widest line: the font state knows how.
    if (text.contains(QLatin1Char('\n')))
        return font.width(text);
    // A one-line text is shaped as Qt shapes it, at a third of its cost:
    // the same advance, bit for bit.
    if (!known.shaperTried) {
        known.shaper = QtLineShaper::forFont(QFont(font.font(), &QtFontState::twipDevice()));
        known.shaperTried = true;
    }
    float width = 0;
    if (known.shaper && known.shaper->advance(text, width))
        return width;
    if (!known.metrics)
        known.metrics.emplace(font.font(), &QtFontState::twipDevice());
    return static_cast<float>(QtFontState::lineAdvance(*known.metrics, text));
}

QtTextWidthCache::FontWidths& QtTextWidthCache::widthsFor(const QtFontState& font)
{
    // Items of one font usually follow each other.
    if (lastFont_ < fonts_.size() && isFont(fonts_[lastFont_], font))
        return fonts_[lastFont_];
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (isFont(fonts_[i], font)) {
            lastFont_ = i;
            return fonts_[i];
        }
    }
    if (fonts_.size() >= kMaxFonts)
        clearAll();
    fonts_.push_back(
        {font.family(), font.size(), font.bold(), font.italic(), font.underline(), font.strikethru(), {}, {}, {}, false});
    lastFont_ = fonts_.size() - 1;
    return fonts_.back();
}

float QtTextWidthCache::width(const QtFontState& font, const QString& text)
{
    if (text.size() > kMaxTextLength)
        return font.width(text);
    FontWidths& known = widthsFor(font);
    const auto found = known.widths.constFind(text);
    if (found != known.widths.cend())
        return *found;
    if (lastMeasuredFont_ == lastFont_ && !lastText_.isNull() && lastText_ == text)
        return lastWidth_;

    const float measured = measure(known, font, text);
    lastText_ = compact(text);
    lastMeasuredFont_ = lastFont_;
    lastWidth_ = measured;
    // The font's place seeds the hash, so that one text in two fonts is two
    // sightings.
    const auto hash = static_cast<std::uint32_t>(qHash(text, lastFont_));
    std::uint32_t& sighting = sightings_[hash % kSightingSlots];
    if (sighting != hash) {
        sighting = hash;
        return measured;
    }
    if (entries_ >= kMaxEntries) {
        // Full: start again, keeping the fonts (and so `known`).
        for (FontWidths& f : fonts_)
            f.widths.clear();
        entries_ = 0;
    }
    known.widths.insert(lastText_, measured);
    ++entries_;
    return measured;
}

void QtTextWidthCache::clear()
{
    for (FontWidths& font : fonts_)
        font.widths.clear();
    lastText_ = QString();
    entries_ = 0;
    sightings_.fill(0);
}

void QtTextWidthCache::clearAll()
{
    clear();
    fonts_.clear();
    lastFont_ = 0;
}

} // namespace Pavo::Internal
