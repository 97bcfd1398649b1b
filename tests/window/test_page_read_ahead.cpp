// The page view's source reads the next page ahead while the window is
// idle: its texts are shaped then, so that paging on to it shapes nothing,
// and a page that cannot be read ahead is left to be read when shown.

#include "../../control/window/PreviewPageSource.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../support/PreviewJob.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

constexpr int kPages = 3;
constexpr int kLinesPerPage = 20;

class PageReadAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int p = 1; p <= kPages; ++p) {
            for (int i = 0; i < kLinesPerPage; ++i) {
                PrintItemRecord r;
                r.setFontName("Arial");
                r.fontSize = 10;
                r.curX = 1000;
                r.curY = 1000 + 250.0f * static_cast<float>(i);
                r.kind = 2;
                r.setItemText(QStringLiteral("Page %1 line %2").arg(p).arg(i).toLatin1().toStdString());
                job.add(r);
            }
            job.endPage();
        }
    }

    void show(int page)
    {
        job.view.currentPage = page;
        source.layOut();
    }

    PreviewJob job{PageMargins{850, 850, 850, 1984.5f}};
    QtPictureLoader pictures;
    window::PreviewPageSource source{job.files, job.job, job.geometry, job.view, pictures, 15, nullptr, {}};
};

TEST_F(PageReadAhead, TheNextPageIsShapedAheadAndShowingItShapesNothing)
{
    show(1);
    const std::size_t firstPage = source.shapedTexts().size();
    EXPECT_EQ(firstPage, static_cast<std::size_t>(kLinesPerPage));
    source.readAhead();
    const std::size_t withNext = source.shapedTexts().size();
    EXPECT_EQ(withNext, 2u * kLinesPerPage);
    show(2);
    EXPECT_EQ(source.shapedTexts().size(), withNext);

    // The page paints from what was shaped: ink where its first line stands.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        source.paint(painter, QRect(0, 0, 400, 200), 1.0);
    }
    EXPECT_EQ(source.shapedTexts().size(), withNext);
    int ink = 0;
    for (int x = 60; x < 200; ++x)
        ink += qGray(image.pixel(x, 72)) < 160 ? 1 : 0;
    EXPECT_GT(ink, 0);
}

TEST_F(PageReadAhead, TheLastPageAndAFileCutShortReadNothingAheadAndThrowNothing)
{
    show(kPages);
    const std::size_t shown = source.shapedTexts().size();
    EXPECT_NO_THROW(source.readAhead());
    EXPECT_EQ(source.shapedTexts().size(), shown);

    show(1);
    // The item file ends within the first page's records.
    ASSERT_TRUE(QFile::resize(job.dir.filePath(QStringLiteral("pavo.rpt")), 263 * 5));
    EXPECT_NO_THROW(source.readAhead());
}

} // namespace
} // namespace Pavo::Internal::test
