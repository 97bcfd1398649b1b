// The margins and zoom options dialogs: OK, Cancel and "Set the defaults",
// what they write to "pavo.dfn" and what the page shows afterwards.

#include "WindowFixture.h"

#include "../../control/recording/DefinitionsRecord.h"

#include <QCheckBox>
#include <QPushButton>

namespace Pavo::Internal::test {
namespace {

using Dialogs = WindowFixture;

// Copies exactly one record's worth of bytes from the start of the file image and decodes it. The
// copy length comes from the record, not from the argument, so the bytes must hold at least one
// whole record.
DefinitionsRecord stored(const QByteArray& bytes)
{
    DefinitionsRecord::Bytes raw{};
    std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData()), raw.size(), raw.begin());
    return DefinitionsRecord::decode(raw);
}

// Changing the index from code does not make a combo box emit activated, which Qt keeps for a
// user's choice, so the signal is emitted by hand.
void openMoreOption(QComboBox* more, int entry)
{
    more->setCurrentIndex(entry);
    emit more->activated(entry);
}

TEST_F(Dialogs, MarginsOkStoresTheListsAndMovesThePageNumberLine)
{
    PavoPP1LTR& c = finishedJob();
    openMoreOption(child<QComboBox>("cboMoreOptions"), 1);
    // Visibility is asked relative to the control, so the answer holds even when the control
    // itself is not on the screen.
    ASSERT_TRUE(child("fraMarginsSetup")->isVisibleTo(control.get()));
    const float numberLine = c.currentYofPageNumber();
    child<QComboBox>("cboBottomMargin")->setCurrentIndex(400);   // 4.00 cm
    // Entries count hundredths of a centimetre, so 225 is 2.25 cm.
    child<QComboBox>("cboLeftMargin")->setCurrentIndex(225);
    child<QPushButton>("cmdOKMarginsSetup")->click();

    EXPECT_FALSE(child("fraMarginsSetup")->isVisibleTo(control.get()));
    // At 567 twips per centimetre the line moves up by half a centimetre, 0.5 x 567 = 283.5; the
    // left margin below is 2.25 x 567 = 1275.75.
    EXPECT_FLOAT_EQ(c.currentYofPageNumber(), numberLine - 283.5f);
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 1275.75f);
    const DefinitionsRecord file = stored(definitionsBytes());
    // The file holds centimetres, not twips.
    EXPECT_DOUBLE_EQ(file.marginValues[3], 4.0);
    EXPECT_DOUBLE_EQ(file.marginValues[0], 2.25);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(Dialogs, MarginsCancelGoesBackToTheConfirmedMargins)
{
    PavoPP1LTR& c = finishedJob();
    c.fxDefaultMargins(0, 4, 2, 2);
    // Taken after the defaults are set, so the comparison at the end covers only the check box and
    // Cancel.
    const QByteArray before = definitionsBytes();
    auto* defaults = child<QCheckBox>("chkDefaultMargins");
    defaults->setChecked(true);
    // The defaults are in force at once, before OK.
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 0);
    EXPECT_EQ(child<QComboBox>("cboRightMargin")->currentIndex(), 400);
    child<QPushButton>("cmdCancelMarginsSetup")->click();
    // 1.5 cm x 567 = 850.5 twips, which agrees with list entry 150 below.
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 850.5f);
    EXPECT_FLOAT_EQ(c.gtRightMargin(), 850.5f);
    EXPECT_EQ(child<QComboBox>("cboRightMargin")->currentIndex(), 150);
    EXPECT_FALSE(defaults->isChecked());
    EXPECT_EQ(definitionsBytes(), before);
}

TEST_F(Dialogs, ZoomOptionsOkStoresTheSwitchesAndCancelOnlyHides)
{
    finishedJob();
    openMoreOption(child<QComboBox>("cboMoreOptions"), 2);
    ASSERT_TRUE(child("fraZoomOptions")->isVisibleTo(control.get()));
    auto* currentX = child<QCheckBox>("chkZoomCurrentx");
    auto* width = child<QCheckBox>("chkZoomWidth");
    auto* height = child<QCheckBox>("chkZoomHeight");
    // A new file: 1, 1, 1, the page magnified.
    EXPECT_TRUE(currentX->isChecked());
    EXPECT_TRUE(width->isChecked());
    EXPECT_TRUE(height->isChecked());

    width->setChecked(false);
    child<QPushButton>("cmdOKZoomOptions")->click();
    EXPECT_FALSE(child("fraZoomOptions")->isVisibleTo(control.get()));
    DefinitionsRecord file = stored(definitionsBytes());
    EXPECT_EQ(file.zoomOptionValues[0], 1);
    EXPECT_EQ(file.zoomOptionValues[1], 0);
    EXPECT_EQ(file.zoomOptionValues[2], 1);

    const QByteArray before = definitionsBytes();
    currentX->setChecked(false);
    child<QPushButton>("cmdCancelZoomOptions")->click();
    EXPECT_EQ(definitionsBytes(), before);
    // Cancel leaves the box as the user left it, although the file still holds 1 for it.
    EXPECT_FALSE(currentX->isChecked());
    // The next start loads the stored switches again.
    control->StartPavoPrintPreview();
    EXPECT_TRUE(currentX->isChecked());
    // Unticked shows that the switches come from the file OK wrote, not from a new file's 1, 1, 1.
    EXPECT_FALSE(width->isChecked());
    EXPECT_TRUE(height->isChecked());
}

TEST_F(Dialogs, AFailureInsideAClickIsShownAndTheWindowStaysUsable)
{
    // No job has been started: there is no definitions file to write.
    make();
    child<QPushButton>("cmdOKZoomOptions")->click();
    // Stops the test here if nothing was shown, because the next lines read the first message.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].text.contains(QStringLiteral("52"))) << messages->shown[0].text.toStdString();
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    // The window goes on working.
    control->StartPavoPrintPreview();
    child<QPushButton>("cmdOKZoomOptions")->click();
    // Still the one message from the first click: the second OK added none.
    EXPECT_EQ(messages->shown.size(), 1u);
}

} // namespace
} // namespace Pavo::Internal::test
