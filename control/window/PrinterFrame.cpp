#include "PrinterFrame.h"

#include "BusyPointer.h"
#include "GuardedHandler.h"
#include "WindowColours.h"
#include "WindowLayout.h"
#include "WindowWidgets.h"

#include "../printing/CopiesBox.h"
#include "../recording/JobState.h"
#include "../viewer/ViewState.h"

#include "../../platform/MessageService.h"
#include "../../platform/PrinterService.h"
#include "../../platform/PrinterSetupDialog.h"
#include "../../platform/PrintTarget.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace Pavo::Internal::window {

namespace {

constexpr int32_t kOkGreen = 0x80FF80;
constexpr int32_t kCancelRed = 0x8080FF;
// The frame's top when the Print button first shows it, twips.
constexpr double kOpeningTop = 400;


// A page list's text as a shown page number; a job may be numbered from
// below 1 on.
int16_t pageNumberOf(const QString& text)
{
    const double value = copies::leadingNumber(text);
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

} // namespace

PrinterFrame::PrinterFrame(const WindowContext& context, PrinterFrameLinks links, std::function<void()> redrawPage,
                           QWidget* parent)
    : QGroupBox(parent), context_(context), redrawPage_(std::move(redrawPage)), links_(std::move(links))
{
    build();
}

void PrinterFrame::build()
{
    const ScreenService& screen = context_.screen;
    setFont(sansSerif());
    for (const DesignPlace& place : kPrinterPlaces) {
        const QString name = QString::fromLatin1(place.name);
        if (name.startsWith(QLatin1String("lbl"))) {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setFont(arialBold());
            placed(label, place, screen);
        } else if (name.startsWith(QLatin1String("cbo"))) {
            auto* list = placed(new QComboBox(this), place, screen);
            list->setFont(sansSerif());
        } else {
            placed(new QPushButton(this), place, screen);
        }
    }
    const auto list = [this](const char* name) { return findChild<QComboBox*>(QString::fromLatin1(name)); };
    const auto button = [this](const char* name) { return findChild<QPushButton*>(QString::fromLatin1(name)); };
    printers_ = list("cboDevicePrinter");
    copies_ = list("cboOTEK");
    quality_ = list("cboQuality");
    zoomPrinting_ = list("cboZoomPrinting");
    beginPage_ = list("cboBeginPage");
    endPage_ = list("cboEndPage");
    setup_ = button("cmdPrintSetup");
    ok_ = button("cmdOK");
    cancel_ = button("cmdCancel");

    copies_->setEditable(true);
    copies_->setInsertPolicy(QComboBox::NoInsert);
    copies_->installEventFilter(this);
    connect(copies_, &QComboBox::editTextChanged, this, [this] { copiesEdited_ = true; });
    for (QPushButton* b : {ok_, cancel_})
        b->setFont(sansSerifBold(9.75));
    paintBackground(*ok_, kOkGreen);
    paintBackground(*cancel_, kCancelRed);

    MessageService& messages = context_.messages;
    connect(printers_, &QComboBox::activated, this, [this, &messages] { guarded(messages, [&] { printerChosen(); }); });
    // Any change of these lists counts, by the mouse, the keys or the dialog's own filling.
    connect(zoomPrinting_, &QComboBox::currentIndexChanged, this, [this](int index) { zoomDefined_ = index == 1; });
    connect(beginPage_, &QComboBox::currentIndexChanged, this, [this] { pageChosen(beginPage_, fromPage_); });
    connect(endPage_, &QComboBox::currentIndexChanged, this, [this] { pageChosen(endPage_, toPage_); });
    connect(setup_, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { showPrinterSetup(); }); });
    connect(ok_, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { confirm(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this, &messages] { guarded(messages, [&] { abandon(); }); });
}

bool PrinterFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only what was typed since the last check is checked: a box the
    // question itself takes the focus to, or OK after leaving the box, does
    // not ask again about a number already answered.
    if (watched == copies_ && event->type() == QEvent::FocusOut && isVisible() && copiesEdited_)
        guarded(context_.messages, [&] { checkCopies(); });
    return QGroupBox::eventFilter(watched, event);
}

void PrinterFrame::open()
{
    const ScreenService& screen = context_.screen;
    zoomDefined_ = false;
    zoomPrinting_->setCurrentIndex(0);
    const TwipRect centred = centeredOnScreen(kPrinterFrameWidth, kPrinterFrameHeight, screen);
    setGeometry(toPixels(TwipRect{centred.left, kOpeningTop, centred.width, centred.height}, screen));
    show();
    raise();
    try {
        prepare();
    } catch (const std::exception&) {
        printerProblem();
    }
}

