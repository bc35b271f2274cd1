#pragma once
// Where readers, importers, exporters and graphs report to the user: a project's log. Whoever
// makes a reader or a graph passes it the log to write to: the project's own, or the program's
// forwarder to the active project's.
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

// A log that keeps nothing, for a project without one.
ProjectLogSink& NoProjectLog();

// Stores the text in the log, with a time stamp when asked; false when the type is none of the
// log's or the log refuses it.
bool AddToProjectLog(ProjectLogSink& log, const std::string& text, LogType type, bool timeStamp = false);

}  // namespace grapher
