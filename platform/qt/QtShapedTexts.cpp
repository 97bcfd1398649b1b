#include "QtShapedTexts.h"

#include <QHashFunctions>
#include <QTextLine>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace Pavo::Internal {

QtShapedTexts::QtShapedTexts(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1)
{
    option_.setTextDirection(Qt::LeftToRight);
    option_.setWrapMode(QTextOption::NoWrap);
    // Sized once for a full generation, so that filling one never rehashes;
    // the bucket arrays pass from generation to generation.
    newer_.reserve(capacity_);
    older_.reserve(capacity_);
    retired_.reserve(capacity_);
}

QtShapedTexts::Key::Key(const ShapingFont& f, const QString& t) : font(f), text(t)
{
    const unsigned flags =
        (f.bold ? 1u : 0u) | (f.italic ? 2u : 0u) | (f.underline ? 4u : 0u) | (f.strikethru ? 8u : 0u);
    hash = qHashMulti(qHash(text), f.name, std::bit_cast<std::uint32_t>(f.size), flags);
}

QtShapedTexts::RecentLayout* QtShapedTexts::recent(const Key& key)
{
    for (RecentLayout& kept : recent_) {
        if (kept.layout && kept.key == key)
            return &kept;
    }
    return nullptr;
}

QtShapedTexts::RecentLayout& QtShapedTexts::shapeRecent(const Key& key, const QFont& font)
{
    RecentLayout& slot = recent_[nextRecent_];
    nextRecent_ = (nextRecent_ + 1) % kRecentKept;
    // A slot's layout takes the next text in turn, so that its engine is
    // not made anew for every text.
    if (!slot.layout) {
        slot.layout = std::make_unique<QTextLayout>(key.text, font);
        slot.layout->setTextOption(option_);
        slot.layout->setCacheEnabled(true);
    } else {
        if (!(slot.key.font == key.font))
            slot.layout->setFont(font);
        slot.layout->setText(key.text);
    }
    slot.key = key;
    slot.layout->beginLayout();
    slot.layout->createLine();
    slot.layout->endLayout();
    slot.measured = Shaped();
    const QTextLine line = slot.layout->lineAt(0);
    if (line.isValid()) {
        // The same advance QtFontState (and so the recording) measures.
        slot.measured.width = static_cast<float>(line.horizontalAdvance());
        slot.measured.lineAscent = static_cast<float>(line.ascent());
    }
    return slot;
}

QtLineShaper* QtShapedTexts::shaperFor(const ShapingFont& key, const QFont& font)
{
    if (lastShaper_ < shapers_.size() && shapers_[lastShaper_].font == key)
        return shapers_[lastShaper_].shaper.get();
    const auto same =
        std::find_if(shapers_.begin(), shapers_.end(), [&](const FontShaper& s) { return s.font == key; });
    if (same != shapers_.end()) {
        lastShaper_ = static_cast<std::size_t>(same - shapers_.begin());
        return same->shaper.get();
    }
    // Fonts are few: a report has a handful, a zoom a handful of sizes.
    constexpr std::size_t kShapersKept = 64;
    if (shapers_.size() >= kShapersKept)
        shapers_.erase(shapers_.begin());
    shapers_.push_back(FontShaper{key, QtLineShaper::forFont(font)});
    lastShaper_ = shapers_.size() - 1;
    return shapers_.back().shaper.get();
}

bool QtShapedTexts::shapeLine(const Key& key, const QFont& font, Shaped& shaped)
{
    // Qt draws the underline and strike-out line of a glyph run in the
    // wrong place under a scaled painter: such texts are laid out by Qt.
    if (key.font.underline || key.font.strikethru)
        return false;
    QtLineShaper* shaper = shaperFor(key.font, font);
    if (!shaper || !shaper->shape(key.text, line_))
        return false;
    shaped.width = line_.width;
    shaped.lineAscent = line_.ascent;
    shaped.hasRuns = true;
    shaped.runs = QList<QGlyphRun>{line_.run};
    return true;
}

void QtShapedTexts::rotate()
{
    // Each text the newer generation took let one retired text go, so the
    // retired generation is already empty here.
    retired_.clear();
    std::swap(retired_, older_);
    std::swap(older_, newer_);
}

