// A zoom image shows its picture exactly as the picture paints itself at
// the image's size, after a resize or a new picture as before them.

#include "../../control/window/ZoomImage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

QIcon svgPicture(const QTemporaryDir& dir, const char* name, const char* shape)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>") +
               shape + "</svg>");
    file.close();
    return QIcon(path);
}

QImage blankAt(QSize size, double ratio)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage pictureAt(const QIcon& picture, QSize size, double ratio)
{
    QImage image = blankAt(size, ratio);
    QPainter painter(&image);
    picture.paint(&painter, QRect(QPoint(), size));
    return image;
}

QImage shownAt(window::ZoomImage& image, double ratio)
{
    QImage shown = blankAt(image.size(), ratio);
    // The image alone: its own background is the toolbar's to draw.
    image.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    return shown;
}

TEST(ZoomImage, ShowsItsPictureAsItPaintsAfterEveryChangeOfSizeOrPicture)
{
    QTemporaryDir dir;
    const QIcon circle = svgPicture(dir, "circle.svg", "<circle cx='12' cy='12' r='9' fill='#1060c0'/>");
    const QIcon bar = svgPicture(dir, "bar.svg", "<rect x='2' y='9' width='20' height='6' fill='#c01010'/>");
    QWidget toolbar;
    window::ZoomImage image(&toolbar);
    image.setPicture(circle);
    toolbar.show();
    struct Step {
        QSize size;
        const QIcon* picture;
    };
    // Drawn onto an image, a widget paints at its screen's ratio, 1 here.
    for (const Step& step : {Step{{21, 22}, &circle}, Step{{21, 22}, &circle}, Step{{30, 30}, &circle},
                             Step{{30, 30}, &bar}, Step{{21, 22}, &bar}}) {
        SCOPED_TRACE(testing::Message() << step.size.width() << "x" << step.size.height());
        image.resize(step.size);
        if (step.picture != &circle)
            image.setPicture(*step.picture);
        const QImage shown = shownAt(image, 1.0);
        EXPECT_EQ(shown, pictureAt(*step.picture, step.size, 1.0));
        EXPECT_NE(shown, blankAt(step.size, 1.0));
    }
}

} // namespace
} // namespace Pavo::Internal::test
