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

bool AddToProjectLog(const std::string& text, int type, int flag) {
  if (type < 1 || type > 4 || !activeSink) return false;
  activeSink->AddMessage(text, type, flag);
  return true;
}

}  // namespace grapher