QtShapedTexts::Shaped& QtShapedTexts::keepNew(Key&& key, Shaped&& shaped)
{
    if (retired_.empty())
        return newer_.emplace(std::move(key), std::move(shaped)).first->second;
    auto node = retired_.extract(retired_.begin());
    node.key() = std::move(key);
    node.mapped() = std::move(shaped);
    return newer_.insert(std::move(node)).position->second;
}

QtShapedTexts::Shaped& QtShapedTexts::find(Key&& key, const QFont& font)
{
    if (const auto kept = newer_.find(key); kept != newer_.end())
        return kept->second;
    if (newer_.size() >= capacity_)
        rotate();
    if (auto node = older_.extract(key)) {
        // One retired text let go for each text kept, so that the retired
        // generation is gone by the next rotation.
        if (!retired_.empty())
            retired_.erase(retired_.begin());
        return newer_.insert(std::move(node)).position->second;
    }
    Shaped measured;
    if (!shapeLine(key, font, measured))
        measured = shapeRecent(key, font).measured;
    return keepNew(std::move(key), std::move(measured));
}

const QtShapedTexts::Shaped& QtShapedTexts::shaped(const ShapingFont& key, const QFont& font, const QString& text,
                                                   bool withRuns)
{
    return shaped(Key{key, text}, font, withRuns);
}

const QtShapedTexts::Shaped& QtShapedTexts::shaped(Key&& wanted, const QFont& font, bool withRuns)
{
    const ShapingFont& key = wanted.font;
    if (!page_.empty()) {
        if (const auto kept = page_.find(wanted); kept != page_.end())
            return kept->second;
    }
    if (!withRuns)
        return find(std::move(wanted), font);
    Shaped& found = find(Key(wanted), font);
    // Qt draws the underline and strike-out line of a glyph run in the
    // wrong place under a scaled painter: such texts are drawn from their
    // layouts.
    if (!found.hasRuns && !key.underline && !key.strikethru) {
        const RecentLayout* kept = recent(wanted);
        found.runs = (kept ? *kept : shapeRecent(wanted, font)).layout->glyphRuns();
        found.hasRuns = true;
    }
    return found;
}

const QtShapedTexts::Shaped& QtShapedTexts::shapedRecently(const ShapingFont& key, const QFont& font,
                                                           const QString& text)
{
    Key wanted{key, text};
    for (const RecentLine& kept : recentLines_) {
        if (kept.shaped.hasRuns && kept.key == wanted)
            return kept.shaped;
    }
    if (const RecentLayout* kept = recent(wanted))
        return kept->measured;
    RecentLine& slot = recentLines_[nextRecentLine_];
    if (shapeLine(wanted, font, slot.shaped)) {
        nextRecentLine_ = (nextRecentLine_ + 1) % kRecentKept;
        slot.key = std::move(wanted);
        return slot.shaped;
    }
    return shapeRecent(wanted, font).measured;
}

const QTextLayout& QtShapedTexts::layout(const ShapingFont& key, const QFont& font, const QString& text)
{
    const Key wanted{key, text};
    if (const RecentLayout* kept = recent(wanted))
        return *kept->layout;
    return *shapeRecent(wanted, font).layout;
}

const QtShapedTexts::Shaped& QtShapedTexts::keptForPage(const ShapingFont& key, const QFont& font,
                                                        const QString& text)
{
    Key wanted{key, text};
    if (const auto kept = page_.find(wanted); kept != page_.end())
        return kept->second;
    // A copy that shares the glyph runs.
    Shaped shapedNow = shaped(Key(wanted), font, true);
    if (page_.size() >= kPageTextsKept)
        page_.clear();
    return page_.emplace(std::move(wanted), std::move(shapedNow)).first->second;
}

void QtShapedTexts::clear()
{
    newer_.clear();
    older_.clear();
    retired_.clear();
    page_.clear();
    for (RecentLayout& kept : recent_)
        kept.layout.reset();
    for (RecentLine& kept : recentLines_)
        kept = RecentLine();
}

} // namespace Pavo::Internal
