// Text search over the job's records: what is found where, the hit's page,
// scroll and highlight, Continue Search, the "not found" message and bad
// search texts.

#include "NavigationFixture.h"

#include "../../control/recording/JobFiles.h"
#include "../../control/viewer/SearchHighlight.h"
#include "../../control/viewer/TextSearch.h"

#include <PavoPP1LTR/PavoError.h>

#include <QFile>

namespace Pavo::Internal::test {
namespace {

class TextSearching : public NavigationFixture {
protected:
    void SetUp() override
    {
        // Page 1.
        add(textRecord(QStringLiteral("First record"), 1000, 1000));
        add(textRecord(QStringLiteral("middle Needle here"), 1000, 2000, 2));
        add(textRecord(QStringLiteral("Centred title"), 0, 2500, 2, 2));
        add(textRecord(QStringLiteral("Total 99"), 0, 2800, 2, 1));
        PrintItemRecord shifted = textRecord(QStringLiteral("Shifted text"), 1000, 3100, 2);
        shifted.centerShiftPreview = 500;
        add(shifted);
        add(textRecord(QStringLiteral("   padded"), 1000, 3400, 2));
        PrintItemRecord number = textRecord(QStringLiteral("-1-"), 0, 0, 1, 2);
        number.fontSize = 14;
        number.fromNumberLine = 1;
        number.zoomMark = 3;
        add(number);
        endPage();
        // Page 2: a word printed one character a record, a boxed text, and
        // the job's last record far down the page.
        add(textRecord(QStringLiteral("x"), 1000, 1000));
        add(textRecord(QStringLiteral("y"), 1120, 1000));
        add(textRecord(QStringLiteral("z"), 1240, 1000, 2));
        PrintItemRecord boxed = textRecord(QString(), 1000, 1500, 3);
        boxed.itemText = packed::writeBoxedText(fixedField("Boxed words", 100), std::string(40, ' '));
        add(boxed);
        add(textRecord(QStringLiteral("what?"), 1000, 1800, 2));
        add(textRecord(QStringLiteral("The last words"), 1000, 10000, 2));
        endPage();
        startPreview();
    }

    void searchFor(const QString& text)
    {
        nav.openSearch();
        nav.setSearchText(text);
        nav.search();
    }

    // The highlight: the last text printed in magenta.
    TestSurface::Call highlight() const
    {
        const auto printed = prints();
        if (printed.empty() || printed.back().colour != kHighlightColour)
            return {};
        return printed.back();
    }
};

TEST(RecordLayout, RawScanOffsetsAreWhereTheRecordIsEncoded)
{
    PrintItemRecord r;
    r.setItemText("Z marks the text");
    r.kind = 0x0102;
    r.pageNo = 0x0304;
    const PrintItemRecord::Bytes bytes = r.encode();
    EXPECT_EQ(bytes[PrintItemRecord::kItemTextOffset], 'Z');
    EXPECT_EQ(bytes[PrintItemRecord::kKindOffset], 0x02);
    EXPECT_EQ(bytes[PrintItemRecord::kKindOffset + 1], 0x01);
    EXPECT_EQ(bytes[PrintItemRecord::kPageNoOffset], 0x04);
    EXPECT_EQ(bytes[PrintItemRecord::kPageNoOffset + 1], 0x03);
}

// What a search found against the record it should have found (0: none),
// the first record of its match buffer, the position there and the page.
void expectHit(const std::optional<SearchHit>& hit, RecordNumber record, RecordNumber startRecord, int position,
               int16_t page)
{
    ASSERT_EQ(hit.has_value(), record != 0);
    if (!hit)
        return;
    EXPECT_EQ(hit->record, record);
    EXPECT_EQ(hit->startRecord, startRecord);
    EXPECT_EQ(hit->position, position);
    EXPECT_EQ(hit->pageNo, page);
}

struct FindCase {
    const char* text;
    RecordNumber record;        // 0: not found
    RecordNumber startRecord;
    int position;
    int16_t page;
};

TEST_F(TextSearching, FindsTextInRecordsCaseSensitivelyAndCollectsOneCharacterRecords)
{
    const FindCase cases[] = {
        {"First", 1, 1, 1, 1},            // the first record
        {"Needle", 2, 2, 8, 1},           // in the middle of a record's text
        {"ee", 2, 2, 9, 1},               // its first character is earlier too
        {"99", 4, 4, 7, 1},               // at the very end of a text
        {"words", 13, 13, 10, 2},         // the last record, past a boxed text
        {"xyz", 10, 8, 1, 2},             // collected from three records
        {"needle", 0, 0, 0, 0},           // case differs
        {"record middle", 0, 0, 0, 0},    // spans two records
        {"yz", 0, 0, 0, 0},               // compared only when as long as the buffer
        {"Boxed", 0, 0, 0, 0},            // boxed texts are never searched
    };
    TextSearch search;
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.text);
        expectHit(search.find(files, c.text, 1, job.recordCount), c.record, c.startRecord, c.position, c.page);
    }
    // From a later start only later records are looked at.
    EXPECT_FALSE(search.find(files, "First", 2, job.recordCount));
}

