/*
 * Drives the contour level dialog without a window: levels are added, changed and deleted, and the
 * resulting texts and selection compared. The dialog edits its own copy and writes the caller's
 * vector when Ok succeeds. Add, Change and Ok return a message with a help id on refusal and
 * nothing on success.
 */
#include <gtest/gtest.h>

#include "models/dialogs/ContourLevelsDlg.h"

namespace models {
namespace {

TEST(ContourLevelsDlg, DuplicatesAreRefusedWithinAShareOfTheRange) {
  std::vector<double> levels{5, 2, 0.25};
  ContourLevelsDlg dlg(levels, 0, 10);
  EXPECT_EQ(dlg.Texts(), (std::vector<std::string>{"5", "2", "0.25"})) << "listed in the given order";
  EXPECT_FALSE(dlg.CanDeleteOrChange());
  // Over a range of 10, a distance of 0.00005 from 2 counts as a duplicate, while the 0.0002 tried
  // next does not.
  const auto refused = dlg.Add(2.00005);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->text, "Error: Specified level (2.00005) already in the list!");
  EXPECT_EQ(refused->helpId, 532);
  EXPECT_FALSE(dlg.Add(2.0002));
  EXPECT_EQ(dlg.Texts(), (std::vector<std::string>{"0.25", "2", "2.0002", "5"}));
  EXPECT_EQ(dlg.Selection(), 0);

  dlg.Select(1);
  EXPECT_FALSE(dlg.Change(2.0)) << "its own value";
  dlg.Select(1);
  const auto clash = dlg.Change(2.00015);  // next to 2.0002
  ASSERT_TRUE(clash);
  EXPECT_EQ(clash->helpId, 533);
  dlg.Select(3);
  // The 5 at index 3 becomes 1 and is sorted into index 1.
  EXPECT_FALSE(dlg.Change(1));
  EXPECT_EQ(dlg.Texts(), (std::vector<std::string>{"0.25", "1", "2", "2.0002"}));
  EXPECT_EQ(levels, (std::vector<double>{5, 2, 0.25})) << "the caller's list waits for OK";
  ASSERT_FALSE(dlg.Ok());
  EXPECT_EQ(levels, (std::vector<double>{0.25, 1, 2, 2.0002}));
}

TEST(ContourLevelsDlg, AFlatSurfaceStillRefusesAnEqualLevel) {
  std::vector<double> levels{3};
  ContourLevelsDlg dlg(levels, 3, 3);
  // The range is 0, so a share of it is 0 too; an equal level must still count as a duplicate.
  ASSERT_TRUE(dlg.Add(3));
  EXPECT_FALSE(dlg.Add(3.1));
  EXPECT_EQ(dlg.Texts(), (std::vector<std::string>{"3", "3.1"}));
}

TEST(ContourLevelsDlg, DeletingMovesTheSelectionAndAnEmptyListIsRefused) {
  std::vector<double> levels{1, 2, 3};
  ContourLevelsDlg dlg(levels, 0, 10);
  dlg.Select(1);
  dlg.Delete();
  EXPECT_EQ(dlg.Texts(), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(dlg.Selection(), 1) << "the entry now at the same place";
  dlg.Delete();
  EXPECT_EQ(dlg.Selection(), 0) << "the new last";
  dlg.Delete();
  EXPECT_EQ(dlg.Selection(), -1);
  dlg.Delete();  // nothing selected: nothing happens
  const auto empty = dlg.Ok();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text, "There must be specified at least one contour level!");
  EXPECT_EQ(empty->helpId, 534);
  EXPECT_EQ(levels, (std::vector<double>{1, 2, 3}));
}

}  // namespace
}  // namespace models
