/*
 * Turns print calls into lines of text, so that a test can compare a whole replay with a list of
 * strings. Drawing-state calls become a word and a value, item calls a name with its arguments in
 * parentheses. The overrides all end in note(), which appends the line and may then throw. A test
 * sets throwAt before the replay and reads calls afterwards; nothing is drawn.
 */
#pragma once

#include "../../control/recording/NumberField.h"
#include "../../control/savedprint/PrintCalls.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace Pavo::Internal::test {

// Print calls that only write down what they were asked, one line of text
// per call ("printText(Total,2)", "Y 1440"), and can be told to throw at a
// call, as the control throws when a job is full.
class RecordingPrintCalls final : public savedprint::PrintCalls {
public:
    // In the order of the calls. Nothing here empties the list, so one object stands for one
    // replay.
    QStringList calls;
    // A call whose text starts with this throws after it has been written down.
    QString throwAt;

    void setCanvasX(float twips) override { note(QStringLiteral("X ") + n(twips)); }
    void setCanvasY(float twips) override { note(QStringLiteral("Y ") + n(twips)); }
    void setCanvasFontSize(float points) override { note(QStringLiteral("size ") + n(points)); }
    void setCanvasBold(bool on) override { note(QStringLiteral("bold %1").arg(on)); }
    void setCanvasUnderline(bool on) override { note(QStringLiteral("underline %1").arg(on)); }
    void setCanvasItalic(bool on) override { note(QStringLiteral("italic %1").arg(on)); }
    void setCanvasStrikethru(bool on) override { note(QStringLiteral("strikethru %1").arg(on)); }
    void setCanvasColour(int32_t colour) override { note(QStringLiteral("colour %1").arg(colour)); }
    void setFontName(const QString& name) override { note(QStringLiteral("font ") + name); }
    void setCharRowDirection(int16_t direction) override { note(QStringLiteral("direction %1").arg(direction)); }

    // Has no parentheses, unlike the other item calls, so a filter that looks for '(' must name it
    // separately.
    void JumpToNextLine() override { note(QStringLiteral("JumpToNextLine")); }
    // The enum converts to int for i(), so expected texts hold its number: a text that ends its
    // line reads "printText(a,2)".
    void printText(const QString& t, Pavo::AfterPrintType e) override { note(call("printText", {t, i(e)})); }
    void printTextInPlace(const QString& t, Pavo::AfterPrintType e) override
    {
        note(call("printTextInPlace", {t, i(e)}));
    }
    void centerIT(const QString& t, Pavo::AfterPrintType e) override { note(call("centerIT", {t, i(e)})); }
    void LeftIT(const QString& t, Pavo::AfterPrintType e) override { note(call("LeftIT", {t, i(e)})); }
    void RightIT(const QString& t, Pavo::AfterPrintType e) override { note(call("RightIT", {t, i(e)})); }
    void centerMixedLanguages(const QString& t) override { note(call("centerMixedLanguages", {t})); }
    void SpecialCenter(float sx, float ex, const QString& t, Pavo::AfterPrintType e, float sy, float ey) override
    {
        note(call("SpecialCenter", {n(sx), n(ex), t, i(e), n(sy), n(ey)}));
    }
    void printPicture(const QString& path, Pavo::AlignPicHorizontalType h, Pavo::AlignPicVerticalType v) override
    {
        note(call("printPicture", {path, i(h), i(v)}));
    }
    void fxPrintingChars(float start, float end, int16_t code, Pavo::DirectionOfPrintCharsType dr,
                         Pavo::AfterPrintType e, Pavo::WhereToPrintChars k) override
    {
        note(call("fxPrintingChars", {n(start), n(end), i(code), i(dr), i(e), i(k)}));
    }
    void printBox(const ShapeParameters& s) override { note(call("printBox", shape(s))); }
    void printLine(const ShapeParameters& s) override { note(call("printLine", shape(s))); }
    void printCircle(const ShapeParameters& s) override { note(call("printCircle", shape(s))); }

private:
    static QString n(float v) { return QString::fromStdString(numberText(v)); }
    static QString i(int v) { return QString::number(v); }
    static QString call(const char* name, const QStringList& args)
    {
        // Arguments are joined as they are, without quotes or escapes; {"a", "1"} for RightIT
        // gives "RightIT(a,1)".
        return QLatin1String(name) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // x1 y1 x2 y2 width fill style mode fillStyle radius start end aspect circleColour alignment "text"
    static QStringList shape(const ShapeParameters& s)
    {
        // The text alone is put in quotes, so that leading blanks and an empty text stay visible
        // at the end of the list.
        return {n(s.x1), n(s.y1), n(s.x2), n(s.y2), i(s.drawWidth), i(s.fillColour), i(s.drawStyle),
                i(s.drawMode), i(s.fillStyle), n(s.radius), n(s.startAngle), n(s.endAngle), n(s.aspect),
                i(s.circleColour), i(s.alignment), QLatin1Char('"') + s.innerText + QLatin1Char('"')};
    }
    void note(const QString& c)
    {
        // Appended before the check below, so a refused call is still the last entry in the list.
        calls << c;
        // Every text starts with an empty string, so without the isEmpty() check the first call
        // would throw even when no refusal was asked for.
        if (!throwAt.isEmpty() && c.startsWith(throwAt))
            throw std::runtime_error("refused by the test");
    }
};

} // namespace Pavo::Internal::test
