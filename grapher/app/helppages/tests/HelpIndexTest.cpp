// The help folder's lists: a new dialog page gets its topics.map line among the dialogs' lines
// and its index link in the order of titles; what is there stays as it is.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/helppages/HelpIndex.h"

namespace {

using gradplot::helppages::HelpLink;

TEST(GradPlotHelpIndex, NewDialogPagesJoinTopicsMapInTheOrderOfTheirIds) {
  const std::string map =
      "# Context id and its topic.\n502 502.html\n0x20068 dialog-104.html\n0x200ED dialog-237.html\n";
  EXPECT_EQ(gradplot::helppages::WithDialogTopicLines(map, {{175, "Export Bitmap"}, {238, "Properties 2"},
                                                            {237, "Properties 1"}, {103, "First"}}),
            "# Context id and its topic.\n502 502.html\n0x20067 dialog-103.html\n0x20068 dialog-104.html\n"
            "0x200AF dialog-175.html\n0x200ED dialog-237.html\n0x200EE dialog-238.html\n");
  // A map without dialog lines takes them at its end.
  EXPECT_EQ(gradplot::helppages::WithDialogTopicLines("502 502.html\n", {{107, "Font"}}),
            "502 502.html\n0x2006B dialog-107.html\n");
}

TEST(GradPlotHelpIndex, NewDialogPagesJoinTheIndexInTheOrderOfTitles) {
  const std::string index =
      "<h3>Dialogs</h3><p>F1</p><ul><li><a href=\"dialog-164.html\">Add New Class</a></li>"
      "<li><a href=\"dialog-172.html\">Edit text</a></li></ul><h3>Messages</h3><ul>"
      "<li><a href=\"502.html\">Zebra</a></li></ul>";
  EXPECT_EQ(gradplot::helppages::WithDialogIndexEntries(
                index, {{147, "Color"}, {161, "Edit Value"}, {169, "Zoom & Pan"}, {164, "Renamed"}}),
            "<h3>Dialogs</h3><p>F1</p><ul><li><a href=\"dialog-164.html\">Add New Class</a></li>"
            "<li><a href=\"dialog-147.html\">Color</a></li><li><a href=\"dialog-172.html\">Edit text</a></li>"
            "<li><a href=\"dialog-161.html\">Edit Value</a></li><li><a href=\"dialog-169.html\">Zoom &amp; Pan</a></li>"
            "</ul><h3>Messages</h3><ul><li><a href=\"502.html\">Zebra</a></li></ul>");
  EXPECT_THROW(gradplot::helppages::WithDialogIndexEntries("<ul></ul>", {{147, "Color"}}), std::runtime_error);
}

}  // namespace
