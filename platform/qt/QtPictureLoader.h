#pragma once

#include "../PictureLoader.h"

namespace Pavo::Internal {

// Loads picture files with Qt's image readers (BMP, GIF, JPEG, PNG, ICO and
// the other formats Qt's plugins read); the format is found from the file's
// content when its suffix does not fit. Returns a QtPicture.
//
// Natural size in twips = pixels x 1440 / the file's DPI, or 96 DPI when the
// file stores none (or below 10 or above 100000 DPI). A file stores none when
// Qt reports its default resolution for it, as it does for GIF, for a PNG
// without a metric pHYs chunk, a BMP with 0 pixels per metre and a JPEG whose
// density has no unit. Resolutions come back through whole dots per metre, so
// one within 0.03 of a whole DPI is taken as that DPI (300 DPI, not 299.9994).
//
// Qt's image allocation limit stays in force (at most 256 MB per image), so a
// file whose header claims an enormous size fails instead of exhausting memory.
class QtPictureLoader final : public PictureLoader {
public:
    static constexpr int kAllocationLimitMb = 256;

    QtPictureLoader();

    // Throws PictureError: Missing when no regular file answers to `path`,
    // NotAPicture when it does not decode.
    std::unique_ptr<Picture> load(const QString& path) const override;
};

} // namespace Pavo::Internal
