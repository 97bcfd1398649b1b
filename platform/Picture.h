#pragma once

namespace Pavo::Internal {

// A decoded picture file. Its natural size in twips is pixels x 1440 / the
// resolution stored in the file, or 96 DPI when the file stores none.
class Picture {
public:
    virtual ~Picture() = default;
    virtual float widthTwips() const = 0;
    virtual float heightTwips() const = 0;
};

} // namespace Pavo::Internal
