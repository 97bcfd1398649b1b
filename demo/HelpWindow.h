#pragma once

// The program's help: its HTML help file in a browser, with a table of
// contents made of the file's headings beside it.

#include <QWidget>

class QListWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Loads the help file and shows the table of contents; false when the
    // file cannot be read.
    bool load(const QString& path);

private:
    QListWidget* contents_;
    QTextBrowser* browser_;
};
