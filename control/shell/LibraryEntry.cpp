// The shared library holds the whole control. This file gives the library
// target a source of its own and the one symbol a late-bound host looks up
// by name: a host that does not link the library (the demonstration program)
// resolves pavoCreateControl with QLibrary and reaches every member of the
// control it returns by name, through Qt's meta-object system.
#include <PavoPP1LTR/PavoPP1LTR.h>

#include <memory>

// A new control on the real platform, a child of parent, which owns it (with
// no parent the caller owns it and deletes it). Never throws: nothing when
// the control cannot be made.
extern "C" PAVOPP1LTR_EXPORT QWidget* pavoCreateControl(QWidget* parent)
{
    try {
        auto control = std::make_unique<PavoPP1LTR>(parent);
        return control.release();
    } catch (...) {
        return nullptr;
    }
}
