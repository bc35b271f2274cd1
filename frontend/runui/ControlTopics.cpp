/*
 * Maps control ids to help topics with one small constant table per dialog. An id has meaning only
 * within its dialog: 1 gives 1195, 1202 or 1206 depending on the function asked. The shared search
 * returns 0 for an id its table lacks.
 */
#include "runui/ControlTopics.h"

#include <utility>

namespace gradwin::runui {
namespace {

// N is deduced from the table, so a row can be added without changing a count. The first match
// wins, so ids must be unique within a table.
template <std::size_t N>
int topicOf(const std::pair<int, int> (&topics)[N], int control) {
  for (const auto& [id, topic] : topics)
    if (id == control) return topic;
  return 0;
}

}  // namespace

int selectionStepTopic(int control) {
  static constexpr std::pair<int, int> topics[] = {{1, 1195},   {2, 1197},   {101, 1193}, {103, 1196},
                                                   {104, 1194}, {150, 1191}, {151, 1192}};
  return topicOf(topics, control);
}

// A value and its label share the topic.
int testReportTopic(int control) {
  static constexpr std::pair<int, int> topics[] = {{1, 1202},   {2, 1203},   {101, 1198}, {201, 1198}, {102, 1199},
                                                   {202, 1199}, {103, 1200}, {203, 1200}, {104, 1201}, {204, 1201}};
  return topicOf(topics, control);
}

// A table and its group box share the topic.
int selectionSummaryTopic(int control) {
  static constexpr std::pair<int, int> topics[] = {{1, 1206},   {9, 1208},   {101, 1204}, {103, 1204},
                                                   {102, 1205}, {104, 1205}, {105, 1207}};
  return topicOf(topics, control);
}

}  // namespace gradwin::runui
