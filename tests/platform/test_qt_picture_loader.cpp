// The Qt picture holder with real files: natural sizes from the resolution
// each format stores (or 96 DPI without one), and clean failures for missing
// files, files that are no picture and headers that claim an enormous size.

#include "../../platform/qt/QtPicture.h"
#include "../../platform/qt/QtPictureLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>


namespace Pavo::Internal {
namespace {

// Each test writes a picture file into a temporary directory, or takes a stored GIF, and hands its
// path to the loader. Files that decode are checked by their size in twips and by the pixels they
// hold; files that must not decode go through a helper that turns the thrown error into its
// reason. Sound images are encoded by Qt, while headers with false sizes are put together byte by
// byte with matching checksums. Directory and loader are made anew for each test, so no file
// carries over.
class QtPictureLoaderTest : public ::testing::Test {
protected:
    // A width x height image with red at (0, 0), saved in the format the
    // suffix names, at `dpi` (0: leave Qt's default).
    QString save(const char* name, int width, int height, double dpiX, double dpiY = -1)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        // A whole block, so that JPEG keeps it red.
        for (int y = 0; y < std::min(height, 8); ++y)
            for (int x = 0; x < std::min(width, 8); ++x)
                image.setPixelColor(x, y, Qt::red);
        // A negative dpiY stands for "same as dpiX", so one argument gives both axes the same
        // resolution.
        if (dpiY < 0)
            dpiY = dpiX;
        // Qt takes whole dots per metre: 300 DPI becomes 300 / 0.0254, rounded to 11811.
        if (dpiX > 0)
            image.setDotsPerMeterX(qRound(dpiX / 0.0254));
        if (dpiY > 0)
            image.setDotsPerMeterY(qRound(dpiY / 0.0254));
        const QString file = dir.filePath(QLatin1String(name));
        // ASSERT_TRUE cannot be used here, because it returns without a value and this function
        // returns a path.
        EXPECT_TRUE(image.save(file)) << name;
        return file;
    }

