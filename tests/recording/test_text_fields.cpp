// Windows-1252 text fields and the decimal number fields of records.

#include "../../control/recording/NumberField.h"
#include "../../control/recording/Windows1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Pavo::Internal {
namespace {

TEST(Windows1252, EncodesOneBytePerCharacterAndQuestionMarksTheRest)
{
    EXPECT_EQ(toWindows1252(QStringLiteral("abc")), "abc");
    EXPECT_EQ(toWindows1252(QString::fromUtf8("é€…")), "\xE9\x80\x85");
    // The emoji is two UTF-16 units in a QString but must give one question mark, not two.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Ж😀")), "??");
    // Byte 0x81 has no printable character in Windows-1252. It is read as U+0081, which lets the
    // round trip below hold for all 256 values.
    EXPECT_EQ(fromWindows1252("\xE9\x80\x85\x81"), QString::fromUtf8("é€…\u0081"));
    // Every byte survives a round trip.
    std::string all;
    // The counter is an int because an unsigned char would wrap at 255 and the loop would never
    // end.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, AFieldIsTheTextConvertedThenCutOrFilledToItsWidth)
{
    // Half of a surrogate pair without its partner, which a QString can hold although it is not
    // valid text.
    const QString loneHigh(QChar(0xD83D));
    const QString loneLow(QChar(0xDE00));
    const std::vector<QString> texts{
        QString(),
        QStringLiteral("abc"),
        QString::fromUtf8("é€…Ж"),
        QString::fromUtf8("abc€Жd"),                           // plain letters, then others
        QString::fromUtf8("😀😀😀😀😀😀"),                     // pairs give one byte each
        QStringLiteral("ab") + loneHigh + QStringLiteral("c"), // a lone half is one character
        loneLow + loneHigh,
        QStringLiteral("abcd") + QString::fromUtf8("😀"),     // a pair just past the width
        QString(400, QLatin1Char('x')),
    };
    // One string serves every call and starts out longer than the widest field, so a call that
    // appended or left old characters in place would fail.
    std::string field = "left over from an earlier record";
    for (const QString& text : texts) {
        // Widths 4 and 5 fall on either side of the emoji in "abcd😀": the first ends before it,
        // the second takes it in as one question mark.
        for (const std::size_t width : {std::size_t{0}, std::size_t{4}, std::size_t{5}, std::size_t{25}}) {
            toWindows1252Field(text, width, field);
            // The expected value takes the two-step way, converting the whole text and then
            // fitting it, so both ways must agree on where the cut falls.
            EXPECT_EQ(field, fixedField(toWindows1252(text), width)) << text.toStdString() << " in " << width;
        }
    }
    EXPECT_EQ(toWindows1252(QStringLiteral("ab") + loneHigh + QStringLiteral("c")), "ab?c");
}

TEST(Windows1252, AFieldWithoutPaddingEndsAtItsLastCharacterThatIsNoSpace)
{
    struct Case {
        std::string field;
        std::string kept;
    };
    // Only spaces at the end are padding: leading and inner spaces, a tab and a NUL byte stay. The
    // runs of 7, 8 and 9 letters put the end of the text just before, at and just after an
    // eight-byte boundary.
    const std::vector<Case> cases{
        {"", ""},
        {std::string(200, ' '), ""},
        {"x" + std::string(199, ' '), "x"},
        {"a b" + std::string(197, ' '), "a b"},
        {std::string(199, ' ') + "x", std::string(199, ' ') + "x"},
        {std::string(7, 'x') + std::string(8, ' '), std::string(7, 'x')},
        {std::string(8, 'x') + std::string(8, ' '), std::string(8, 'x')},
        {std::string(9, 'x') + std::string(7, ' '), std::string(9, 'x')},
        {"  lead", "  lead"},
        {"tab\t ", "tab\t"},
        {std::string("nul\0", 4) + "  ", std::string("nul\0", 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(withoutPadding(c.field)), c.kept) << '"' << c.field << '"';
}

// A text that is too long keeps its first characters, not its last.
TEST(FitText, CutsLongTextsAndRightJustifiesShortOnes)
{
    EXPECT_EQ(fitText("12345", 3), "123");
    EXPECT_EQ(fitText("12", 5), "   12");
    EXPECT_EQ(fitText("abc", 3), "abc");
    EXPECT_EQ(fitText("", 2), "  ");
}

TEST(NumberField, ShortestTextThatReadsBackToTheSameFloat)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},          {1000.0f, "1000"}, {-3.25f, "-3.25"},       {0.5f, "0.5"},
        {697.41f, "697.41"},  {0.1f, "0.1"},     {1e10f, "1e+10"},        {11150.0f, "11150"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
        // The cast is needed because the text is read as a double: 0.1 as a double differs from
        // 0.1f, and only rounding back to float makes them equal.
        EXPECT_EQ(static_cast<float>(readNumberField(numberText(c.value))), c.value) << c.value;
    }
    // Fitted to its width: right-justified, or its first characters.
    EXPECT_EQ(numberField(1000.0f, 10), "      1000");
    // The cut drops digits from the end, so a field narrower than its number reads back as another
    // value, here 12345 for 123456.
    EXPECT_EQ(numberField(123456.0f, 5), "12345");
}

TEST(NumberField, ReadsAsFarAsTheNumberGoesAndZeroWithoutOne)
{
    EXPECT_DOUBLE_EQ(readNumberField("      1000"), 1000);
    EXPECT_DOUBLE_EQ(readNumberField("  -12.5abc"), -12.5);
    EXPECT_DOUBLE_EQ(readNumberField("+7"), 7);
    EXPECT_DOUBLE_EQ(readNumberField(""), 0);
    EXPECT_DOUBLE_EQ(readNumberField("    "), 0);
    EXPECT_DOUBLE_EQ(readNumberField("abc"), 0);
    // The word is not taken as a number, so infinity comes only from digits that overflow, as
    // 1e999 does below. Underflow, as in 1e-999, gives 0.
    EXPECT_DOUBLE_EQ(readNumberField("inf"), 0);
    EXPECT_DOUBLE_EQ(readNumberField("1e-999"), 0);
    EXPECT_TRUE(std::isinf(readNumberField("1e999")));
}

} // namespace
} // namespace Pavo::Internal
