#pragma once

namespace Pavo::Internal {

// Whether the container has been told that CurrentX or CurrentY changed
// since it last loaded or saved the control. A host sets both before nearly
// every item; telling the container again of a property it already knows
// as changed tells it nothing new (it saves the window either way), so only
// the first change after a load or save is told, and recording an item does
// not call into the container twice.
class PositionChangeMarks {
public:
    // True for the first change of CurrentX after a load or save.
    bool firstXChange() { return first(toldX_); }
    bool firstYChange() { return first(toldY_); }
    // The container loaded or saved the control: the next change is told.
    void forget() const
    {
        toldX_ = false;
        toldY_ = false;
    }

private:
    static bool first(bool& told)
    {
        if (told)
            return false;
        told = true;
        return true;
    }

    // Forgotten by a save, which changes nothing of the control.
    mutable bool toldX_ = false;
    mutable bool toldY_ = false;
};

} // namespace Pavo::Internal
