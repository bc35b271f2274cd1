#pragma once
// The activity log of a project: entries appended with an optional time stamp, filtered by the
// options that turn each kind of message on, kept at the end of the project file as rich text.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "../ProjectLog.h"
#include "LogEntry.h"

namespace grapher {

class Archive;

struct LogOptions {
  bool logGraphs = true;    // type 1
  bool logSettings = true;  // type 2
  bool logProblems = true;  // types 3 and 4
};

class CLogDoc : public ProjectLogSink {
 public:
  using Clock = std::function<std::tm()>;

  // The clock gives the local time of a stamp (the system's when none is given).
  explicit CLogDoc(Clock clock = nullptr);

  // False without a view or for a type outside 1-4; true when written or filtered out.
  bool AddMessage(const std::string& text, int type, bool timeStamp);
  void AddMessage(const std::string& text, int type, int flag) override { AddMessage(text, type, flag != 0); }
  bool SetProjectDoc(void* project);
  void* GetProjectDoc() const { return project_; }
  // Stores the log as rich text, or loads it from the rest of the archive; clears the modified flag.
  void SerializeLog(Archive& archive);

  void SetHasView(bool hasView) { hasView_ = hasView; }
  void SetOptions(const LogOptions& options) { options_ = options; }
  const std::vector<LogEntry>& GetEntries() const { return entries_; }
  // Text the user edited in the view, as plain entries.
  void SetEntries(std::vector<LogEntry> entries);
  std::string GetText() const;
  // The user edited the text since it was loaded or stored.
  bool IsModified() const { return modified_; }

  // "[Mon 5 Jan 2004, 9:5] "
  static std::string TimeStamp(const std::tm& time);

 private:
  Clock clock_;
  void* project_ = nullptr;
  bool hasView_ = true;
  LogOptions options_;
  std::vector<LogEntry> entries_;
  bool modified_ = false;
};

}  // namespace grapher
