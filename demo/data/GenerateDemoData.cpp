// Writes the demonstration program's data files into the folder it is given:
// "Statement_ENG.bln" (42-byte records), "TrialBalance_ENG.bln" (53-byte
// records) and the picture "pavosh14.gif". Every figure is invented for this
// program; the balance sheet balances in both years and the trial balance's
// debits equal its credits. Run by the build.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void putInt16(Bytes& out, int16_t value)
{
    const auto u = static_cast<uint16_t>(value);
    out.push_back(static_cast<unsigned char>(u & 0xFF));
    out.push_back(static_cast<unsigned char>(u >> 8));
}

void putInt32(Bytes& out, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((u >> shift) & 0xFF));
}

void putDouble(Bytes& out, double value)
{
    uint64_t u = 0;
    static_assert(sizeof u == sizeof value);
    std::memcpy(&u, &value, sizeof u);
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<unsigned char>((u >> shift) & 0xFF));
}

// A fixed text field: cut to its width or padded with blanks (ASCII only).
void putText(Bytes& out, const std::string& text, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
}

bool writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "pavo-demo-data: cannot write " << path << "\n";
        return false;
    }
    return true;
}

struct StatementLine {
    int16_t style;
    int16_t note;
    const char* caption;
    int32_t current;
    int32_t prior;
};

// Records 1 to 17 the balance sheet (assets 1 to 6, capital and liabilities
// 7 to 17), 18 to 28 the profit and loss statement, whose lines without
// amounts print the running totals (costs are negative).
constexpr std::array<StatementLine, 28> kStatement{{
    {1, 0, "Current Assets", 0, 0},
    {2, 1, "Cash and cash equivalents", 1500000, 1240000},
    {2, 2, "Trade receivables", 845300, 790150},
    {2, 0, "Inventories", 612000, 0},
    {1, 0, "Non-current Assets", 0, 0},
    {2, 3, "Property, plant and equipment", 2350000, 2410000},
    {1, 0, "Capital and Reserves", 0, 0},
    {2, 4, "Share capital", 2000000, 2000000},
    {2, 0, "Retained earnings", 1137300, 870150},
    {1, 0, "Long-term Liabilities", 0, 0},
    {2, 5, "Bank loans", 1200000, 950000},
    {1, 0, "Current Liabilities", 0, 0},
    {2, 0, "Trade payables", 560000, 415000},
    {2, 0, "Accrued expenses", 210000, 105000},
    {2, 0, "Income tax payable", 80000, 60000},
    {2, 6, "Provisions", 45000, 0},
    {2, 0, "Other payables", 75000, 40000},
    {3, 7, "Revenue", 4850000, 4120000},
    {2, 0, "Cost of sales", -2910000, -2540000},
    {4, 0, "Gross profit", 0, 0},
    {2, 0, "Distribution costs", -420000, -365000},
    {2, 8, "Administrative expenses", -610000, -540000},
    {2, 0, "Other operating income (loss)", 35000, -12000},
    {4, 0, "Operating profit", 0, 0},
    {2, 9, "Finance costs", -78000, -64500},
    {6, 0, "Profit before tax", 0, 0},
    {2, 0, "Income tax expense", -199800, -131700},
    {6, 0, "Profit for the year", 0, 0},
}};

Bytes statementFile()
{
    Bytes out;
    for (const StatementLine& line : kStatement) {
        putInt16(out, line.style);
        putInt16(out, line.note);
        putText(out, line.caption, 30);
        putInt32(out, line.current);
        putInt32(out, line.prior);
    }
    return out;
}

// A ledger of 120 accounts: names from a few families, sums in cents that
// follow a fixed pattern, and a last account that takes up the difference so
// that debits equal credits.
Bytes trialBalanceFile()
{
    const std::array<const char*, 12> families{"Cash desk", "Bank account", "Customer", "Supplier", "Stock of",
                                               "Machinery", "Vehicles", "Wages", "Rent", "Sales of",
                                               "Purchases of", "Office costs"};
    const std::array<const char*, 10> items{"North", "South", "East", "West", "Timber", "Steel", "Glass",
                                            "Cement", "Paint", "Tools"};
    constexpr int kAccounts = 120;
    Bytes out;
    double debits = 0;
    double credits = 0;
    for (int i = 0; i < kAccounts; ++i) {
        const int family = i % static_cast<int>(families.size());
        const std::string name = std::string(families[static_cast<std::size_t>(family)]) + " " +
                                 items[static_cast<std::size_t>((i / 3) % static_cast<int>(items.size()))];
        const int number = 1000 + i * 10;
        // Assets and costs carry debit balances, the rest credit ones; every
        // seventeenth account has both (a settled account shows both sides).
        const bool debitSide = family < 3 || (family >= 4 && family <= 8) || family == 10 || family == 11;
        const double amount = std::round((1234.56 + (i * 7919 % 9973) * 13.37) * 100.0) / 100.0;
        double debit = debitSide ? amount : 0;
        double credit = debitSide ? 0 : amount;
        if (i % 17 == 5) {
            debit = std::round(amount * 30.0) / 100.0;
            credit = std::round(amount * 45.0) / 100.0;
        }
        if (i == 40) {
            debit = 0;
            credit = 0; // an account without movements: number, name and code only
        }
        if (i == kAccounts - 1) {
            // Share capital closes the ledger: it takes the difference.
            const double difference = std::round((debits - credits) * 100.0) / 100.0;
            debit = difference < 0 ? -difference : 0;
            credit = difference > 0 ? difference : 0;
            putText(out, "9900", 10);
            putText(out, "Share capital", 25);
            putInt16(out, 90);
        } else {
            putText(out, std::to_string(number), 10);
            putText(out, name, 25);
            putInt16(out, static_cast<int16_t>(i % 9 == 4 ? 0 : 10 + family * 5));
        }
        putDouble(out, debit);
        putDouble(out, credit);
        debits += debit;
        credits += credit;
    }
    return out;
}