void PrinterFrame::prepare()
{
    const ScreenService& screen = context_.screen;
    setGeometry(toPixels(centeredOnScreen(kPrinterFrameWidth, kPrinterFrameHeight, screen), screen));
    show();

    const int lastPageIndex = context_.view.lastPageIndex;
    fromPage_ = 1;
    toPage_ = static_cast<int16_t>(lastPageIndex + 1);
    const QStringList pages = pageEntries(context_.job.firstPageNumber, lastPageIndex);
    beginPage_->clear();
    endPage_->clear();
    beginPage_->addItems(pages);
    endPage_->addItems(pages);
    beginPage_->setCurrentIndex(0);
    pageChosen(beginPage_, fromPage_);
    endPage_->setCurrentIndex(endPage_->count() - 1);
    pageChosen(endPage_, toPage_);

    const std::vector<QString> names = links_.printers.printerNames();
    if (names.empty())
        throw PrintError("No printer is installed");
    const QString current = links_.printers.currentPrinter();
    printers_->clear();
    int chosen = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        printers_->addItem(names[i]);
        if (names[i] == current)
            chosen = static_cast<int>(i);
    }
    printers_->setCurrentIndex(chosen);
    printerChosen();

    copies_->clear();
    for (int n = 1; n <= copies::kListedCopies; ++n)
        copies_->addItem(QString::number(n));
    copies_->setCurrentIndex(0);
    copiesEdited_ = false;

    quality_->setCurrentIndex(0);
    zoomPrinting_->setCurrentIndex(0);
    zoomDefined_ = false;
    chosenSetup_.reset();
    chosenSetupFor_.clear();
}

void PrinterFrame::pageChosen(QComboBox* list, int16_t& member) { member = pageNumberOf(list->currentText()); }

void PrinterFrame::printerChosen()
{
    const QString name = printers_->currentText();
    for (const QString& installed : links_.printers.printerNames()) {
        if (installed != name)
            continue;
        if (!links_.printers.setCurrentPrinter(installed))
            return;
        const auto metrics = links_.printers.currentPageMetrics();
        colourMode_ = metrics ? metrics->colourMode : 1;
        monochrome_ = monochromeFor(colourMode_);
        return;
    }
}

void PrinterFrame::checkCopies()
{
    copiesEdited_ = false;
    const QString checked = copies::checked(copies_->currentText(), links_.messages, links_.texts());
    if (checked != copies_->currentText())
        copies_->setEditText(checked);
    copiesEdited_ = false;
}

void PrinterFrame::showPrinterSetup()
{
    // Cancelled or failed, the dialog ends without a word; the lists and an
    // earlier choice stay.
    const QString printer = printers_->currentText();
    const std::optional<PrinterSetup> earlier = printer == chosenSetupFor_ ? chosenSetup_ : std::nullopt;
    if (std::optional<PrinterSetup> chosen = links_.printerSetup.show(printer, earlier)) {
        chosenSetup_ = std::move(chosen);
        chosenSetupFor_ = printer;
    }
}

PrintSettings PrinterFrame::settings() const
{
    PrintSettings s = PrintSettings::fromDialog(copies_->currentText(), quality_->currentIndex(),
                                                zoomDefined_ ? 1 : 0, QString::number(fromPage_),
                                                QString::number(toPage_), colourMode_, context_.job.firstPageNumber);
    s.monochrome = monochrome_;
    // A setup made for another printer does not carry over to this one.
    if (chosenSetup_ && chosenSetupFor_ == printers_->currentText())
        s.setup = *chosenSetup_;
    return s;
}

void PrinterFrame::printerProblem()
{
    MessageService& messages = links_.messages;
    messages.beep();
    messages.show(links_.texts().printerProblem, MessageButtons::Ok,
                  MessageIcon::Exclamation);
    hide();
}

void PrinterFrame::confirm()
{
    // A number typed and OK pressed at once is checked as leaving the box would.
    if (copiesEdited_)
        checkCopies();
    const PrintSettings chosen = settings();
    // A wrong range is told and the dialog stays open to mend it.
    if (const auto problem = rangeProblem(chosen, context_.view.lastPageIndex)) {
        links_.messages.beep();
        links_.messages.show(*problem, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // A printer that went away since the dialog opened.
    const QString printer = printers_->currentText();
    const std::vector<QString> names = links_.printers.printerNames();
    if (std::find(names.begin(), names.end(), printer) == names.end()) {
        printerProblem();
        return;
    }

    QWidget* window = parentWidget();
    auto* cancelPrinting = window ? window->findChild<QPushButton*>(QStringLiteral("cmdCancelPrinting")) : nullptr;
    if (cancelPrinting) {
        cancelPrinting->move(window->width() - cancelPrinting->width(), 0);
        cancelPrinting->show();
        cancelPrinting->raise();
    }
    struct HideAfterRun {
        QPushButton* button;
        PrinterFrame* frame;
        bool keepFrame = false;
        ~HideAfterRun()
        {
            if (button)
                button->hide();
            if (!keepFrame)
                frame->hide();
        }
    };
    PrintOutcome outcome;
    {
        HideAfterRun hideAfter{cancelPrinting, this};
        const BusyPointer busy;
        outcome = links_.print(printer, chosen);
        // A sheet the printer does not offer: the dialog stays, for another
        // choice in Printer Properties.
        hideAfter.keepFrame = outcome.setupRefused;
    }
    // The preview at its own zoom again. After a problem the run told, the
    // page stays as it is: drawing it again would tell a cut-short job file
    // a second time.
    if (outcome.printed)
        redrawPage_();
}

void PrinterFrame::abandon()
{
    hide();
    if (QWidget* window = parentWidget()) {
        if (auto* page = window->findChild<QWidget*>(QStringLiteral("p1_0")))
            page->setFocus();
    }
}

} // namespace Pavo::Internal::window
