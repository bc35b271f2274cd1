#pragma once
// Where readers, importers, exporters and graphs report to the user: the active project's log.
// The shell installs the sink of the active project (none while no project with a log is active).
#include <string>

namespace grapher {

// Message types of the project log; the log's options turn graph messages, notes and problems
// (skipped items and failures) on and off, and its view gives each type its own face.
enum LogType : int { kLogGraph = 1, kLogNote = 2, kLogSkipped = 3, kLogFailure = 4 };

// The types a log takes: a number read or cast from elsewhere may be none of them.
constexpr bool IsLogType(int type) { return type >= kLogGraph && type <= kLogFailure; }

class ProjectLogSink {
 public:
  virtual ~ProjectLogSink() = default;
  // False when the log cannot take the text now; true when written or left out by its options.
  virtual bool AddMessage(const std::string& text, LogType type, bool timeStamp) = 0;
};

// Installs the active project's log (null for none) and returns the previous one.
ProjectLogSink* SetProjectLogSink(ProjectLogSink* sink);

// Stores the text in the active project's log, with a time stamp when asked; false when the
// type is none of the log's, no log exists or the log refuses it.
bool AddToProjectLog(const std::string& text, LogType type, bool timeStamp = false);

}  // namespace grapher
