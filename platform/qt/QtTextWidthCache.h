#pragma once

#include "QtLineShaper.h"

#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Pavo::Internal {

class QtFontState;

// Widths of texts already measured in a font, so that what a report prints
// again and again (captions, rules, names, zero amounts) is shaped once.
//
// A width given here is the one QtFontState::width measured for the same
// font and text, bit for bit: the font is known by everything its
// measurements depend on (family, size, bold, italic, underline,
// strikethrough).
//
// A text is kept the second time it is measured: most texts of a report
// (account numbers, amounts) come once, and keeping them would only cost.
// The first sightings are remembered as hashes in a fixed table, where a
// later text may take a slot; a mistaken second sighting only keeps a true
// width. The last text measured is kept as well, because an aligned item
// measures its text and then prints it.
//
// Each font keeps its own QFontMetricsF, made once from the same font on the
// same device as the font state's: a font state makes its metrics anew after
// every change of the font, and a report that switches between a few fonts
// would otherwise pay for finding the font engine again at each switch.
//
// The cache holds at most kMaxEntries widths over all fonts and only texts
// of at most kMaxTextLength UTF-16 units (longer ones are measured every
// time), so that it never holds more than about two megabytes; when it is
// full it starts again empty.
class QtTextWidthCache {
public:
    static constexpr qsizetype kMaxEntries = 8192;
    static constexpr qsizetype kMaxTextLength = 64;
    static constexpr std::size_t kMaxFonts = 64;
    // First sightings remembered; a text that comes back within a page of
    // items is nearly always still there.
    static constexpr std::size_t kSightingSlots = 4096;

    // Width of the text in the font's current state, twips.
    float width(const QtFontState& font, const QString& text);
    // Forgets every width and sighting. The fonts stay with their shapers
    // and metrics: they hold no text, and finding a font's file and engine
    // again at every job would cost each job as much as shaping a page's
    // texts.
    void clear();
    // Widths kept, over all fonts.
    qsizetype size() const { return entries_; }

private:
    struct FontWidths {
        QString family;
        float size = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethru = false;
        QHash<QString, float> widths;
        // Made at the first measurement in the font: the shaper, when the
        // font's one-line texts can be shaped straight through HarfBuzz, and
        // the metrics for every other text.
        std::optional<QFontMetricsF> metrics;
        std::shared_ptr<QtLineShaper> shaper;
        bool shaperTried = false;
    };
    static bool isFont(const FontWidths& known, const QtFontState& font);
    // Forgets the fonts too.
    void clearAll();
    // What QtFontState::width gives for the text, measured with the font's own metrics.
    static float measure(FontWidths& known, const QtFontState& font, const QString& text);
    // The widths of the font, and its place among the fonts.
    FontWidths& widthsFor(const QtFontState& font);

    std::vector<FontWidths> fonts_;
    std::size_t lastFont_ = 0;
    // The last text measured, in fonts_[lastMeasuredFont_].
    QString lastText_;
    std::size_t lastMeasuredFont_ = 0;
    float lastWidth_ = 0;
    qsizetype entries_ = 0;
    std::array<std::uint32_t, kSightingSlots> sightings_{};
};

} // namespace Pavo::Internal
