#pragma once

namespace Pavo::Internal {

// The steps of ending a job that belong to the preview window and the print
// run. The page flow calls them in this order from printLastPage, around the
// recording steps it does itself (finishing the last page, filling the page
// list). The control implements them.
class JobEndHooks {
public:
    virtual ~JobEndHooks() = default;

    // Before anything else: the preview's scroll bars become visible.
    virtual void showScrollBars() = 0;
    // After the page list is filled: show the first page (number
    // FirstPageNumber) and draw it.
    virtual void drawFirstPage() = 0;
    // The default mouse pointer again (the formatting indicator is hidden
    // by the page flow itself).
    virtual void restoreMousePointer() = 0;
    // Centre every page, when the host asked for centred pages.
    virtual void centerAllPagesIfAsked() = 0;
    // Start the print run at once, when the host asked to print without
    // preview.
    virtual void printIfAskedWithoutPreview() = 0;
};

} // namespace Pavo::Internal
