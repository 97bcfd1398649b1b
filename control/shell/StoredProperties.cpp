// The control's 30 stored design-time properties, each under its key with
// its default. A stored value that cannot be taken as its key's type (a
// text where a number belongs, say) is read as the key's default, so that a
// damaged form still loads.

#include "ControlImpl.h"

#include "../window/PageView.h"
#include "../window/PreviewWindow.h"

#include "../../platform/Colour.h"

#include <QMetaType>

#include <limits>

namespace Pavo::Internal {

namespace {

// 224 * 65536 + 224 * 256 + 224 = 14737632. With three equal parts, the order of red and blue
// makes no difference.
constexpr int32_t kDefaultBackColor = 14737632;   // 224, 224, 224
// Initialising, reading and writing share these defaults. Change them only here, so that a value
// is written against the same default it is later read with.
constexpr float kDefaultFontSize = 14;
constexpr float kDefaultPageWidth = 11909;
const QString kDefaultFontName = QStringLiteral("Ms Sans Serif");

// Reading one value as its key's type; anything else gives the default.
class Reader {
public:
    // Only a reference is kept, so the bag must outlive the reader.
    explicit Reader(const PropertyBag& bag) : bag_(bag) {}

    // The variant's own conversion decides what counts as a number: the text "12.5" is read as
    // 12.5, while "wide" gives the fallback.
    float number(const char* key, float fallback) const
    {
        bool ok = false;
        const double value = bag_.read(QLatin1String(key), fallback).toDouble(&ok);
        return ok ? static_cast<float>(value) : fallback;
    }
    int32_t integer(const char* key, int32_t fallback) const
    {
        bool ok = false;
        const qlonglong value = bag_.read(QLatin1String(key), fallback).toLongLong(&ok);
        // The value is read in 64 bits so that one too large can be seen before it is narrowed:
        // 3000000000 converts well but lies above 2147483647, so the fallback is returned instead
        // of a wrapped negative number.
        if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return fallback;
        return static_cast<int32_t>(value);
    }
    // A real bool is taken as it is. Otherwise a whole number counts, with anything but 0 as true,
    // so -1 is true. A text such as "true" is no number and gives the fallback.
    bool boolean(const char* key, bool fallback) const
    {
        const QVariant value = bag_.read(QLatin1String(key), fallback);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        return ok ? n != 0 : fallback;
    }
    // The type must match exactly. A stored number 12 is not turned into "12", which QVariant
    // would readily do.
    QString text(const char* key, const QString& fallback) const
    {
        const QVariant value = bag_.read(QLatin1String(key), fallback);
        return value.typeId() == QMetaType::QString ? value.toString() : fallback;
    }
    // Checked by type as well, since QVariant can make a QFont out of a text.
    QFont font(const char* key, const QFont& fallback) const
    {
        const QVariant value = bag_.read(QLatin1String(key), fallback);
        return value.typeId() == QMetaType::QFont ? value.value<QFont>() : fallback;
    }
    // For a key without a type of its own: whatever was stored is returned unchecked, and an
    // invalid QVariant is the default.
    QVariant any(const char* key) const { return bag_.read(QLatin1String(key), QVariant()); }

private:
    const PropertyBag& bag_;
};

} // namespace

} // namespace Pavo::Internal

using namespace Pavo::Internal;

