#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {

// A test that runs in a fresh temporary directory made the current one, as
// a control's job files land in the current directory; the directory before
// it is current again after the test. A fixture that owns a control tears it
// down before calling TearDown() here, so that its files close first.
class InTemporaryDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }

    void TearDown() override { QDir::setCurrent(previousDir); }

    QTemporaryDir dir;
    QString previousDir;
};

} // namespace Pavo::Internal::test
