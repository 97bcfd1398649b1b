#pragma once

// Finds and loads the control library at run time, relative to this
// program: beside it (the build folder, or a copied folder) or in the
// library folder of an installation (../lib). The program links nothing of
// the control; the one symbol it resolves is the factory
//     extern "C" QWidget* pavoCreateControl(QWidget* parent)
// which returns a new control, owned by parent.

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

class ControlLibrary {
public:
    // Loads the library from the first of the folders that holds it, or says
    // in error() what was looked for and where.
    explicit ControlLibrary(const QStringList& folders = searchFolders());

    bool loaded() const { return factory_ != nullptr; }
    QString error() const { return error_; }
    QString path() const;

    // A new control, a child of parent; nothing when the library is not
    // loaded, the factory fails, or what it returns is not the control.
    QWidget* createControl(QWidget* parent) const;

    // The folders searched, nearest first, and the file names tried in each.
    static QStringList searchFolders();
    static QStringList fileNames();

private:
    using Factory = QWidget* (*)(QWidget*);

    std::unique_ptr<QLibrary> library_;
    Factory factory_ = nullptr;
    QString error_;
};
