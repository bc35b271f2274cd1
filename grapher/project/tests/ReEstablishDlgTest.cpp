/*
 * Checks that the dialog's rows close up after a deletion while the open and delete answers keep
 * the original link order.
 */
#include <gtest/gtest.h>

#include "project/links/ReEstablishDlg.h"

namespace grapher {
namespace {

TEST(ReEstablishDlg, RowsFollowDeletionsAndAnswersAreByLink) {
  ReEstablishDlg dialog({"a.gph", "b.gph", "c.gph"});
  dialog.SetChecked(0, true);
  dialog.SetChecked(2, true);
  ASSERT_TRUE(dialog.OnDelete(0));
  EXPECT_EQ(dialog.RowNames(), (std::vector<std::string>{"b.gph", "c.gph"}));
  EXPECT_TRUE(dialog.IsChecked(1));  // row 1 is now "c.gph"
  dialog.SetChecked(0, true);        // "b.gph"
  EXPECT_EQ(dialog.OpenFlags(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(dialog.DeleteFlags(), (std::vector<bool>{true, false, false}));
  // Two rows remain, so row 2 is refused although link 2 still exists.
  EXPECT_FALSE(dialog.OnDelete(2));
  EXPECT_FALSE(dialog.IsToOpen(7));
  EXPECT_FALSE(dialog.IsToDelete(7));
}

}  // namespace
}  // namespace grapher
