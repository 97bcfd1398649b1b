#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace Pavo::Internal {

// Shapes a one-line text straight through HarfBuzz, fed as Qt's own text
// layout feeds it for an unhinted FreeType font: the same glyphs, the same
// positions and the same advance as a QTextLayout line, bit for bit, at a
// third of its cost, and ready to draw as one glyph run.
//
// Only what Qt itself would shape in this one font is shaped here: texts of
// the Windows-1252 characters the font holds. A character it lacks (Qt
// takes it from another font), controls and tabs are left to QTextLayout,
// and so is a font Qt would embolden or slant itself, or one whose file is
// not the one Qt reads.
//
// It rests on how Qt shapes, which is no promise of Qt's, and so is
// guarded: a build without HarfBuzz (PAVO_WITH_HARFBUZZ_SHAPER=OFF) has no
// shaper, PAVO_TEXT_SHAPER=qt in the environment leaves every text to Qt,
// and a face whose probe texts the shaper does not shape exactly as this
// Qt does is left to Qt too (checked once per face and pixel size, for the
// life of the process). Made and used on the user-interface thread.
class QtLineShaper {
public:
    struct Line {
        // Glyph positions from the top left of the line, in the font's
        // pixels (twips for a font resolved for the twip device).
        QGlyphRun run;
        float width = 0;
        float ascent = 0;
    };

    // A shaper for `font` (resolved for the device it is measured on), or
    // none when its texts must be laid out by Qt. PAVO_TEXT_SHAPER is read
    // at each call.
    static std::unique_ptr<QtLineShaper> forFont(const QFont& font);
    // False in a build without HarfBuzz, where forFont() makes none.
    static bool isBuiltIn();
    ~QtLineShaper();
    QtLineShaper(const QtLineShaper&) = delete;
    QtLineShaper& operator=(const QtLineShaper&) = delete;

    // False, and `line` untouched, when the text must be laid out by Qt.
    bool shape(const QString& text, Line& line);
    // The advance shape() gives the text, without its glyph run; false, and
    // `width` untouched, when the text must be laid out by Qt.
    bool advance(const QString& text, float& width);

    // For tests of the self-check alone: faces made from now on measure the
    // glyph of `c` `units` 64ths of a pixel wider than its design advance
    // (0: as designed).
    static void perturbAdvanceForTesting(char16_t c, int units);

private:
    struct Face;
    explicit QtLineShaper(std::unique_ptr<Face> face);
    // Shapes the text and returns its advance in 26.6 fixed point, or none
    // when Qt must lay it out; with Glyphs::Kept each glyph and its place
    // are left in the face's run lists.
    enum class Glyphs { Kept, Dropped };
    std::optional<std::int64_t> shapeText(const QString& text, Glyphs glyphs);

    std::unique_ptr<Face> face_;
};

} // namespace Pavo::Internal
