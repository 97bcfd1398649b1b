#include "QtLineShaper.h"

#include "QtLineShaperSelfCheck.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QPointF>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <harfbuzz/hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace Pavo::Internal {

namespace {

Q_LOGGING_CATEGORY(lcTextShaper, "pavo.textshaper")

FT_Library freeType()
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

// The characters of Windows-1252 beyond Latin-1, which texts of the job
// hold besides U+0020-U+007E and U+00A0-U+00FF.
constexpr std::array<char16_t, 27> kCodePageMarks{
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
    0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

// Controls are left to Qt: it lays tabs out against tab stops and shows no
// control.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool isLatinLetter(char16_t c)
{
    return QChar(c).script() == QChar::Script_Latin;
}

// The file fontconfig knows for the family and style of `raw` whose 'head'
// table (checksum and dates) is the one Qt reads: two packages may hold the
// same family in different versions.
QByteArray fileOf(const QRawFont& raw, int& faceIndex)
{
    const QByteArray head = raw.fontTable("head");
    if (head.isEmpty())
        return {};
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = raw.familyName().toUtf8();
    const QByteArray style = raw.styleName().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    QByteArray found;
    for (int i = 0; fonts && i < fonts->nfont && found.isEmpty(); ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        if (FT_New_Face(freeType(), reinterpret_cast<const char*>(file), index, &face) != 0)
            continue;
        FT_ULong length = 0;
        if (FT_Load_Sfnt_Table(face, TTAG_head, 0, nullptr, &length) == 0 &&
            length == static_cast<FT_ULong>(head.size())) {
            QByteArray bytes(static_cast<qsizetype>(length), '\0');
            if (FT_Load_Sfnt_Table(face, TTAG_head, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length) == 0 &&
                bytes == head) {
                found = reinterpret_cast<const char*>(file);
                faceIndex = index;
            }
        }
        FT_Done_Face(face);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

// The file of `raw` as fileOf() finds it, looked for once for each family,
// style and 'head' table: every size a zoom asks for is in the same file.
QByteArray keptFileOf(const QRawFont& raw, int& faceIndex)
{
    static std::map<std::tuple<QString, QString, QByteArray>, std::pair<QByteArray, int>> found;
    auto key = std::make_tuple(raw.familyName(), raw.styleName(), raw.fontTable("head"));
    if (const auto kept = found.find(key); kept != found.end()) {
        faceIndex = kept->second.second;
        return kept->second.first;
    }
    int index = 0;
    QByteArray file = fileOf(raw, index);
    // Only what was found: a file installed later is looked for again.
    if (!file.isEmpty())
        found.emplace(std::move(key), std::make_pair(file, index));
    faceIndex = index;
    return file;
}

struct ShapingFaceRelease {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
using ShapingFace = std::unique_ptr<hb_face_t, ShapingFaceRelease>;

// The HarfBuzz face of face `index` of `file`, made once and shared by the
// shapers of all its sizes, so that its shape plans are made once too; none
// when the file cannot be read.
hb_face_t* shapingFaceOf(const QByteArray& file, int index, unsigned unitsPerEm)
{
    static std::map<std::pair<QByteArray, int>, ShapingFace> faces;
    auto key = std::make_pair(file, index);
    if (const auto kept = faces.find(key); kept != faces.end())
        return kept->second.get();
    hb_blob_t* blob = hb_blob_create_from_file(file.constData());
    if (hb_blob_get_length(blob) == 0) {
        hb_blob_destroy(blob);
        return nullptr;
    }
    ShapingFace face(hb_face_create(blob, static_cast<unsigned>(index)));
    hb_blob_destroy(blob);
    hb_face_set_upem(face.get(), unitsPerEm);
    hb_face_make_immutable(face.get());
    return faces.emplace(std::move(key), std::move(face)).first->second.get();
}

// PAVO_TEXT_SHAPER=qt leaves every text to Qt's layout.
bool everyTextLeftToQt()
{
    return qEnvironmentVariable("PAVO_TEXT_SHAPER").compare(u"qt", Qt::CaseInsensitive) == 0;
}

struct AdvancePerturbation {
    char16_t character = 0;
    int units = 0;
};

AdvancePerturbation& advancePerturbation()
{
    static AdvancePerturbation perturbation;
    return perturbation;
}

// Whether the shaper of the face in `file` at `size` (26.6 pixels) shapes as
// this Qt does: checked on its first shaper, kept for the process.
bool agreesWithQt(const QByteArray& file, int index, FT_F26Dot6 size, QtLineShaper& shaper, const QFont& font)
{
    static std::map<std::tuple<QByteArray, int, FT_F26Dot6>, bool> verdicts;
    auto key = std::make_tuple(file, index, size);
    if (const auto kept = verdicts.find(key); kept != verdicts.end())
        return kept->second;
    const bool agrees = shapesProbesAsQt(shaper, font);
    verdicts.emplace(std::move(key), agrees);
    // Said once a file, not once for each size a zoom asks for.
    static std::set<QByteArray> reported;
    if (!agrees && reported.insert(file).second)
        qCWarning(lcTextShaper,
                  "The HarfBuzz line shaper does not shape texts in %s at %g pixels as Qt %s does: Qt lays them out "
                  "(further sizes of this file are not reported)",
                  file.constData(), static_cast<double>(size) / 64.0, qVersion());
    return agrees;
}

} // namespace

struct QtLineShaper::Face {
    QRawFont raw;
    // Where the baseline stands below the top of the line.
    double ascent = 0;
    FT_Face ft = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;

    // Looked up once each: glyphs (-1: not yet) and advances (26.6).
    static constexpr std::int64_t kUnknown = -1;
    std::array<std::int64_t, 256> latin1Glyphs{};
    std::array<std::int64_t, kCodePageMarks.size()> markGlyphs{};
    std::vector<std::int64_t> advances;
    // Set only by a test of the self-check.
    std::uint32_t perturbedGlyph = 0;
    hb_position_t perturbation = 0;

    QList<quint32> runGlyphs;
    QList<QPointF> runPositions;

    Face()
    {
        latin1Glyphs.fill(kUnknown);
        markGlyphs.fill(kUnknown);
    }
    ~Face()
    {
        if (buffer)
            hb_buffer_destroy(buffer);
        if (font)
            hb_font_destroy(font);
        if (ft)
            FT_Done_Face(ft);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The glyph Qt's engine maps `c` to: the character map's, and the
    // space's for a no-break space; 0 when the font has none.
    std::uint32_t lookUp(std::uint32_t c) const
    {
        std::uint32_t glyph = FT_Get_Char_Index(ft, c);
        if (glyph == 0 && c == 0xA0)
            glyph = FT_Get_Char_Index(ft, 0x20);
        return glyph;
    }
    // The same, or 0 for a character beyond the code page, which is left
    // to Qt.
    std::uint32_t glyphOf(std::uint32_t c)
    {
        std::int64_t* kept = nullptr;
        if (c < 0x100) {
            kept = &latin1Glyphs[c];
        } else {
            const auto mark = std::find(kCodePageMarks.begin(), kCodePageMarks.end(), c);
            if (mark == kCodePageMarks.end())
                return 0;
            kept = &markGlyphs[static_cast<std::size_t>(mark - kCodePageMarks.begin())];
        }
        if (*kept == kUnknown)
            *kept = lookUp(c);
        return static_cast<std::uint32_t>(*kept);
    }
    // Unhinted, in design metrics, as Qt's engine measures without hinting.
    hb_position_t advanceOf(hb_codepoint_t glyph)
    {
        if (glyph < advances.size() && advances[glyph] != kUnknown)
            return static_cast<hb_position_t>(advances[glyph]);
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return 0;
        auto advance = static_cast<hb_position_t>(ft->glyph->linearHoriAdvance >> 10);
        if (glyph == perturbedGlyph)
            advance += perturbation;
        if (glyph < advances.size())
            advances[glyph] = advance;
        return advance;
    }

    static hb_bool_t nominalGlyph(hb_font_t*, void* data, hb_codepoint_t unicode, hb_codepoint_t* glyph, void*)
    {
        *glyph = static_cast<Face*>(data)->glyphOf(unicode);
        return *glyph != 0;
    }
    static hb_bool_t variationGlyph(hb_font_t* font, void* data, hb_codepoint_t unicode, hb_codepoint_t,
                                    hb_codepoint_t* glyph, void*)
    {
        return nominalGlyph(font, data, unicode, glyph, nullptr);
    }
    static hb_position_t horizontalAdvance(hb_font_t*, void* data, hb_codepoint_t glyph, void*)
    {
        return static_cast<Face*>(data)->advanceOf(glyph);
    }
    // The outline's box rounded out to whole pixels, as Qt's engine gives it.
    static hb_bool_t glyphExtents(hb_font_t*, void* data, hb_codepoint_t glyph, hb_glyph_extents_t* extents, void*)
    {
        FT_Face ft = static_cast<Face*>(data)->ft;
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return false;
        const FT_Glyph_Metrics& m = ft->glyph->metrics;
        const auto floor64 = [](FT_Pos v) { return v & -64; };
        const auto ceil64 = [](FT_Pos v) { return (v + 63) & -64; };
        const FT_Pos left = floor64(m.horiBearingX);
        const FT_Pos right = ceil64(m.horiBearingX + m.width);
        const FT_Pos top = ceil64(m.horiBearingY);
        const FT_Pos bottom = floor64(m.horiBearingY - m.height);
        extents->x_bearing = static_cast<hb_position_t>(left);
        extents->y_bearing = static_cast<hb_position_t>(-top);
        extents->width = static_cast<hb_position_t>(right - left);
        extents->height = static_cast<hb_position_t>(top - bottom);
        return true;
    }
    static hb_font_funcs_t* functions()
    {
        static hb_font_funcs_t* funcs = [] {
            hb_font_funcs_t* made = hb_font_funcs_create();
            hb_font_funcs_set_nominal_glyph_func(made, nominalGlyph, nullptr, nullptr);
            hb_font_funcs_set_variation_glyph_func(made, variationGlyph, nullptr, nullptr);
            hb_font_funcs_set_glyph_h_advance_func(made, horizontalAdvance, nullptr, nullptr);
            hb_font_funcs_set_glyph_extents_func(made, glyphExtents, nullptr, nullptr);
            hb_font_funcs_make_immutable(made);
            return made;
        }();
        return funcs;
    }
};

std::unique_ptr<QtLineShaper> QtLineShaper::forFont(const QFont& font)
{
    // Texts Qt spaces or cases itself, and hinted fonts (whose advances Qt
    // rounds), are laid out by Qt.
    if (font.hintingPreference() != QFont::PreferNoHinting || !font.kerning() || font.letterSpacing() != 0 ||
        font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase || everyTextLeftToQt() ||
        !freeType())
        return nullptr;
    auto face = std::make_unique<Face>();
    face->raw = QRawFont::fromFont(font);
    if (!face->raw.isValid())
        return nullptr;
    int index = 0;
    const QByteArray file = keptFileOf(face->raw, index);
    if (file.isEmpty() || FT_New_Face(freeType(), file.constData(), index, &face->ft) != 0)
        return nullptr;
    FT_Face ft = face->ft;
    // Qt draws a bold or an italic the face lacks by emboldening or
    // slanting it.
    if (!FT_IS_SCALABLE(ft) || (font.bold() && !(ft->style_flags & FT_STYLE_FLAG_BOLD)) ||
        (font.italic() && !(ft->style_flags & FT_STYLE_FLAG_ITALIC)))
        return nullptr;
    // Qt's engine stands at a whole pixel size, and so does the face.
    const qreal pixels = face->raw.pixelSize();
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
    if (size <= 0 || FT_Set_Char_Size(ft, size, size, 0, 0) != 0)
        return nullptr;
    face->advances.assign(static_cast<std::size_t>(ft->num_glyphs), Face::kUnknown);
    face->ascent = face->raw.ascent();
    if (const AdvancePerturbation& perturbed = advancePerturbation(); perturbed.units != 0) {
        face->perturbedGlyph = face->lookUp(perturbed.character);
        face->perturbation = perturbed.units;
    }

    hb_face_t* shapingFace = shapingFaceOf(file, index, ft->units_per_EM);
    if (!shapingFace)
        return nullptr;
    face->font = hb_font_create(shapingFace);
    hb_font_set_funcs(face->font, Face::functions(), face.get(), nullptr);
    // Y grows downwards, as on the page.
    hb_font_set_scale(face->font, static_cast<int>(size), -static_cast<int>(size));
    hb_font_set_ppem(face->font, static_cast<unsigned>(pixels), static_cast<unsigned>(pixels));
    hb_font_set_ptem(face->font, static_cast<float>(font.pointSizeF()));
    face->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(face->buffer))
        return nullptr;
    std::unique_ptr<QtLineShaper> shaper(new QtLineShaper(std::move(face)));
    if (!agreesWithQt(file, index, size, *shaper, font))
        return nullptr;
    return shaper;
}

bool QtLineShaper::isBuiltIn()
{
    return true;
}

void QtLineShaper::perturbAdvanceForTesting(char16_t c, int units)
{
    advancePerturbation() = AdvancePerturbation{c, units};
}

QtLineShaper::QtLineShaper(std::unique_ptr<Face> face) : face_(std::move(face)) {}
QtLineShaper::~QtLineShaper() = default;

std::optional<std::int64_t> QtLineShaper::shapeText(const QString& text, Glyphs glyphs)
{
    Face& face = *face_;
    bool latin = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (isControl(c) || face.glyphOf(c) == 0)
            return std::nullopt;
        latin = latin || isLatinLetter(c);
    }

    hb_buffer_t* buffer = face.buffer;
    hb_buffer_clear_contents(buffer);
    const auto length = static_cast<int>(text.size());
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // A text's script is Latin once it holds a Latin letter, as Qt itemizes it.
    hb_buffer_set_script(buffer, latin ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON);
    hb_buffer_guess_segment_properties(buffer);
    static const hb_feature_t kKerning{HB_TAG('k', 'e', 'r', 'n'), 1, 0, static_cast<unsigned>(-1)};
    hb_shape(face.font, buffer, &kKerning, 1);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    face.runGlyphs.clear();
    face.runPositions.clear();
    const double ascent = face.ascent;
    std::int64_t pen = 0;
    const auto place = [&](std::uint32_t glyph, std::int64_t x, std::int64_t y) {
        if (glyphs == Glyphs::Dropped)
            return;
        face.runGlyphs.append(glyph);
        face.runPositions.append(QPointF(static_cast<double>(x) / 64.0, ascent + static_cast<double>(y) / 64.0));
    };
    for (unsigned i = 0; i < count; ++i) {
        // A soft hyphen inside the line is hidden (kerned across); one that
        // ends the text shows as a hyphen, as Qt's line shows it.
        if (text[static_cast<qsizetype>(info[i].cluster)] == QChar::SoftHyphen)
            continue;
        place(info[i].codepoint, pen + position[i].x_offset, position[i].y_offset);
        pen += position[i].x_advance;
    }
    if (!text.isEmpty() && text.back() == QChar::SoftHyphen) {
        const std::uint32_t hyphen = face.glyphOf(u'-');
        if (hyphen == 0)
            return std::nullopt;
        place(hyphen, pen, 0);
        pen += face.advanceOf(hyphen);
    }
    return pen;
}

bool QtLineShaper::advance(const QString& text, float& width)
{
    const std::optional<std::int64_t> pen = shapeText(text, Glyphs::Dropped);
    if (!pen)
        return false;
    width = static_cast<float>(static_cast<double>(*pen) / 64.0);
    return true;
}

bool QtLineShaper::shape(const QString& text, Line& line)
{
    const std::optional<std::int64_t> pen = shapeText(text, Glyphs::Kept);
    if (!pen)
        return false;
    Face& face = *face_;
    line.run = QGlyphRun();
    line.run.setRawFont(face.raw);
    line.run.setGlyphIndexes(face.runGlyphs);
    line.run.setPositions(face.runPositions);
    line.width = static_cast<float>(static_cast<double>(*pen) / 64.0);
    line.ascent = static_cast<float>(face.ascent);
    return true;
}

} // namespace Pavo::Internal
