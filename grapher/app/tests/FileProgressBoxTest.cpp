/*
 * Checks that the progress box of a save stays hidden for a quick save, and that once shown it is
 * modal and maps the work done onto a bar of 1000 steps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "app/FileProgressBox.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"

namespace {

TEST(GradPlotFileProgress, TheBoxShowsOnlyOnceASaveRunsLongAndBlocksInputWhileItShows) {
  gradplottest::WindowFixture f;
  {
    // A save that ends at once shows nothing.
    std::unique_ptr<grapher::FileProgress> quick = f.window.shell().BeginFileProgress("Saving small.gpw");
    ASSERT_TRUE(quick);
    quick->Update(1, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  {
    // A delay of zero lets the box show at the first updates, without the test waiting.
    gradplot::FileProgressBox box("Saving big.gpw", &f.window, std::chrono::milliseconds(0));
    const QProgressBar* bar = box.findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    box.Update(0, 0);  // nothing to do yet is all done
    EXPECT_EQ(bar->value(), 1000);
    box.Update(1, 4);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &box);
    EXPECT_EQ(bar->value(), 250);
    EXPECT_EQ(box.findChild<QLabel*>()->text(), "Saving big.gpw");
    // More done than the total is held at the full 1000, where the plain ratio would give 2250.
    box.Update(9, 4);
    EXPECT_EQ(bar->value(), 1000);
  }
  // Leaving the block destroyed the box, which must also end its hold on input.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
