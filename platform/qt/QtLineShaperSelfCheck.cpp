#include "QtLineShaperSelfCheck.h"

#include "QtLineShaper.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

namespace Pavo::Internal {

namespace {

// Kerned pairs, ligature candidates, digits and punctuation alone (no
// Latin letter: another script item for Qt), spaces around, a no-break
// space and the marks of the code page beyond Latin-1, and accented letters.
// Soft hyphens are placed by the shaper's own rule after shaping, not by
// HarfBuzz, so they are no probe of how this Qt shapes.
const char16_t* const kProbes[] = {
    u"AVATAR Ty.Wo To Wa LT P. V, Yo",
    u"Invoice 4711 to customer account 42: fi fl ffi",
    u"1,234.56\u00A0\u20AC (-0.75%)",
    u"  \u201CQuoted\u201D \u2013 \u0152uvre\u2026 \u00E9t\u00E9 \u00FCber \u2122  ",
};

bool sameLine(const QtLineShaper::Line& shaped, const QTextLine& qt)
{
    if (shaped.width != static_cast<float>(qt.horizontalAdvance()) ||
        shaped.ascent != static_cast<float>(qt.ascent()))
        return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const QGlyphRun& run : qt.glyphRuns()) {
        glyphs += run.glyphIndexes();
        positions += run.positions();
    }
    return shaped.run.glyphIndexes() == glyphs && shaped.run.positions() == positions;
}

} // namespace

bool shapesProbesAsQt(QtLineShaper& shaper, const QFont& font)
{
    // Laid out as the shaped-text store lays out what the shaper leaves.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(QString(), font);
    layout.setTextOption(option);
    // Kept from the line's layout to its glyph runs, not shaped twice.
    layout.setCacheEnabled(true);
    bool compared = false;
    for (const char16_t* probe : kProbes) {
        const QString text = QString::fromUtf16(probe);
        QtLineShaper::Line shaped;
        // A probe with a character the face lacks is left to Qt, as any
        // such text is.
        if (!shaper.shape(text, shaped))
            continue;
        layout.setText(text);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid() || !sameLine(shaped, line))
            return false;
        compared = true;
    }
    return compared;
}

} // namespace Pavo::Internal
