// The preview's colours: painted from the definitions file at every start,
// changed one part at a time through the colour picker, and BackColor.

#include "WindowFixture.h"

#include "../../control/recording/DefinitionsRecord.h"

namespace Pavo::Internal::test {
namespace {

using Colours = WindowFixture;

// Reads the colour assigned to the button's palette. Nothing is rendered, so style shading and the
// frame do not affect the comparison.
QColor face(const QWidget* w) { return w->palette().color(QPalette::Button); }

// Decodes the record from the raw file contents. The bytes must hold at least one whole record,
// because raw.size() of them are copied from the start.
DefinitionsRecord storedDefinitions(const QByteArray& bytes)
{
    DefinitionsRecord::Bytes raw{};
    std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData()), raw.size(), raw.begin());
    return DefinitionsRecord::decode(raw);
}

// Acts as a user picking an entry. setCurrentIndex alone does not emit activated, which Qt keeps
// for user interaction, so the signal is sent by hand.
void chooseColourTarget(QComboBox* targets, int entry)
{
    targets->setCurrentIndex(entry);
    emit targets->activated(entry);
}

TEST_F(Colours, AFreshDefinitionsFilePaintsTheDefaultScheme)
{
    started();
    EXPECT_EQ(face(child("cmd_0")), QColor(217, 125, 43));
    EXPECT_EQ(face(child("cmd_4")), QColor(252, 101, 142));
    EXPECT_EQ(child("Mainpicture")->palette().color(QPalette::Window), QColor(247, 252, 201));
    EXPECT_EQ(child("p1_0")->palette().color(QPalette::Window), QColor(247, 252, 201));
    // The same colour as Mainpicture above, as a number with red in the lowest byte: 247 + 252 *
    // 256 + 201 * 65536 = 13237495.
    EXPECT_EQ(control->BackColor(), 13237495);
    EXPECT_EQ(child("fraPrinter")->palette().color(QPalette::Window), QColor(123, 174, 47));
    EXPECT_EQ(child("lblToPage")->palette().color(QPalette::Window), QColor(123, 174, 47));
    EXPECT_EQ(child("cboZoom")->palette().color(QPalette::Text), QColor(0, 0, 255));
    // Dialog captions are blue, what the dialogs hold black.
    EXPECT_EQ(child("fraMarginsSetup")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(child("cmdOKMarginsSetup")->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    EXPECT_EQ(child("lblLeftMargin")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(Colours, APickedColourChangesOnePartAndIsStored)
{
    finishedJob();
    const QByteArray before = definitionsBytes();
    window().showColourTargets();
    auto* targets = child<QComboBox>("cboChangeBackcolor");
    ASSERT_TRUE(targets->isVisibleTo(control.get()));

    colours->answers.push_back(0x123456);
    // Entry 0 stands for no part, so entry n belongs to partColours[n - 1]: entry 6 is stored at
    // index 5.
    chooseColourTarget(targets, 6);   // "Next button BackColor"
    // Red is the lowest byte of the picked number, so 0x123456 becomes red 0x56, green 0x34 and
    // blue 0x12.
    EXPECT_EQ(face(child("cmd_4")), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(face(child("cmd_3")), QColor(252, 101, 142));
    const DefinitionsRecord stored = storedDefinitions(definitionsBytes());
    EXPECT_EQ(stored.partColours[5], 0x123456);
    // The neighbouring part keeps its default in the file too: 252 + 101 * 256 + 142 * 65536 =
    // 9332220, the colour still seen on cmd_3.
    EXPECT_EQ(stored.partColours[4], 9332220);
    EXPECT_TRUE(targets->isVisibleTo(control.get()));

    // The printing frame and its six labels change together.
    colours->answers.push_back(0x00FF00);
    chooseColourTarget(targets, 10);
    for (const char* part : {"fraPrinter", "lblPrinterName", "lblFromPage"})
        EXPECT_EQ(child(part)->palette().color(QPalette::Window), QColor(0, 255, 0)) << part;

    // The picker opens on the colour last chosen in it.
    ASSERT_EQ(colours->openedOn.size(), 2u);
    // The second pick was for the printing frame, yet the picker opened on the colour given to the
    // Next button, not on the frame's own.
    EXPECT_EQ(colours->openedOn[1], 0x123456);
    EXPECT_NE(definitionsBytes(), before);
}

// No answer is queued, so the scripted picker cancels. The list then stays open for another
// choice, whereas entry 0 closes it.
TEST_F(Colours, CancellingThePickerOrChoosingEntryZeroChangesNothing)
{
    finishedJob();
    const QByteArray before = definitionsBytes();
    window().showColourTargets();
    auto* targets = child<QComboBox>("cboChangeBackcolor");
    chooseColourTarget(targets, 2);   // Close button, picker cancelled
    EXPECT_EQ(face(child("cmd_0")), QColor(217, 125, 43));
    EXPECT_EQ(definitionsBytes(), before);
    EXPECT_TRUE(targets->isVisibleTo(control.get()));
    chooseColourTarget(targets, 0);
    EXPECT_FALSE(targets->isVisibleTo(control.get()));
    // The one opening is from the cancelled choice; entry 0 does not open the picker.
    EXPECT_EQ(colours->openedOn.size(), 1u);
}

TEST_F(Colours, BackColorLastsUntilTheNextStart)
{
    PavoPP1LTR& c = started();
    c.setBackColor(0x0000FF);
    EXPECT_EQ(child("Mainpicture")->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The container is told of the change once, so that it knows the property has a new value.
    EXPECT_EQ(container->timesChanged(QStringLiteral("BackColor")), 1);
    // Colours run from 0 to 0xFFFFFF. A value just outside either end throws and leaves the
    // present colour in place.
    EXPECT_THROW(c.setBackColor(0x1000000), PavoError);
    EXPECT_THROW(c.setBackColor(-1), PavoError);
    EXPECT_EQ(c.BackColor(), 0x0000FF);
    // The start paints from the definitions file again, which still holds the default because
    // setBackColor did not write to it.
    c.StartPavoPrintPreview();
    EXPECT_EQ(c.BackColor(), 13237495);
}

TEST_F(Colours, AColourTheFileCannotMeanLeavesItsPartAsItWas)
{
    auto record = DefinitionsRecord::created({1.5f, 1.5f, 1.5f, 3.5f});
    // Index 1 is the Close button, entry 2 of the list. The value has bits above the 24 that red,
    // green and blue take up.
    record.partColours[1] = 0x7F000000;
    const auto bytes = record.encode();
    QFile f(dir.filePath(QStringLiteral("pavo.dfn")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    f.close();
    make();
    // Taken before the start, since this is the colour that must survive it.
    const QColor designed = face(child("cmd_0"));
    control->StartPavoPrintPreview();
    EXPECT_EQ(face(child("cmd_0")), designed);
    // The next part still gets its stored colour, so one unusable value does not stop the rest
    // from being painted.
    EXPECT_EQ(face(child("cmd_1")), QColor(166, 159, 77));
}

} // namespace
} // namespace Pavo::Internal::test