// A job several read blocks long: hits and one-character words on both
// sides of the blocks' edges, and a text that also stands in every record's
// font name.
TEST(TextSearchOverBlocks, FindsWhatTheRecordsHoldAcrossBlockEdges)
{
    constexpr auto kBlock = static_cast<RecordNumber>(TextSearch::kBlockRecords);
    constexpr RecordNumber kLast = 3 * kBlock + 10;
    PreviewJob job(PageMargins{kLeft, kRight, kTop, kBottom});
    const auto textAt = [](RecordNumber n) -> QString {
        switch (n) {
        case 100: return QStringLiteral("Set in Arial type");
        case 150: return QStringLiteral("-");   // one character between longer texts
        case kBlock - 1: return QStringLiteral("a");
        case kBlock: return QStringLiteral(" b ");
        case kBlock + 1: return QStringLiteral("c");
        case kBlock + 5: return QStringLiteral("q");
        case 2 * kBlock: return QStringLiteral("end of a block: Needle");
        case 2 * kBlock + 1: return QStringLiteral("Needle at the start of one");
        case 300: return QString(171, QLatin1Char('.')) + QStringLiteral("ends here");   // fills the field
        case kLast: return QStringLiteral("the tail");
        default: return QStringLiteral("Invoice to customer account %1").arg(n);
        }
    };
    for (RecordNumber n = 1; n <= kLast; ++n) {
        if (n == 5) {
            PrintItemRecord boxed = textRecord(QString(), 1000, 1500, 3);
            boxed.itemText = packed::writeBoxedText(fixedField("Boxed Needle", 100), std::string(40, ' '));
            job.add(boxed);
        } else {
            job.add(textRecord(textAt(n), 1000, 1000));
        }
        if (n % 100 == 0)
            job.endPage();
    }
    // A page ends after every hundredth record.
    const auto pageOf = [](RecordNumber n) { return static_cast<int16_t>((n - 1) / 100 + 1); };
    struct Case {
        const char* text;
        RecordNumber from;
        RecordNumber record;   // 0: not found
        RecordNumber startRecord;
        int position;
    };
    const Case cases[] = {
        {"abc", 1, kBlock + 1, kBlock - 1, 1},                        // collected over the edge of two blocks
        {"Needle", 1, 2 * kBlock, 2 * kBlock, 17},                    // the last record of a block
        {"Needle", 2 * kBlock + 1, 2 * kBlock + 1, 2 * kBlock + 1, 1},   // the first of the next
        {"Arial", 1, 100, 100, 8},                                    // in a text and in every font name
        {"Arial", 101, 0, 0, 0},                                      // then only in font names
        {"q", 1, kBlock + 5, kBlock + 5, 1},                          // one character on its own
        {"-", 1, 150, 150, 1},
        {"tail", 1, kLast, kLast, 5},                                 // the job's last record
        {"Boxed", 1, 0, 0, 0},                                        // in a boxed text only
        {"ends here", 1, 300, 300, 172},                              // at the very end of a full field
        {"here\x01", 1, 0, 0, 0},                                     // runs on into the kind that follows
        {"account 7", 8, 70, 70, 21},                                 // from a start within a block
    };
    TextSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
        expectHit(search.find(job.files, c.text, c.from, job.job.recordCount), c.record, c.startRecord, c.position,
                  c.record != 0 ? pageOf(c.record) : int16_t{0});
    }
}

struct HighlightCase {
    const char* text;
    float x;
    float y;
};

