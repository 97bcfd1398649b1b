#include "HelpWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

// Both panes are handed to the splitter below, which owns them.
HelpWindow::HelpWindow() : contents_(new QListWidget), browser_(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("PavoPP1_LTR Help"));
    contents_->setObjectName(QStringLiteral("HelpContents"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(false);
    auto* splitter = new QSplitter(this); // owned by the window; takes both panes
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this); // owned by the window
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(860, 600);
    // A section is shown when its entry is clicked or chosen with the keys
    // (not when the list merely takes the focus, which would skip the
    // introduction).
    const auto showSection = [this](QListWidgetItem* item) {
        browser_->scrollToAnchor(item->data(Qt::UserRole).toString());
    };
    connect(contents_, &QListWidget::itemClicked, this, showSection);
    connect(contents_, &QListWidget::itemActivated, this, showSection);
}

bool HelpWindow::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(file.readAll());
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(html);
    // The table of contents: every second-level heading with an id.
    contents_->clear();
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"([^\"]+)\">(.*?)</h2>"));
    for (auto match = heading.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        auto* item = new QListWidgetItem(m.captured(2), contents_); // owned by the list
        item->setData(Qt::UserRole, m.captured(1));
    }
    // The help opens at its beginning, the introduction above the first heading.
    browser_->verticalScrollBar()->setValue(0);
    return true;
}
