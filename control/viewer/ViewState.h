#pragma once

namespace pavo {

// What the preview shows and how: the zoom factor z (0.2 to 2.0, 1.0 at job
// start) and the page on show.
struct ViewState {
    double zoom = 1.0;
    int currentPage = 0;
};

} // namespace pavo
