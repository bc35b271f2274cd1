#pragma once
// Records what is written to the project log while it lives, as "type:text" lines.
#include <string>
#include <vector>

#include "project/ProjectLog.h"

struct RecordingLog : grapher::ProjectLogSink {
  RecordingLog() { previous = grapher::SetProjectLogSink(this); }
  ~RecordingLog() override { grapher::SetProjectLogSink(previous); }
  bool AddMessage(const std::string& text, grapher::LogType type, bool) override {
    lines.push_back(std::to_string(type) + ":" + text);
    return true;
  }
  std::vector<std::string> lines;
  grapher::ProjectLogSink* previous;
};
