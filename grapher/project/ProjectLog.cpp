#include "project/ProjectLog.h"

namespace grapher {
namespace {
ProjectLogSink* activeSink = nullptr;
}

ProjectLogSink* SetProjectLogSink(ProjectLogSink* sink) {
  ProjectLogSink* previous = activeSink;
  activeSink = sink;
  return previous;
}

bool AddToProjectLog(const std::string& text, LogType type, bool timeStamp) {
  if (!IsLogType(type) || !activeSink) return false;
  return activeSink->AddMessage(text, type, timeStamp);
}

}  // namespace grapher
