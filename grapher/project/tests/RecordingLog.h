#pragma once
// A project log that records what is written to it, as "type:text" lines.
#include <string>
#include <vector>

#include "project/ProjectLog.h"

struct RecordingLog : grapher::ProjectLogSink {
  bool AddMessage(const std::string& text, grapher::LogType type, bool) override {
    lines.push_back(std::to_string(type) + ":" + text);
    return true;
  }
  std::vector<std::string> lines;
};
