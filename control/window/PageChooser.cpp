/*
 * Turns a choice in the list or a text confirmed with Enter into a page index and announces it. A
 * typed page is announced without moving the selection, so the receiver of pageChosen has to see
 * to that; the edit field meanwhile goes back to the current entry.
 */
#include "PageChooser.h"

#include "PageCountTexts.h"

#include "../recording/PageFlowState.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace Pavo::Internal::window {

std::optional<int> typedPageIndex(const QString& typed, const QStringList& entries, int firstPageNumber)
{
    const QString text = typed.trimmed();
    // Entry texts go before numbers: an entry that reads "5" is found as itself, not counted from
    // the first page.
    if (const auto entry = entries.indexOf(text); entry >= 0)
        return static_cast<int>(entry);
    bool number = false;
    const qlonglong page = text.toLongLong(&number);
    if (!number)
        return std::nullopt;
    // With first page 5 and 3 entries, 6 gives index 1, while 4 gives -1 and 8 gives 3, both
    // refused. The range is checked in 64 bits, before the cast could cut a huge number down to a
    // valid index.
    const qlonglong index = page - firstPageNumber;
    if (index < 0 || index >= entries.size())
        return std::nullopt;
    return static_cast<int>(index);
}

PageChooser::PageChooser(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Typing never adds an entry, and the list does not complete a typed
    // number into an entry's text.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    // Qt emits activated for a person's choice only, so selecting a page from code does not
    // announce it.
    connect(this, &QComboBox::activated, this, &PageChooser::pageChosen);
    connect(this, &QComboBox::currentIndexChanged, this, &PageChooser::describeCurrent);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &PageChooser::showCurrentAgain);
}

void PageChooser::showPages(const PageList& pages, int firstPageNumber)
{
    firstPageNumber_ = firstPageNumber;
    clear();
    for (const QString& entry : pages.entries)
        addItem(entry);
    setCurrentIndex(pages.selected);
    // The first entry added becomes current while the count is still 1, and selecting index 0
    // again signals nothing; without this call the tooltip would stay "Page 1 of 1".
    describeCurrent();
}

bool PageChooser::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is taken before the line edit or the list act on it, so that a
    // typed number is read as it was typed.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeTypedPage();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void PageChooser::takeTypedPage()
{
    QStringList entries;
    for (int i = 0; i < count(); ++i)
        entries.push_back(itemText(i));
    // Read before showCurrentAgain overwrites the typed text; the field is restored before either
    // signal goes out.
    const std::optional<int> index = typedPageIndex(lineEdit()->text(), entries, firstPageNumber_);
    showCurrentAgain();
    if (index)
        emit pageChosen(*index);
    else
        emit pageRefused();
}

void PageChooser::showCurrentAgain()
{
    const QString current = currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    if (lineEdit()->text() != current)
        setEditText(current);
}

void PageChooser::describeCurrent()
{
    setToolTip(currentIndex() >= 0 ? pageOfPages(currentIndex(), count()) : QString());
}

} // namespace Pavo::Internal::window
