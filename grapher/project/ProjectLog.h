#pragma once
// Where readers, importers and exporters report problems: the active project's log. The shell
// installs the sink of the active project (none while no project with a log is active).
// Message types: 1 graph messages, 2 notes, 3 skipped or doubtful items, 4 failures.
#include <string>

namespace grapher {

class ProjectLogSink {
 public:
  virtual ~ProjectLogSink() = default;
  virtual void AddMessage(const std::string& text, int type, int flag) = 0;
};

// Installs the active project's log (null for none) and returns the previous one.
ProjectLogSink* SetProjectLogSink(ProjectLogSink* sink);

// Stores the text in the active project's log; false when the type is not 1-4 or no log exists.
bool AddToProjectLog(const std::string& text, int type, int flag = 0);

}  // namespace grapher
