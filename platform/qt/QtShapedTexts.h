#pragma once

#include "QtLineShaper.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Pavo::Internal {

// The attributes that choose the font a text is shaped in.
struct ShapingFont {
    QString name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    bool operator==(const ShapingFont&) const = default;
};

// One-line texts shaped at 1440 DPI, kept by font and text, so that a text
// is shaped once however often it is measured and drawn: by a preview
// page's layout and its paints, by the reading ahead of the next page, and
// on a later visit. Shapes at 1440 DPI do not depend on the device they are
// drawn on, so surfaces of every resolution share one.
//
// A text that QtLineShaper can shape (one font, no controls) is shaped by
// it and kept with its one glyph run. Any other is laid out by Qt and kept
// with its advance; its glyph runs, which cost as much again to take out of
// the layout, only when asked for, by a surface that lays a page out for
// others to paint. The last few texts stay as they are, so that a text
// measured and then drawn at once is shaped once.
//
// Bounded: texts are kept in two generations of at most `capacity` each;
// when the newer one is full the older one is dropped, and a text found in
// the older one moves to the newer. A dropped generation is found no more
// but let go a text at a time, as the newer one fills, so that no one call
// frees a whole generation. A reference handed out stays valid until the
// next call.
//
// The texts of a page laid out again at another size are kept apart as well,
// at every size, until the page is left (forgetPage): a zoom back to a size
// seen before lays the page out and paints it without shaping it again,
// however many texts were shaped since. They share their glyph runs with
// the generations, which hold the texts of the pages read and read ahead.
class QtShapedTexts {
public:
    // A page of the ledger report has 281 texts: this page and the next.
    static constexpr std::size_t kDefaultCapacity = 640;
    // Texts of the page kept at most: a page of the ledger at all 19 zoom
    // sizes is 5339; a page beyond that starts its texts again.
    static constexpr std::size_t kPageTextsKept = 6144;

    struct Shaped {
        // The advance of the line: where the pen ends.
        float width = 0;
        float lineAscent = 0;
        // Positions from the top left of the line, in twips; kept only when
        // asked for, and never for underlined or struck-out texts.
        bool hasRuns = false;
        QList<QGlyphRun> runs;
    };

    explicit QtShapedTexts(std::size_t capacity = kDefaultCapacity);

    // `text` in `font`, the font `key` describes resolved for the twip
    // device; shaped now unless it is kept (with the page's texts as well),
    // and with its glyph runs when `withRuns` (unless underlined or struck
    // out).
    const Shaped& shaped(const ShapingFont& key, const QFont& font, const QString& text, bool withRuns = false);
    // The same, looked for among the last few layouts alone and kept with
    // them alone: for a surface whose texts no other surface draws, a text
    // measured and then drawn is shaped once without the cost of keeping it.
    const Shaped& shapedRecently(const ShapingFont& key, const QFont& font, const QString& text);
    // The layout of `text` in `font` on one line, ready to draw.
    const QTextLayout& layout(const ShapingFont& key, const QFont& font, const QString& text);
    // What shaped(key, font, text, true) gives, kept with the page's texts
    // until forgetPage().
    const Shaped& keptForPage(const ShapingFont& key, const QFont& font, const QString& text);
    // Lets the page's texts go: the page is left.
    void forgetPage() { page_.clear(); }
    std::size_t pageTexts() const { return page_.size(); }

    // Forgets every text; the shapers of the fonts (no texts, only each
    // font's glyphs and advances, as Qt keeps its font engines) stay.
    void clear();
    std::size_t size() const { return newer_.size() + older_.size(); }

private:
    // Hashed once when made: the tables' look-ups, and their rehashes,
    // which do not keep hash codes for this hasher, then cost no string
    // hashing, and keys of different texts mostly differ in the hash alone.
    struct Key {
        Key() = default;
        Key(const ShapingFont& font, const QString& text);
        ShapingFont font;
        QString text;
        std::size_t hash = 0;
        bool operator==(const Key& other) const
        {
            return hash == other.hash && font == other.font && text == other.text;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept { return key.hash; }
    };
    using Generation = std::unordered_map<Key, Shaped, KeyHash>;
    struct RecentLayout {
        Key key;
        std::unique_ptr<QTextLayout> layout;
        Shaped measured;
    };

    struct FontShaper {
        ShapingFont font;
        std::unique_ptr<QtLineShaper> shaper;
    };
    struct RecentLine {
        Key key;
        Shaped shaped;
    };

    const Shaped& shaped(Key&& wanted, const QFont& font, bool withRuns);
    Shaped& find(Key&& key, const QFont& font);
    // Makes the newer generation the older, the older one retired.
    void rotate();
    // Keeps `shaped` in the newer generation, in a retired node when there
    // is one.
    Shaped& keepNew(Key&& key, Shaped&& shaped);
    // Shapes the text with its font's shaper, when it has one that can.
    bool shapeLine(const Key& key, const QFont& font, Shaped& shaped);
    QtLineShaper* shaperFor(const ShapingFont& key, const QFont& font);
    // Lays the text out in the next of the recent slots, whose layout it
    // takes over.
    RecentLayout& shapeRecent(const Key& key, const QFont& font);
    RecentLayout* recent(const Key& key);

    std::size_t capacity_;
    QTextOption option_;
    Generation newer_;
    Generation older_;
    // The dropped generation, let go one text per text kept rather than
    // all at once, its nodes reused for new texts.
    Generation retired_;
    Generation page_;
    static constexpr std::size_t kRecentKept = 4;
    std::array<RecentLayout, kRecentKept> recent_;
    std::size_t nextRecent_ = 0;
    std::array<RecentLine, kRecentKept> recentLines_;
    std::size_t nextRecentLine_ = 0;
    std::vector<FontShaper> shapers_;
    std::size_t lastShaper_ = 0;
    QtLineShaper::Line line_;
};

} // namespace Pavo::Internal
