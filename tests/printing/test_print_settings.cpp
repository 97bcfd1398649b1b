// The print settings as logic without windows: the copies box and its
// messages, the quality list, the page lists, the record range of a page
// range, and the fixed values of printing without preview.

#include "../support/ScriptedMessages.h"

#include "../../control/printing/CopiesBox.h"
#include "../../control/printing/PrintMessages.h"
#include "../../control/printing/PrintRange.h"
#include "../../control/printing/PrintSettings.h"
#include "../../control/printing/QualityList.h"
#include "../../control/recording/JobState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Pavo::Internal::test {
namespace {

// Each case scripts the answers to the questions and then compares three things: the text left in
// the box, the messages in the order they were shown, and the beeps. An accepted text comes back
// as typed, so "12abc" stays "12abc" and is not cut to its number.
TEST(CopiesBox, LeavingTheBoxChecksTheNumberWithTheMessagesOfTheTable)
{
    const PrintMessages texts;
    struct Case {
        const char* typed;
        std::vector<MessageAnswer> answers;
        const char* kept;
        std::vector<QString> messages;
    };
    const QString below = texts.copiesBelowOne;
    const QString confirm = texts.copiesConfirm;
    const QString tooMany = QStringLiteral("At most 32767 copies can be printed at once.");
    // The limits are tested on the number before it is rounded: 0.6 counts as below one, though it
    // would round to 1, and 99.5 already asks, while 99 passes silently. For 99999 the question
    // comes first. Yes leads on to the cap at 32767 with its second message, No goes straight back
    // to 1.
    const std::vector<Case> cases = {
        {"0", {}, "1", {below}},
        {"", {}, "1", {below}},
        {"abc", {}, "1", {below}},
        {"-5", {}, "1", {below}},
        {"0.6", {}, "1", {below}},
        {"1", {}, "1", {}},
        {"12abc", {}, "12abc", {}},
        {"99", {}, "99", {}},
        {"99.5", {MessageAnswer::Yes}, "99.5", {confirm}},
        {"100", {MessageAnswer::Yes}, "100", {confirm}},
        {"100", {MessageAnswer::No}, "1", {confirm}},
        {"150", {MessageAnswer::No}, "1", {confirm}},
        {"99999", {MessageAnswer::Yes}, "32767", {confirm, tooMany}},
        {"99999", {MessageAnswer::No}, "1", {confirm}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages messages;
        // Only the yes/no question needs a scripted answer. The messages that merely inform get
        // none, so 99999 with Yes has one answer for two messages.
        messages.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(copies::checked(QString::fromLatin1(c.typed), messages, texts), QLatin1String(c.kept));
        std::vector<QString> shown;
        for (const auto& s : messages.shown)
            shown.push_back(s.text);
        EXPECT_EQ(shown, c.messages);
        // The table's messages come with a beep; the below-one one has OK only.
        const int tableMessages = static_cast<int>(std::count_if(
            c.messages.begin(), c.messages.end(), [&](const QString& m) { return m == below || m == confirm; }));
        // The message about the 32767 limit is left out of the count, so 99999 answered with Yes
        // shows two messages but must beep once.
        EXPECT_EQ(messages.beeps, tableMessages);
        for (const auto& s : messages.shown) {
            if (s.text == below) {
                EXPECT_EQ(s.buttons, MessageButtons::Ok);
            } else if (s.text == confirm) {
                EXPECT_EQ(s.buttons, MessageButtons::YesNo);
            }
        }
    }
}

TEST(CopiesBox, TheCopiesPrintedAreTheBoxsNumberRoundedWithinA16BitCount)
{
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4 and 99.5 gives 100. The
    // result is then held between 1 and 32767, even for a text that never went through the check
    // above.
    const std::vector<std::pair<const char*, int>> cases = {
        {"5", 5}, {"12abc", 12}, {"2.5", 2}, {"3.5", 4}, {"99.5", 100}, {"32767", 32767}, {"99999", 32767}, {"0", 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(copies::fromText(QString::fromLatin1(text)), expected) << text;
}

TEST(QualityList, TwelveEntriesMapToTheSymbolicQualitiesAndDotsPerInch)
{
    const QStringList entries = quality::defaultEntries();
    // A wrong count has to end the test here, because the loop below indexes the entries up to
    // kEntries.
    ASSERT_EQ(entries.size(), quality::kEntries);
    const std::vector<std::pair<QString, int>> expected = {
        {QStringLiteral("Draft"), -1},      {QStringLiteral("Low Resolution"), -2},
        {QStringLiteral("Medium Resolution"), -3}, {QStringLiteral("High Resolution"), -4},
        {QStringLiteral("Dpi 300"), 300},   {QStringLiteral("Dpi 600"), 600},
        {QStringLiteral("Dpi 900"), 900},   {QStringLiteral("Dpi 1200"), 1200},
        {QStringLiteral("Dpi 1500"), 1500}, {QStringLiteral("Dpi 1800"), 1800},
        {QStringLiteral("Dpi 2100"), 2100}, {QStringLiteral("Dpi 2400"), 2400},
    };
    for (int i = 0; i < quality::kEntries; ++i) {
        EXPECT_EQ(entries[i], expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(quality::forEntry(i).value, expected[static_cast<std::size_t>(i)].second) << i;
    }
    // No selection leaves the printer's own quality.
    EXPECT_EQ(quality::forEntry(-1).value, 0);
    // The last valid index is 11, so 12 is the first one past the list and is treated like no
    // selection.
    EXPECT_EQ(quality::forEntry(12).value, 0);
}

TEST(PageLists, HoldTheShownNumberOfEveryPage)
{
    // The second argument is the index of the last page, not a count: 0 gives one entry, and 5
    // with 2 gives the three pages 5, 6 and 7.
    EXPECT_EQ(pageEntries(1, 0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(pageEntries(5, 2), (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
    EXPECT_EQ(pageEntries(9998, 2).last(), QStringLiteral("10000"));
}

// Five pages of four records each; pages 1 to 4 end with a page break.
JobState fivePages()
{
    JobState job;
    job.startJob();
    job.firstPageNumber = 1;
    job.recordCount = 20;
    job.pagesFinished = 5;
    // The flags are indexed by record number, which starts at 1, so 20 records need 21 slots and
    // slot 0 stays false.
    job.pageEndFlags.assign(21, false);
    for (RecordNumber last : {4, 8, 12, 16, 20}) {
        job.pageLastRecord.push_back(last);
        // Record 20 gets no flag because the end of the job closes the last page, so a range
        // reaching it cannot rely on finding a page break there.
        if (last < 20)
            job.pageEndFlags[static_cast<std::size_t>(last)] = true;
    }
    return job;
}

TEST(PrintRange, ARangeOfShownPagesReplaysTheRecordsOfThosePages)
{
    const JobState job = fivePages();
    struct Case {
        int first;
        int from;
        int to;
        RecordRange records;
    };
    // Shown numbers count from the first page number. With first 5, pages 6 to 7 are the second
    // and third pages: the second starts after record 4 and the third ends with record 12, giving
    // 5 to 12.
    const std::vector<Case> cases = {
        {1, 2, 3, {5, 12}},
        {1, 1, 5, {1, 20}},
        {1, 1, 1, {1, 4}},
        {1, 5, 5, {17, 20}},
        // One past the last page takes the job up to its last record.
        {1, 1, 6, {1, 20}},
        {5, 6, 7, {5, 12}},
        {5, 5, 9, {1, 20}},
    };
    for (const Case& c : cases) {
        PrintSettings s;
        s.firstPageNumber = static_cast<int16_t>(c.first);
        s.fromPage = static_cast<int16_t>(c.from);
        s.toPage = static_cast<int16_t>(c.to);
        ASSERT_FALSE(rangeProblem(s, 4).has_value()) << c.from << "-" << c.to;
        EXPECT_EQ(printRecordRange(job, 4, s), c.records) << c.from << "-" << c.to;
    }
}

TEST(PrintRange, ARangeTheJobDoesNotHaveIsToldAndNeverIndexesPastThePages)
{
    const JobState job = fivePages();
    // With five pages, 6 is accepted as an end but not as a start, and an end of 7 is already too
    // far. The other pairs are reversed or start below page 1.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{3, 2}, {0, 2}, {6, 6}, {2, 7}, {-1, 3}}) {
        PrintSettings s;
        s.fromPage = static_cast<int16_t>(from);
        s.toPage = static_cast<int16_t>(to);
        EXPECT_TRUE(rangeProblem(s, 4).has_value()) << from << "-" << to;
        // Asked anyway, the range is empty or within the job.
        const RecordRange r = printRecordRange(job, 4, s);
        // Emptiness is tested first, since the bounds of an empty range need not lie within the
        // job.
        EXPECT_TRUE(r.empty() || (r.first >= 1 && r.last <= 20)) << from << "-" << to;
    }
    PrintSettings after;
    after.fromPage = 3;
    after.toPage = 2;
    EXPECT_EQ(*rangeProblem(after, 4), QStringLiteral("The first page to print (3) comes after the last one (2)."));
}

TEST(PrintWithoutPreview, TakesFixedValuesAndTheMonochromeFlagFromThePrinter)
{
    const PrintSettings colour = PrintSettings::withoutPreview(4, 2);
    EXPECT_EQ(colour.copies, 1);
    EXPECT_EQ(colour.quality.value, 0);
    EXPECT_FALSE(colour.zoomDefined);
    EXPECT_EQ(colour.firstPageNumber, 1);
    EXPECT_EQ(colour.fromPage, 1);
    // Last page index 4 means five pages, so 6 is the end one past the last page that the range
    // check still accepts.
    EXPECT_EQ(colour.toPage, 6);
    EXPECT_FALSE(colour.monochrome);
    EXPECT_TRUE(PrintSettings::withoutPreview(4, 1).monochrome);
    // The end of 6 resolves to record 20, so the whole job is printed although its last page has
    // no page break.
    EXPECT_EQ(printRecordRange(fivePages(), 4, colour), (RecordRange{1, 20}));
}

TEST(PrintDialogSettings, OkTakesTheBoxesAndListsAsTheRunReadsThem)
{
    // List index 5 becomes 600 dpi, and the last argument becomes the first page number. The third
    // and sixth arguments are both 1 here and both flags come out true; with 0 and 2 in the second
    // call both come out false.
    const PrintSettings s = PrintSettings::fromDialog(QStringLiteral("3"), 5, 1, QStringLiteral("6"),
                                                      QStringLiteral("7"), 1, 5);
    EXPECT_EQ(s.copies, 3);
    EXPECT_EQ(s.quality.value, 600);
    EXPECT_TRUE(s.zoomDefined);
    EXPECT_TRUE(s.monochrome);
    EXPECT_EQ(s.firstPageNumber, 5);
    EXPECT_EQ(s.fromPage, 6);
    EXPECT_EQ(s.toPage, 7);

    const PrintSettings none = PrintSettings::fromDialog(QStringLiteral("1"), -1, 0, QStringLiteral("1"),
                                                         QStringLiteral("99999"), 2, 1);
    EXPECT_EQ(none.quality.value, 0);
    EXPECT_FALSE(none.zoomDefined);
    EXPECT_FALSE(none.monochrome);
    // A page no 16-bit number holds is no page of the job.
    EXPECT_EQ(none.toPage, 0);
    // An end of 0 lies before the start page 1, so the oversized entry is reported as a problem
    // instead of being cut to the largest number, as the copies are.
    EXPECT_TRUE(rangeProblem(none, 4).has_value());
}

} // namespace
} // namespace Pavo::Internal::test
