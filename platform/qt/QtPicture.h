#pragma once

#include "../Picture.h"

#include <QImage>

#include <utility>

namespace Pavo::Internal {

// A decoded picture file: the image as read and its natural size in twips
// (1/1440 inch), fixed when the file was loaded.
class QtPicture final : public Picture {
public:
    QtPicture(QImage image, float widthTwips, float heightTwips)
        : image_(std::move(image)), widthTwips_(widthTwips), heightTwips_(heightTwips)
    {
    }

    float widthTwips() const override { return widthTwips_; }
    float heightTwips() const override { return heightTwips_; }
    // What a surface paints, scaled to the size it is given.
    const QImage& image() const { return image_; }

private:
    QImage image_;
    float widthTwips_;
    float heightTwips_;
};

} // namespace Pavo::Internal
