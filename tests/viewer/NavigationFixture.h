#pragma once

// A previewed job on the deterministic surface with the navigation
// controller over it: what the navigation, search and centering tests drive.
// The preview area is 9600 x 5760 twips, so at 100 % the page scrolls
// 11909 - 9600 = 2309 across and 17259 - 5760 = 11499 down.

#include "RendererFixture.h"

#include "../support/ScriptedMessages.h"

#include "../../control/viewer/NavigationController.h"
#include "../../control/viewer/PreviewPageDrawing.h"

#include <QObject>

#include <vector>

namespace Pavo::Internal::test {

inline constexpr int kVerticalMax100 = 11499;
inline constexpr int kHorizontalMax100 = 2309;

class NavigationFixture : public RendererFixture {
protected:
    NavigationFixture()
    {
        QObject::connect(&nav, &NavigationController::pageChanged, [this](int p) { shownPages.push_back(p); });
        QObject::connect(&nav, &NavigationController::centeringProgress,
                         [this](int v) { progress.push_back(v); });
        QObject::connect(&nav, &NavigationController::centeringStarted, [this](int pages) { progressMax = pages; });
        QObject::connect(&nav, &NavigationController::centeringFinished, [this] { ++progressHidden; });
    }

    // `pages` pages, each with the text "Page k" at (1000, 1000) and
    // "line k" at (1000, 3000).
    void writePages(int pages)
    {
        for (int k = 1; k <= pages; ++k) {
            add(textRecord(QStringLiteral("Page %1").arg(k), 1000, 1000));
            add(textRecord(QStringLiteral("line %1").arg(k), 1000, 3000, 2));
            endPage();
        }
    }

    // The preview starts and shows the first page, as at the end of a job.
    void startPreview()
    {
        endOpenPage();
        nav.startPreview();
        nav.endJob(view.lastPageIndex);
        page.calls.clear();
        shownPages.clear();
    }

    // Preview renders since the calls were last cleared: each starts by
    // clearing the page.
    std::size_t renders() const { return page.callsOf("clear").size(); }
    // What the last render printed.
    std::vector<TestSurface::Call> printsOfLastRender() const
    {
        std::vector<TestSurface::Call> found;
        for (const TestSurface::Call& c : page.calls) {
            if (c.op == "clear")
                found.clear();
            else if (c.op == "print")
                found.push_back(c);
        }
        return found;
    }

    ScriptedMessages messages;
    PreviewPageDrawing drawing{renderer, page, view, geometry};
    NavigationController nav{view, job, geometry, files, drawing, messages};
    std::vector<int> shownPages;
    std::vector<int> progress;
    int progressMax = 0;
    int progressHidden = 0;
};

} // namespace Pavo::Internal::test
