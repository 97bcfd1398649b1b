#pragma once

// The ledger report as a host prints it: through the control's print
// methods, into the control's preview window shown on the offscreen
// platform, and watched as a person watches it, until the page canvas has
// painted.

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace Pavo::Internal::bench {

// The ledger report's layout, twips: the default margins of a job, 56
// lines a page in Arial 8, five texts a line (date, text, debit and credit
// against their column's right edge, the balance against the right margin),
// and the page number printPage records: 281 records a page.
constexpr float kHostLeft = 850.5f;
constexpr float kHostTop = 850.5f;
constexpr int kHostLinesPerPage = 56;
constexpr int kHostRecordsPerLine = 5;
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;

struct LedgerText {
    float x;  // twips; ignored for the balance
    float y;  // twips from the top of the page
    QString text;
    bool balance; // against the right margin
};

struct LedgerPage {
    std::vector<LedgerText> texts;
    QString pageNumber;
};

// The pages of a job of `records` records, as the control records them.
inline std::vector<LedgerPage> ledgerPages(int records)
{
    const QFont font(QStringLiteral("Arial"), 8);
    const QFontMetricsF metrics(font);
    const auto twips = [&](const QString& s) { return static_cast<float>(metrics.horizontalAdvance(s) * 15.0); };
    const float lineHeight = static_cast<float>(metrics.height() * 15.0);
    std::vector<LedgerPage> pages;
    int written = 0;
    int line = 0;
    while (written < records) {
        LedgerPage page;
        const int pageNo = static_cast<int>(pages.size()) + 1;
        for (int i = 0; i < kHostLinesPerPage && written + kHostRecordsPerLine < records; ++i, ++line) {
            const float y = kHostTop + static_cast<float>(i) * lineHeight;
            const QString debit =
                QStringLiteral("%1.%2").arg(1000 + line * 37).arg(line % 100, 2, 10, QLatin1Char('0'));
            const QString credit =
                QStringLiteral("%1.%2").arg(700 + line * 13).arg((line * 7) % 100, 2, 10, QLatin1Char('0'));
            page.texts.push_back(
                {kHostLeft, y,
                 QStringLiteral("%1.%2.2026").arg(1 + line % 28, 2, 10, QLatin1Char('0')).arg(1 + pageNo % 12), false});
            page.texts.push_back(
                {2100, y, QStringLiteral("Invoice %1 to customer account %2").arg(4000 + line).arg(line * 3 % 97),
                 false});
            page.texts.push_back({7600 - twips(debit), y, debit, false});
            page.texts.push_back({9200 - twips(credit), y, credit, false});
            page.texts.push_back({0, y, QStringLiteral("%1.00").arg(50000 + line * 24), true});
            written += kHostRecordsPerLine;
        }
        page.pageNumber = QStringLiteral("-%1-").arg(pageNo);
        ++written;
        pages.push_back(std::move(page));
    }
    return pages;
}

// Tells when a widget has painted: set by its paint events, cleared by
// whoever waits for the next one.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

    // Runs the event loop until the widget has painted since the last call,
    // as the window does after a click; false when nothing painted within a
    // second.
    bool waitForPaint()
    {
        QElapsedTimer waited;
        waited.start();
        while (!painted_ && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool painted = painted_;
        painted_ = false;
        return painted;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};

// The control in a shown window of its own, in a fresh current directory.
struct ControlWindow {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    std::unique_ptr<PavoPP1LTR> control;

    // A control on the real platform, or the one `make` makes.
    template <class Make>
    explicit ControlWindow(Make make)
    {
        QDir::setCurrent(dir.path());
        control = make();
        control->resize(kWindowWidth, kWindowHeight);
        control->show();
        QApplication::processEvents();
    }
    ControlWindow() : ControlWindow([] { return std::make_unique<PavoPP1LTR>(); }) {}
    ~ControlWindow()
    {
        control.reset();
        QDir::setCurrent(previous);
    }

    QWidget& page() const { return *control->findChild<QWidget*>(QStringLiteral("p1_0")); }
    QAbstractButton& button(const char* name) const
    {
        return *control->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    QComboBox& zoomList() const { return *control->findChild<QComboBox*>(QStringLiteral("cboZoom")); }

    void record(const std::vector<LedgerPage>& pages)
    {
        PavoPP1LTR& c = *control;
        c.StartPavoPrintPreview();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const LedgerText& t : pages[p].texts) {
                c.setCurrentY(t.y);
                if (t.balance) {
                    c.RightIT(t.text, Pavo::A1_StayWhereYouAre);
                } else {
                    c.setCurrentX(t.x);
                    c.printText(t.text, Pavo::A1_StayWhereYouAre);
                }
            }
            if (p + 1 < pages.size())
                c.printPage();
        }
        c.printLastPage();
    }
};

} // namespace Pavo::Internal::bench
