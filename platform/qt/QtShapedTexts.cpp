#include "QtShapedTexts.h"

#include <QHashFunctions>
#include <QTextLine>

#include <bit>
#include <cstdint>
#include <utility>

namespace Pavo::Internal {

QtShapedTexts::QtShapedTexts(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1)
{
    option_.setTextDirection(Qt::LeftToRight);
    option_.setWrapMode(QTextOption::NoWrap);
}

std::size_t QtShapedTexts::KeyHash::operator()(const Key& key) const noexcept
{
    const ShapingFont& f = key.font;
    const unsigned flags =
        (f.bold ? 1u : 0u) | (f.italic ? 2u : 0u) | (f.underline ? 4u : 0u) | (f.strikethru ? 8u : 0u);
    return qHashMulti(qHash(key.text), f.name, std::bit_cast<std::uint32_t>(f.size), flags);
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

QtShapedTexts::Shaped& QtShapedTexts::find(Key&& key, const QFont& font)
{
    if (const auto kept = newer_.find(key); kept != newer_.end())
        return kept->second;
    if (newer_.size() >= capacity_) {
        older_ = std::move(newer_);
        newer_ = Generation();
    }
    if (auto node = older_.extract(key))
        return newer_.insert(std::move(node)).position->second;
    Shaped measured = shapeRecent(key, font).measured;
    return newer_.emplace(std::move(key), std::move(measured)).first->second;
}

const QtShapedTexts::Shaped& QtShapedTexts::shaped(const ShapingFont& key, const QFont& font, const QString& text,
                                                   bool withRuns)
{
    Key wanted{key, text};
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
    const Key wanted{key, text};
    if (const RecentLayout* kept = recent(wanted))
        return kept->measured;
    return shapeRecent(wanted, font).measured;
}

const QTextLayout& QtShapedTexts::layout(const ShapingFont& key, const QFont& font, const QString& text)
{
    const Key wanted{key, text};
    if (const RecentLayout* kept = recent(wanted))
        return *kept->layout;
    return *shapeRecent(wanted, font).layout;
}

void QtShapedTexts::clear()
{
    newer_.clear();
    older_.clear();
    for (RecentLayout& kept : recent_)
        kept.layout.reset();
}

} // namespace Pavo::Internal
