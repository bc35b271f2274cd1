#pragma once
// The activity log of a project: entries appended with an optional time stamp, filtered by the
// options that turn each kind of message on, kept at the end of the project file as rich text.
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "project/log/LogEntry.h"
#include "project/ProjectLog.h"

namespace grapher {

class Archive;

struct LogOptions {
  bool logGraphs = true;    // kLogGraph
  bool logSettings = true;  // kLogNote
  bool logProblems = true;  // kLogSkipped and kLogFailure
};

class LogDoc : public ProjectLogSink {
 public:
  using Clock = std::function<std::tm()>;
  // Told of each entry as it is added, so an open view shows it at once.
  using EntryAdded = std::function<void(const LogEntry&)>;

  // The clock gives the local time of a stamp (the system's when none is given).
  explicit LogDoc(Clock clock = nullptr);

  // False without a view or for a type that is none of the log's; true when written or filtered out.
  bool AddMessage(const std::string& text, LogType type, bool timeStamp) override;
  bool SetProjectDoc(void* project);
  void* GetProjectDoc() const { return project_; }
  // Stores the log as rich text, or loads it from the rest of the archive; clears the modified flag.
  void SerializeLog(Archive& archive);

  void SetHasView(bool hasView) { hasView_ = hasView; }
  void SetOptions(const LogOptions& options) { options_ = options; }
  // One listener at a time; null for none.
  void SetEntryAdded(EntryAdded entryAdded) { entryAdded_ = std::move(entryAdded); }
  const std::vector<LogEntry>& GetEntries() const { return entries_; }
  // Text the user edited in the view, as plain entries.
  void SetEntries(std::vector<LogEntry> entries);
  std::string GetText() const;

  // The view's edit commands, by offsets into GetText(); out-of-range offsets are clamped and the
  // two ends may come in either order. Deleting or inserting marks the log modified.
  std::string GetText(std::size_t from, std::size_t to) const;
  void DeleteText(std::size_t from, std::size_t to);
  // Inserts plain text (no message type), as a paste does whatever format the clipboard held.
  void InsertText(std::size_t at, const std::string& text);
  // The view shows each letter of the text ("\r\n" as one): its position as an offset into
  // GetText().
  std::size_t OffsetOfShown(std::size_t shown) const;
  // The user edited the text since it was loaded or stored.
  bool IsModified() const { return modified_; }

  // "[Mon 5 Jan 2004, 9:5] "
  static std::string TimeStamp(const std::tm& time);

 private:
  // Splits the entry holding the offset so that an entry starts there; returns that entry's index.
  std::size_t SplitAt(std::size_t offset);
  std::size_t Clamp(std::size_t offset) const;

  Clock clock_;
  void* project_ = nullptr;
  bool hasView_ = true;
  LogOptions options_;
  std::vector<LogEntry> entries_;
  EntryAdded entryAdded_;
  bool modified_ = false;
};

}  // namespace grapher
