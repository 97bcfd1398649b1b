#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <optional>

namespace Pavo::Internal {

struct PageList;

namespace window {

// The page a person typed into the page list, as an index of its entries:
// an entry's text as the list names it ("Page Number 3"), or a page number
// as printed on the page (the first page is `firstPageNumber`). Nothing for
// anything else: not a whole number, or a page the job does not have.
std::optional<int> typedPageIndex(const QString& typed, const QStringList& entries, int firstPageNumber);

// The page list cboPage: the job's pages as the page flow named them, in
// a list a person can also type a page number into. Its tooltip says which
// page of how many is on show. A choice in the list or a number typed and
// confirmed with Enter is told as pageChosen; a typed text that names no
// page is refused (pageRefused), and the list shows the page on show again,
// as it does when the person leaves it without confirming.
class PageChooser final : public QComboBox {
    Q_OBJECT
public:
    explicit PageChooser(QWidget* parent);

    // Fills the list with the job's pages, numbered from `firstPageNumber`,
    // and selects the one the page flow selected.
    void showPages(const PageList& pages, int firstPageNumber);

signals:
    void pageChosen(int index);
    void pageRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeTypedPage();
    void showCurrentAgain();
    void describeCurrent();

    int firstPageNumber_ = 1;
};

} // namespace window
} // namespace Pavo::Internal