TEST_F(TextSearching, HitIsWrittenInMagentaWhereThePageDrewIt)
{
    const float c12 = kChar12;
    const HighlightCase cases[] = {
        {"Needle", 1000 + 7 * c12, 2000},
        // Centred between the margins without its blanks.
        {"title", 850 + (11150 - 1700 - 13 * c12) / 2 + 8 * c12, 2500},
        // Against the right margin.
        {"99", 11150 - 850 - 8 * c12 + 6 * c12, 2800},
        // With the page's centering shift.
        {"text", 1000 + 500 + 8 * c12, 3100},
        // Past the leading blanks.
        {"padded", 1000 + 3 * c12, 3400},
        // On the page-number line.
        {"-1-", 850 + (11150 - 1700 - 3 * 140) / 2, kNumberLineY},
        // A collected word starts at its first character.
        {"xyz", 1000, 1000},
    };
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(c.text);
        page.calls.clear();
        searchFor(QString::fromLatin1(c.text));
        const TestSurface::Call h = highlight();
        EXPECT_EQ(h.text, QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(h.x, c.x);
        EXPECT_FLOAT_EQ(h.y, c.y);
    }
    // At 150 % the text and its place follow the zoom.
    nav.selectZoom(13);
    page.calls.clear();
    searchFor(QStringLiteral("Needle"));
    EXPECT_FLOAT_EQ(highlight().x, 1.5f * 1000 + 7 * 1.5f * c12);
    EXPECT_FLOAT_EQ(highlight().y, 1.5f * 2000);
    EXPECT_FLOAT_EQ(highlight().fontSize, 18);
}

TEST_F(TextSearching, HitOnALaterPageShowsThatPageOnceScrolledIntoView)
{
    bool frameHidden = false;
    QObject::connect(&nav, &NavigationController::searchFrameShown, [&](bool shown) { frameHidden = !shown; });
    searchFor(QStringLiteral("words"));
    EXPECT_TRUE(frameHidden);
    EXPECT_EQ(view.currentPage, 2);
    EXPECT_EQ(renders(), 1u);
    EXPECT_EQ(shownPages, std::vector<int>{2});
    // Far down the page: about 60 % down the preview area.
    EXPECT_EQ(view.scroll.verticalValue, static_cast<int>(std::nearbyint(10000 - 0.6f * 5760)));
    EXPECT_EQ(nav.searchStart(), 14);

    // On the first screenful: one small step above the hit.
    searchFor(QStringLiteral("First"));
    EXPECT_EQ(view.currentPage, 1);
    EXPECT_EQ(view.scroll.verticalValue, 1000 - 240);
}

TEST_F(TextSearching, ContinueSearchGoesOnFromTheHitUntilNothingMoreIsFound)
{
    searchFor(QStringLiteral("e"));
    EXPECT_EQ(nav.searchStart(), 2);   // "First record"
    nav.continueSearch();
    EXPECT_EQ(nav.searchStart(), 3);
    while (nav.searchActive() && nav.searchStart() <= job.recordCount)
        nav.continueSearch();
    nav.continueSearch();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("\"e\"\r\nNot found any more"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_FALSE(nav.searchActive());
    EXPECT_TRUE(nav.searchText().isEmpty());

    // The next F3 opens the frame again, from the first record.
    bool opened = false;
    QObject::connect(&nav, &NavigationController::searchFrameShown, [&](bool shown) { opened = shown; });
    nav.handleKey(ViewerKey::F3);
    EXPECT_TRUE(opened);
    EXPECT_EQ(nav.searchStart(), 1);
}

TEST_F(TextSearching, BadSearchTextsGetTheirBehaviourAndNeverAHang)
{
    nav.setNotFoundText(QStringLiteral("Nichts mehr"));
    // Empty and all blanks: nothing at all.
    searchFor(QString());
    searchFor(QStringLiteral("    "));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(renders(), 0u);

    // One character, and a text cut to what the box holds.
    searchFor(QStringLiteral("9"));
    EXPECT_EQ(nav.searchStart(), 5);
    nav.setSearchText(QString(150, QLatin1Char('q')));
    EXPECT_EQ(nav.searchText().size(), NavigationController::kMaxSearchLength);

    // A character Windows-1252 cannot hold is in no record, not even as the
    // "?" that stands for it in the file.
    searchFor(QStringLiteral("what\u0103"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("\"what\u0103\"\r\nNichts mehr"));
    // Blanks around the text are not searched for.
    searchFor(QStringLiteral("  what?  "));
    EXPECT_EQ(nav.searchStart(), 13);
}

TEST_F(TextSearching, JobFileCutShortWhileShownIsAClearError)
{
    // Another process cuts the file in the fourth record.
    ASSERT_TRUE(QFile::resize(dir.filePath(QStringLiteral("pavo.rpt")), 263 * 3 + 100));
    nav.openSearch();
    nav.setSearchText(QStringLiteral("words"));
    try {
        nav.search();
        FAIL() << "no error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::DeviceIoError);
        EXPECT_TRUE(e.message().contains(QStringLiteral("cut short"))) << e.message().toStdString();
    }
}

} // namespace
} // namespace Pavo::Internal::test
