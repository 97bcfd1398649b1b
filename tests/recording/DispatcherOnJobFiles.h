#pragma once

#include "../support/TestSurface.h"

#include "../../control/recording/Dispatcher.h"
#include "../../control/recording/DrawingState.h"
#include "../../control/recording/JobFiles.h"
#include "../../control/recording/JobState.h"
#include "../../control/recording/PageGeometry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {

// A dispatcher without a control: on job files of its own in a temporary
// directory (opened with the default margins) and on the deterministic
// surface. A fixture sets the page geometry and the canvas in its own SetUp,
// after this one.
class DispatcherOnJobFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        files.open(dir.path(), geometry.defaultMarginsCm);
    }

    QTemporaryDir dir;
    TestSurface canvas;
    JobFiles files;
    JobState job;
    DrawingState drawing;
    PageGeometry geometry;
    Dispatcher dispatcher{canvas, files, job, drawing, geometry};
};

} // namespace Pavo::Internal::test