// Gives a control its defaults without reading any stored value. The fields are assigned directly,
// not through the property setters that readStoredProperties uses for some of them.
void PavoPP1LTR::Impl::initialiseProperties(QWidget& widget)
{
    Impl& c = *this;
    const QFont ambient = c.services->container->ambientFont();
    c.drawing.font = ambient;
    widget.setFont(ambient);
    c.drawing.foreColor = 0;
    c.drawing.currentX = 0;
    c.drawing.currentY = 0;
    c.drawing.fontBold = false;
    c.drawing.fontItalic = false;
    c.drawing.fontUnderline = false;
    c.drawing.fontStrikethru = false;
    c.drawing.fontTransparent = false;
    c.drawing.fontName = kDefaultFontName;
    c.drawing.fontSize = kDefaultFontSize;
    c.job.afterPage = false;
    c.pageFlowState.dontPrintNumberPage = false;
    c.pageFlowState.printFooters = false;
    c.headerSlots.enabled = false;
    c.geometry.pageScaleWidth = 0;
    c.geometry.pageScaleHeight = 0;
    c.geometry.pageNumberLineY = 0;
    c.geometry.pageWidth = kDefaultPageWidth;
    c.stored = StoredOnly{};
    // Must follow the reset above, which would otherwise replace the view's font with a default
    // QFont.
    c.stored.pageCanvasFont = c.window->pageView().font();
}

// Loads every key into the part of the control that owns it: drawing state, job, page flow,
// geometry, header slots, window or stored-only values. Reader replaces an unusable value by its
// default, so one bad entry does not stop the others from loading.
void PavoPP1LTR::Impl::readStoredProperties(QWidget& widget)
{
    Impl& c = *this;
    const Reader bag(*c.services->container);
    widget.hide();
    c.positionChanges.forget();

    const QFont font = bag.font("Font", c.services->container->ambientFont());
    widget.setFont(font);
    // The setFont above may already have made changeEvent copy the widget's font, which Qt
    // resolves against its parent. This assignment comes last so that the drawing state holds the
    // font as stored.
    c.drawing.font = font;

    c.properties.setForeColor(bag.integer("ForeColor", 0));
    c.properties.setCurrentX(bag.number("CurrentX", 0));
    c.properties.setCurrentY(bag.number("CurrentY", 0));
    c.properties.setFontBold(bag.boolean("FontBold", false));
    c.properties.setFontItalic(bag.boolean("FontItalic", false));
    c.properties.setFontName(bag.text("FontName", kDefaultFontName));
    c.properties.setFontSize(bag.number("FontSize", kDefaultFontSize));
    c.properties.setFontUnderline(bag.boolean("FontUnderline", false));

    c.stored.autoRedraw = bag.boolean("AutoRedraw", false);

    c.job.afterPage = bag.boolean("gtAfterPage", false);
    c.stored.autoSize = bag.boolean("AutoSize", false);
    c.pageFlowState.dontPrintNumberPage = bag.boolean("dontPrintNumberPage", false);
    c.stored.asciiChar = bag.text("fxAsciiChar", QString());
    c.stored.line = bag.any("Line");
    c.stored.drawWidth = bag.number("DrawWidth", 0);
    // Needs dontPrintNumberPage, read just above. The two are kept apart because SavePrint
    // switches suppressPageNumbers on while a job is being saved, and the stored property must not
    // change with it.
    c.pageFlowState.suppressPageNumbers = c.pageFlowState.dontPrintNumberPage;

    c.drawing.fontStrikethru = bag.boolean("FontStrikethru", false);
    c.drawing.fontTransparent = bag.boolean("FontTransparent", false);
    c.geometry.pageScaleHeight = bag.number("ScaleHeight", 0);
    c.geometry.pageScaleWidth = bag.number("ScaleWidth", 0);

    c.stored.pageCanvasFont = bag.font("fxCharset", c.services->container->ambientFont());
    // The view needs the font as well as the stored copy: fxCharset and writeStoredProperties both
    // take it from the view.
    c.window->pageView().setFont(c.stored.pageCanvasFont);

    c.stored.dontConsiderForCenter = bag.boolean("DontConsiderForCenter", false);
    c.pageFlowState.printFooters = bag.boolean("tfPrintFooter1", false);
    c.headerSlots.enabled = bag.boolean("Header", false);
    c.geometry.pageNumberLineY = bag.number("currentYofPageNumber", 0);
    c.stored.maxp = bag.number("gtMaxp", StoredOnly::kDefaultMaxp);
    c.stored.minp = bag.number("gtMinp", StoredOnly::kDefaultMinp);
    c.geometry.pageWidth = bag.number("gtPrWidth", kDefaultPageWidth);

    // Only a colour can paint the control; anything else gives the default.
    const int32_t back = bag.integer("BackColor", kDefaultBackColor);
    // The integer check alone is not enough, as a number may fit 32 bits and still be no plain
    // colour.
    c.window->setControlBackground(isPlainColour(back) ? back : kDefaultBackColor);

    const int32_t zoom = bag.integer("Zoom", StoredOnly::kDefaultZoom);
    // The range is checked before the cast to 16 bits: 65544 would otherwise wrap to 8 and pass as
    // a valid step. Unlike setZoom, which keeps the old step, a bad value here becomes the
    // default. Nothing is selected in the zoom list.
    c.stored.zoom = zoom >= 0 && zoom <= StoredOnly::kLastZoom ? static_cast<int16_t>(zoom) : StoredOnly::kDefaultZoom;
}