// The sample picture: a fan of peacock feathers on a pale ground, 160 x 96
// pixels, drawn here.
constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 96;

std::vector<unsigned char> featherFan(std::array<std::array<unsigned char, 3>, 256>& palette)
{
    palette = {};
    palette[0] = {250, 248, 235}; // ground
    palette[1] = {20, 110, 90};   // feather green
    palette[2] = {30, 70, 170};   // eye blue
    palette[3] = {230, 180, 40};  // eye gold
    palette[4] = {10, 30, 80};    // eye centre
    palette[5] = {90, 150, 60};   // barbs
    palette[6] = {60, 40, 20};    // shaft
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kPictureWidth * kPictureHeight), 0);
    const double baseX = kPictureWidth / 2.0;
    const double baseY = kPictureHeight - 4.0;
    constexpr int kFeathers = 7;
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const double dx = x - baseX;
            const double dy = baseY - y;
            const double radius = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx); // 0 to pi over the fan
            unsigned char colour = 0;
            for (int f = 0; f < kFeathers; ++f) {
                const double a = 0.35 + f * (3.14159265 - 0.7) / (kFeathers - 1);
                const double across = radius * std::sin(angle - a);
                const double along = radius * std::cos(angle - a);
                if (along < 6 || along > 88)
                    continue;
                const double halfWidth = 3 + along * 0.12;
                if (std::fabs(across) < 0.8)
                    colour = 6;
                else if (std::fabs(across) < halfWidth)
                    colour = (static_cast<int>(along) / 3) % 2 ? 1 : 5;
                const double ex = along - 74;
                const double eye = std::sqrt(ex * ex + across * across * 2.2);
                if (eye < 4)
                    colour = 4;
                else if (eye < 7)
                    colour = 2;
                else if (eye < 10 && std::fabs(across) < halfWidth + 3)
                    colour = 3;
            }
            pixels[static_cast<std::size_t>(y * kPictureWidth + x)] = colour;
        }
    }
    return pixels;
}

// A GIF file of 8-bit palette pixels. The LZW stream holds only literal codes
// of 9 bits, with a clear code often enough that the decoder's table never
// grows past 9 bits: larger than a compressed one, and every reader takes it.
Bytes gifFile(const std::array<std::array<unsigned char, 3>, 256>& palette, const std::vector<unsigned char>& pixels,
              int width, int height)
{
    Bytes out;
    for (char c : std::string("GIF89a"))
        out.push_back(static_cast<unsigned char>(c));
    putInt16(out, static_cast<int16_t>(width));
    putInt16(out, static_cast<int16_t>(height));
    out.push_back(0xF7); // global colour table of 256 entries, 8 bits per colour
    out.push_back(0);    // background colour index
    out.push_back(0);    // no aspect ratio
    for (const auto& rgb : palette)
        out.insert(out.end(), rgb.begin(), rgb.end());
    out.push_back(0x2C); // image descriptor
    putInt16(out, 0);
    putInt16(out, 0);
    putInt16(out, static_cast<int16_t>(width));
    putInt16(out, static_cast<int16_t>(height));
    out.push_back(0); // no local colour table, not interlaced
    out.push_back(8); // minimum code size

    constexpr unsigned kClear = 256;
    constexpr unsigned kEnd = 257;
    Bytes stream;
    uint32_t bits = 0;
    int bitCount = 0;
    auto emit = [&](unsigned code) {
        bits |= code << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            stream.push_back(static_cast<unsigned char>(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    int sinceClear = 0;
    emit(kClear);
    for (unsigned char pixel : pixels) {
        if (sinceClear == 250) {
            emit(kClear);
            sinceClear = 0;
        }
        emit(pixel);
        ++sinceClear;
    }
    emit(kEnd);
    if (bitCount > 0)
        stream.push_back(static_cast<unsigned char>(bits & 0xFF));
    for (std::size_t at = 0; at < stream.size(); at += 255) {
        const std::size_t block = std::min<std::size_t>(255, stream.size() - at);
        out.push_back(static_cast<unsigned char>(block));
        out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                   stream.begin() + static_cast<std::ptrdiff_t>(at + block));
    }
    out.push_back(0);    // end of the image data
    out.push_back(0x3B); // trailer
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: pavo-demo-data FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::array<std::array<unsigned char, 3>, 256> palette{};
    const std::vector<unsigned char> pixels = featherFan(palette);
    const bool written = writeFile(folder + "/Statement_ENG.bln", statementFile()) &&
                         writeFile(folder + "/TrialBalance_ENG.bln", trialBalanceFile()) &&
                         writeFile(folder + "/pavosh14.gif", gifFile(palette, pixels, kPictureWidth, kPictureHeight));
    return written ? 0 : 1;
}
