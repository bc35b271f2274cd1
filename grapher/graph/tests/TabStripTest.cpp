#include <gtest/gtest.h>

#include "graph/pages/TabStrip.h"

namespace graph {
namespace {

TEST(TabStripTest, DisablingMovesOnAndKeepsTheLastEnabledTab) {
  TabStrip tabs(4);
  std::vector<int> shown;
  tabs.selected = [&](int tab) { shown.push_back(tab); };
  EXPECT_TRUE(tabs.EnableTab(2, true));  // never disabled: nothing changes
  EXPECT_FALSE(tabs.EnableTab(4, false));
  ASSERT_TRUE(tabs.SelectAsUser(3));
  EXPECT_TRUE(tabs.EnableTab(3, false));  // the current tab: on to the next, wrapping
  EXPECT_EQ(tabs.Current(), 0);
  EXPECT_TRUE(tabs.EnableTab(1, false));
  EXPECT_TRUE(tabs.EnableTab(2, false));
  EXPECT_FALSE(tabs.EnableTab(0, false));  // the only enabled tab
  EXPECT_TRUE(tabs.IsTabEnabled(0));
  EXPECT_EQ(shown, (std::vector<int>{3, 0}));
  EXPECT_FALSE(tabs.IsTabEnabled(2));
  EXPECT_FALSE(tabs.IsTabEnabled(-1));
}

TEST(TabStripTest, KeysClicksAndRequestsPassOverDisabledTabs) {
  TabStrip tabs(5);
  tabs.EnableTab(3, false);
  tabs.EnableTab(4, false);
  tabs.SelectAsUser(2);
  tabs.Step(true);  // Right on the last enabled tab wraps to the first
  EXPECT_EQ(tabs.Current(), 0);
  tabs.Step(false);  // Left from the first wraps back past the disabled ones
  EXPECT_EQ(tabs.Current(), 2);
  EXPECT_FALSE(tabs.Click(4));
  EXPECT_FALSE(tabs.Click(-1));
  EXPECT_EQ(tabs.Current(), 2);
  EXPECT_EQ(tabs.RequestSelect(4), -1);  // two steps away
  EXPECT_EQ(tabs.RequestSelect(3), 0);   // one step: on to the next enabled tab
  EXPECT_EQ(tabs.Current(), 0);
  EXPECT_TRUE(tabs.Click(1));

  bool allowed = false;
  tabs.canLeave = [&] { return allowed; };
  EXPECT_FALSE(tabs.Click(2));
  tabs.Step(true);
  EXPECT_EQ(tabs.Current(), 1);
  allowed = true;
  EXPECT_TRUE(tabs.Click(2));
}

}  // namespace
}  // namespace graph
