// The file layouts of the item record and the definitions record, byte for
// byte against records built by hand here (not by the encoder under test).

#include "../../control/recording/DefinitionsRecord.h"
#include "../../control/recording/PrintItemRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

namespace Pavo::Internal {
namespace {

// Appends little-endian values and fixed texts, as a file reader would see them.
struct Bytes {
    std::vector<unsigned char> b;
    // The type argument sets how many bytes are added, so the calls below always spell it out:
    // le<int16_t>(1) adds 01 00, while a plain le(1) would add four bytes and shift everything
    // after it.
    template <typename T> Bytes& le(T v)
    {
        const auto raw = std::bit_cast<std::array<unsigned char, sizeof(T)>>(v); // this machine is little-endian
        for (const unsigned char byte : raw)
            b.push_back(byte);
        return *this;
    }
    // Writes exactly width bytes with no terminator or length: a longer text is cut, a shorter one
    // is filled with spaces, and text("", 30) gives 30 spaces.
    Bytes& text(const std::string& s, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i)
            b.push_back(i < s.size() ? static_cast<unsigned char>(s[i]) : ' ');
        return *this;
    }
};

TEST(PrintItemRecordLayout, EveryFieldAtItsOffsetWithNoGaps)
{
    PrintItemRecord r;
    r.noCenter = 1;
    r.setFontName("Arial");
    r.fontSize = 12.5f;
    r.fontBold = true;
    r.fontUnderline = false;
    r.fontItalic = true;
    r.fontStrikethru = false;
    r.fontTransparent = true;
    // Four different bytes, stored as 33 22 11 00, so a wrong byte order can't pass.
    r.foreColor = 0x00112233;
    r.curX = -1.0f;
    r.curY = 850.5f;
    r.setItemText("Hello");
    r.kind = 2;
    r.charsKind = 1;
    r.pageNo = 3;
    r.alignH = 6;
    r.zoomMark = 3;
    r.alignV = 2;
    r.footerMark = -1;
    r.fromNumberLine = 1;
    r.centerShiftPreview = 12.25f;
    r.centerShiftPrinter = -7.5f;
    r.centerShiftSpare = 0;
    r.centered = -1;

    Bytes want;
    // The chain follows the order of the fields in the file. The five font flags are 16-bit values
    // with true as -1 and false as 0, not single bytes.
    want.le<int16_t>(1).text("Arial", 25).le<float>(12.5f).le<int16_t>(-1).le<int16_t>(0).le<int16_t>(-1)
        .le<int16_t>(0).le<int16_t>(-1).le<int32_t>(0x00112233).le<float>(-1.0f).le<float>(850.5f)
        .text("Hello", 180).le<int16_t>(2).le<int16_t>(1).le<int16_t>(3).le<int16_t>(6).le<int16_t>(3)
        .le<int16_t>(2).le<int16_t>(-1).le<int16_t>(1).le<float>(12.25f).le<float>(-7.5f).le<float>(0)
        .le<int16_t>(-1);
    // 2 + 25 + 4 for the first three fields, 10 for the flags, 4 + 8 for colour and position, 180
    // for the text, 16 for eight short values, 12 for three floats and 2 for the last: 263. This
    // checks the hand-built side before it is used as the measure.
    ASSERT_EQ(want.b.size(), 263u);

    const auto got = r.encode();
    EXPECT_EQ(std::vector<unsigned char>(got.begin(), got.end()), want.b);
    EXPECT_EQ(PrintItemRecord::decode(got), r);
}

TEST(PrintItemRecordLayout, LongTextFieldsAreCutAndShortOnesFilledWithSpaces)
{
    PrintItemRecord r;
    r.setFontName(std::string(30, 'F'));
    r.setItemText(std::string(200, 'x'));
    EXPECT_EQ(r.fontName, std::string(25, 'F'));
    EXPECT_EQ(r.itemText, std::string(180, 'x'));
    // Setting a 13-letter name over the 25 F's must leave 12 spaces and no old letters behind.
    r.setFontName("Ms Sans Serif");
    EXPECT_EQ(r.fontName, "Ms Sans Serif" + std::string(12, ' '));
}

TEST(DefinitionsRecordLayout, CreatedRecordMatchesTheFileFormat)
{
    const auto r = DefinitionsRecord::created({1.5f, 1.5f, 1.5f, 3.5f});

    Bytes want;
    // Current X, width and height all on.
    for (int i = 0; i < 50; ++i)
        want.le<int16_t>(i < 3 ? 1 : 0);
    for (int i = 0; i < 50; ++i)
        want.le<int16_t>(0);
    for (int i = 0; i < 7; ++i)
        want.text("", 30);
    // Pairs of element index and colour. The list has gaps, such as 10 to 14, and the loop below
    // writes 0 for every index not named here.
    const std::vector<std::pair<int, int32_t>> colours{
        {0, 13237495}, {1, 2850265},  {2, 5087142},   {3, 14252933},  {4, 9332220},   {5, 9332220},
        {6, 14252933}, {7, 7073209},  {8, 11136427},  {9, 3124859},   {15, 14737632}, {16, 16711680},
        {17, 14737632}, {18, 16711680}, {19, 14737632}, {20, 16711680}};
    for (int i = 0; i < 50; ++i) {
        int32_t c = 0;
        for (const auto& [element, value] : colours)
            if (element == i)
                c = value;
        want.le<int32_t>(c);
    }
    const double margins[4] = {1.5, 1.5, 1.5, 3.5};
    // Margins are 8-byte doubles: the four given values, then 46 zeros, 400 bytes in all.
    for (int i = 0; i < 50; ++i)
        want.le<double>(i < 4 ? margins[i] : 0.0);
    want.text("", 14);
    // 100 + 100 bytes of short values, 210 of texts, 200 of colours, 400 of margins and 14 closing
    // spaces make 1024.
    ASSERT_EQ(want.b.size(), 1024u);

    const auto got = r.encode();
    EXPECT_EQ(std::vector<unsigned char>(got.begin(), got.end()), want.b);
    EXPECT_EQ(DefinitionsRecord::decode(got), r);
}

} // namespace
} // namespace Pavo::Internal