// The counterpart of readStoredProperties. Keys and defaults must agree between the two: a key
// renamed on one side only would no longer find its stored value, and the property would fall back
// to its default.
void PavoPP1LTR::Impl::writeStoredProperties() const
{
    const Impl& c = *this;
    PropertyBag& bag = *c.services->container;
    c.positionChanges.forget();
    const QFont ambient = bag.ambientFont();
    // Passes the default along with each value, so that the bag has both at hand when it stores
    // the entry.
    const auto put = [&bag](const char* key, const QVariant& value, const QVariant& fallback) {
        bag.write(QLatin1String(key), value, fallback);
    };
    put("Font", c.drawing.font, ambient);
    put("ForeColor", c.drawing.foreColor, 0);
    // currentX is held in a wrapper, unlike currentY, so its plain value is taken out for the
    // variant.
    put("CurrentX", c.drawing.currentX.value(), 0.0f);
    put("CurrentY", c.drawing.currentY, 0.0f);
    put("FontBold", c.drawing.fontBold, false);
    put("FontItalic", c.drawing.fontItalic, false);
    put("FontName", c.drawing.fontName, kDefaultFontName);
    put("FontSize", c.drawing.fontSize, kDefaultFontSize);
    put("FontUnderline", c.drawing.fontUnderline, false);
    put("AutoRedraw", c.stored.autoRedraw, false);
    put("gtAfterPage", c.job.afterPage, false);
    put("AutoSize", c.stored.autoSize, false);
    put("dontPrintNumberPage", c.pageFlowState.dontPrintNumberPage, false);
    put("fxAsciiChar", c.stored.asciiChar, QString());
    // Written back just as it was read, with an invalid variant as the default.
    put("Line", c.stored.line, QVariant());
    put("DrawWidth", c.stored.drawWidth, 0.0f);
    put("FontStrikethru", c.drawing.fontStrikethru, false);
    put("FontTransparent", c.drawing.fontTransparent, false);
    put("ScaleHeight", c.geometry.pageScaleHeight, 0.0f);
    put("ScaleWidth", c.geometry.pageScaleWidth, 0.0f);
    put("fxCharset", c.window->pageView().font(), ambient);
    put("DontConsiderForCenter", c.stored.dontConsiderForCenter, false);
    put("tfPrintFooter1", c.pageFlowState.printFooters, false);
    put("Header", c.headerSlots.enabled, false);
    put("currentYofPageNumber", c.geometry.pageNumberLineY, 0.0f);
    put("gtMaxp", c.stored.maxp, StoredOnly::kDefaultMaxp);
    put("gtMinp", c.stored.minp, StoredOnly::kDefaultMinp);
    put("gtPrWidth", c.geometry.pageWidth, kDefaultPageWidth);
    put("BackColor", c.window->controlBackground(), kDefaultBackColor);
    // The property's own step is stored, so a zoom the user picks in the list is not saved with
    // the form.
    put("Zoom", c.stored.zoom, StoredOnly::kDefaultZoom);
}
