#pragma once

namespace Pavo::Internal {

// The smallest and largest X (twips) that the free-standing items of a page
// reached while it was drawn. A render starts each pair at (page width, 0),
// so a page without such items keeps that empty pair.
struct Extents {
    float min = 0;
    float max = 0;

    void startAt(float minimum)
    {
        min = minimum;
        max = 0;
    }

    void widen(float x)
    {
        if (x < min)
            min = x;
        if (x > max)
            max = x;
    }

    bool operator==(const Extents&) const = default;
};

} // namespace Pavo::Internal
