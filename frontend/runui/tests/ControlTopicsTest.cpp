// The topics that a click after the caption's "?" pops up, control by control.
#include <gtest/gtest.h>

#include "runui/ControlTopics.h"

namespace {

using namespace gradwin::runui;

// One expectation: the control id goes through the dialog's topic function and must give topic.
// The dialog's name serves only the failure text.
struct TopicCase {
  const char* dialog;
  int (*topics)(int);
  int control;
  int topic;
};

// Topic 0 means that a control has none. Controls that belong together share a topic: the report's
// value 101 and label 201 both give 1198, and the summary's 101 and 103 both give 1204. Ids just
// outside the tagged values are tried as well, such as 105 in the report.
TEST(ControlTopics, EachControlHasItsTopicAndTheRestNone) {
  const TopicCase cases[] = {
      {"step", selectionStepTopic, 1, 1195},       {"step", selectionStepTopic, 2, 1197},
      {"step", selectionStepTopic, 101, 1193},     {"step", selectionStepTopic, 103, 1196},
      {"step", selectionStepTopic, 104, 1194},     {"step", selectionStepTopic, 150, 1191},
      {"step", selectionStepTopic, 151, 1192},     {"step", selectionStepTopic, 9, 0},
      {"step", selectionStepTopic, 0, 0},          {"report", testReportTopic, 1, 1202},
      {"report", testReportTopic, 2, 1203},        {"report", testReportTopic, 101, 1198},
      {"report", testReportTopic, 201, 1198},      {"report", testReportTopic, 102, 1199},
      {"report", testReportTopic, 202, 1199},      {"report", testReportTopic, 103, 1200},
      {"report", testReportTopic, 203, 1200},      {"report", testReportTopic, 104, 1201},
      {"report", testReportTopic, 204, 1201},      {"report", testReportTopic, 9, 0},
      {"report", testReportTopic, 105, 0},         {"summary", selectionSummaryTopic, 1, 1206},
      {"summary", selectionSummaryTopic, 9, 1208}, {"summary", selectionSummaryTopic, 101, 1204},
      {"summary", selectionSummaryTopic, 103, 1204}, {"summary", selectionSummaryTopic, 102, 1205},
      {"summary", selectionSummaryTopic, 104, 1205}, {"summary", selectionSummaryTopic, 105, 1207},
      {"summary", selectionSummaryTopic, 2, 0},    {"summary", selectionSummaryTopic, 0, 0},
  };
  // All rows fail on this same line, so the message names the dialog and control. EXPECT_EQ lets
  // the loop go on and report each wrong row.
  for (const TopicCase& c : cases) EXPECT_EQ(c.topics(c.control), c.topic) << c.dialog << " control " << c.control;
}

}  // namespace
