/*
 * Supplies a log that refuses each message, for callers without one, and stops numbers outside the
 * log types before a sink sees them.
 */
#include "project/ProjectLog.h"

namespace grapher {
namespace {

class DiscardingLog final : public ProjectLogSink {
 public:
  bool AddMessage(const std::string&, LogType, bool) override { return false; }
};

}  // namespace

ProjectLogSink& NoProjectLog() {
  static DiscardingLog none;
  return none;
}

bool AddToProjectLog(ProjectLogSink& log, const std::string& text, LogType type, bool timeStamp) {
  if (!IsLogType(type)) return false;
  return log.AddMessage(text, type, timeStamp);
}

}  // namespace grapher
