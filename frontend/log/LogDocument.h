#pragma once
// A project's log: time-stamped messages and the engine's report of each run, with the
// changed flag, saving, the close question and the size limit of limited platforms.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/LogPrompts.h"
#include "log/LogTime.h"

namespace gradwin {

struct LogOptions {
  bool deleteOldLog = false;     // each engine report replaces the whole log
  bool limitedPlatform = false;  // apply the size limit (never on this platform)
};

class LogDocument {
 public:
  // How the text changed, for the view: appended at the end (a message or other text), or
  // replaced whole.
  enum class Change { Appended, MessageAppended, Replaced };
  using Listener = std::function<void(Change change, std::string_view appended)>;

  LogDocument(LogPrompts& prompts, LogClock clock, LogOptions options);

  void setListener(Listener listener) { listener_ = std::move(listener); }
  void setOptions(const LogOptions& options) { options_ = options; }
  // The project's CON file path; empty for a project without one.
  void setProjectPath(std::string path) { projectPath_ = std::move(path); }
  // Why the log may not be saved as a path (a file of a project open in the program: its CON
  // file, data files, SOL file...), as the box that refuses it says; empty when it may.
  using SaveRefusal = std::function<std::string(const std::string& path)>;
  void setSaveRefusal(SaveRefusal refusal) { saveRefusal_ = std::move(refusal); }
  // The refusal of a save of the log to `path` (Save log, a print to a file); empty when none.
  std::string saveRefusalOf(const std::string& path) const { return saveRefusal_ ? saveRefusal_(path) : std::string(); }

  // The first line of a new log; the log counts as unchanged afterwards.
  void start();
  // "[time] " + text; false when nothing was appended.
  bool logMessage(std::string_view text);
  // The whole report of an engine run, kept as given for the forward-selection summary; false
  // when it could not be appended.
  bool appendEngineOutput(std::string report);
  // Appends the text (line ends converted on the evidence of its first line feed); false for an empty text.
  bool appendText(std::string_view text);
  // Empties the log and forgets the kept report.
  void clearLog();
  // The project was saved.
  void projectCommitted(const std::string& path);
  // The user edited the text in the view; the changed flag is left alone.
  void replaceEditedText(std::string_view text);

  // Asks for a file and saves; the changed flag is cleared only by a successful save.
  void saveLog();
  // False when the user keeps the log open.
  bool canClose();

  const std::string& text() const { return text_; }
  bool changed() const { return changed_; }
  const std::optional<std::string>& keptEngineOutput() const { return keptEngineOutput_; }
  // The line (from 0) on which the last engine report begins; none before a report, and none
  // once the log was cleared or replaced whole.
  std::optional<std::size_t> reportLine() const { return reportLine_; }

 private:
  bool insertText(const std::string& text, Change change);
  bool insertLimited(const std::string& text);
  bool appendConverted(std::string_view text, Change change);
  void offerFullText(const std::string& text);
  // The request's refusal: a name the save refusal turns down is refused in a box, and the
  // dialog asks again.
  std::function<bool(const std::string&)> refusedNames();
  void replaceWhole(std::string text);

  LogPrompts& prompts_;
  LogClock clock_;
  LogOptions options_;
  Listener listener_;
  std::string projectPath_;
  SaveRefusal saveRefusal_;
  std::string text_;
  std::optional<std::string> keptEngineOutput_;
  std::optional<std::size_t> reportLine_;
  bool changed_ = false;
};

}  // namespace gradwin