    // The bytes are stored as they are, whatever the suffix says. The file is closed when f goes
    // out of scope, so the caller gets the path of a fully written file.
    QString write(const char* name, const QByteArray& bytes)
    {
        const QString file = dir.filePath(QLatin1String(name));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    // Only a PictureError is turned into a reason. If the load succeeds, the returned Missing just
    // fills the return type: the recorded failure makes the test fail even where Missing was
    // expected.
    PictureError::Reason failure(const QString& file)
    {
        try {
            loader.load(file);
        } catch (const PictureError& e) {
            return e.reason();
        }
        ADD_FAILURE() << "expected " << file.toStdString() << " to fail";
        return PictureError::Reason::Missing;
    }

    QTemporaryDir dir;
    QtPictureLoader loader;
};

// The CRC-32 that ends each PNG chunk, computed bit by bit: it starts with all ones and is
// inverted at the end.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast a byte such as 0x89 could be sign-extended and disturb the upper 24
        // bits.
        crc ^= static_cast<unsigned char>(c);
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// Takes at most 4 bytes, since a shift by 32 or more is undefined; 54 in 4 bytes gives 36 00 00
// 00.
QByteArray littleEndian(std::uint32_t v, int bytes)
{
    QByteArray b(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// A PNG whose header claims width x height pixels of 8-bit RGBA and whose
// data is empty.
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height)
{
    // Type and data are kept together because the checksum covers both, while the chunk's length,
    // 4 + 4 + 5 = 13, counts the data alone.
    const QByteArray ihdr = QByteArray("IHDR") + bigEndian32(width) + bigEndian32(height) +
                            QByteArray::fromHex("0806000000");
    // An empty zlib stream: enough for the reader to get to the pixels.
    const QByteArray idat = QByteArray("IDAT") + QByteArray::fromHex("789C030000000001");
    const QByteArray iend("IEND");
    // The checksums have to be right, or the reader could refuse the file for them and never come
    // to judge its size.
    return QByteArray::fromHex("89504E470D0A1A0A") + bigEndian32(13) + ihdr + bigEndian32(crc32(ihdr)) +
           bigEndian32(8) + idat + bigEndian32(crc32(idat)) + bigEndian32(0) + iend + bigEndian32(crc32(iend));
}

// A 32-bit BMP whose header claims width x height pixels and has no pixels.
QByteArray bmpClaiming(std::uint32_t width, std::uint32_t height)
{
    // The file header's 14 bytes and the info header's 40 make 54, given both as file size and as
    // the offset of the pixels, which therefore begin where the file ends.
    return QByteArray("BM") + littleEndian(54, 4) + littleEndian(0, 4) + littleEndian(54, 4) + littleEndian(40, 4) +
           littleEndian(width, 4) + littleEndian(height, 4) + littleEndian(1, 2) + littleEndian(32, 2) +
           littleEndian(0, 4) + littleEndian(0, 4) + littleEndian(0, 4) + littleEndian(0, 4) + littleEndian(0, 4) +
           littleEndian(0, 4);
}

TEST_F(QtPictureLoaderTest, NaturalSizeFollowsTheResolutionTheFileStores)
{
    struct Case {
        const char* name;
        int width;
        int height;
        double dpiX;
        double dpiY;
        float twipsWide;
        float twipsHigh;
    };
    // Twips are pixels / DPI * 1440: 30 pixels at 150 DPI give 288. A BMP keeps 72 DPI as 2835
    // dots per metre, about 72.009 DPI, so exactly 200 twips come out only if that rounding is
    // evened out.
    const Case cases[] = {
        {"print.png", 30, 20, 300, 300, 144, 96},
        {"uneven.png", 30, 20, 150, 300, 288, 96},
        {"screen.png", 30, 20, 96, 96, 450, 300},
        {"absurd.png", 30, 20, 0.0254, 0.0254, 450, 300}, // 1 dot per metre: none
        {"mac.bmp", 10, 10, 72, 72, 200, 200},
        {"photo.jpg", 25, 10, 150, 150, 240, 96},
        {"photo.jpeg", 25, 10, 72, 72, 500, 200},
    };
    for (const Case& k : cases) {
        const auto picture = loader.load(save(k.name, k.width, k.height, k.dpiX, k.dpiY));
        EXPECT_FLOAT_EQ(picture->widthTwips(), k.twipsWide) << k.name;
        EXPECT_FLOAT_EQ(picture->heightTwips(), k.twipsHigh) << k.name;
        const auto& image = dynamic_cast<const QtPicture&>(*picture).image();
        EXPECT_EQ(image.size(), QSize(k.width, k.height)) << k.name;
        // JPEG is lossy, so red is tested by thresholds and not by its exact value.
        EXPECT_GT(qRed(image.pixel(0, 0)), 200) << k.name;
        EXPECT_LT(qBlue(image.pixel(0, 0)), 60) << k.name;
    }
}

TEST_F(QtPictureLoaderTest, FilesWithoutAResolutionAreTakenAt96Dpi)
{
    // A BMP that stores 0 pixels per metre.
    QByteArray bmp;
    {
        QFile f(save("plain.bmp", 8, 4, 300));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bmp = f.readAll();
    }
    // The two resolution fields lie at offsets 38 and 42, 4 bytes each. Replacing 8 bytes by 8
    // leaves the rest of the file in place.
    bmp.replace(38, 8, QByteArray(8, '\0'));
    const auto fromBmp = loader.load(write("zero.bmp", bmp));
    EXPECT_FLOAT_EQ(fromBmp->widthTwips(), 8 * 15);
    EXPECT_FLOAT_EQ(fromBmp->heightTwips(), 4 * 15);

    // GIF stores no resolution at all.
    const auto gif = loader.load(QStringLiteral(PAVO_FIXTURES_DIR "/pictures/red-blue-3x2.gif"));
    EXPECT_FLOAT_EQ(gif->widthTwips(), 3 * 15);
    EXPECT_FLOAT_EQ(gif->heightTwips(), 2 * 15);
    const QImage& image = dynamic_cast<const QtPicture&>(*gif).image();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
}

TEST_F(QtPictureLoaderTest, MissingFilesAndDirectoriesAreMissing)
{
    EXPECT_EQ(failure(dir.filePath(QStringLiteral("nowhere.png"))), PictureError::Reason::Missing);
    EXPECT_EQ(failure(QString()), PictureError::Reason::Missing);
    // The path exists and has a picture's suffix, so finding something there is not enough to
    // count as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    EXPECT_EQ(failure(dir.filePath(QStringLiteral("folder.png"))), PictureError::Reason::Missing);
}

TEST_F(QtPictureLoaderTest, FilesThatDoNotDecodeAreNoPicture)
{
    EXPECT_EQ(failure(write("notes.png", "these are notes, not a picture\n")), PictureError::Reason::NotAPicture);
    EXPECT_EQ(failure(write("empty.bmp", QByteArray())), PictureError::Reason::NotAPicture);
    QByteArray cut;
    {
        QFile f(save("whole.png", 40, 40, 96));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Signature, length, type and header data take 8 + 4 + 4 + 13 = 29 bytes, so the cut
        // leaves a readable size but no pixels.
        cut = f.read(30);
    }
    EXPECT_EQ(failure(write("cut.png", cut)), PictureError::Reason::NotAPicture);
}

TEST_F(QtPictureLoaderTest, HeaderClaimingAnEnormousSizeFailsInsteadOfAllocating)
{
    // At 4 bytes a pixel this claims 40 GB, and the BMP below 14.4 GB.
    EXPECT_EQ(failure(write("huge.png", pngClaiming(100000, 100000))), PictureError::Reason::NotAPicture);
    EXPECT_EQ(failure(write("huge.bmp", bmpClaiming(60000, 60000))), PictureError::Reason::NotAPicture);
    EXPECT_EQ(failure(write("huge-named.jpg", pngClaiming(30000, 30000))), PictureError::Reason::NotAPicture);
    // Qt's limit holds for the whole process and 0 means no limit, which the upper bound alone
    // would let pass.
    EXPECT_GT(QImageReader::allocationLimit(), 0);
    EXPECT_LE(QImageReader::allocationLimit(), QtPictureLoader::kAllocationLimitMb);
}

} // namespace
} // namespace Pavo::Internal
