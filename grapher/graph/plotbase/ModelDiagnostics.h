#pragma once
// What a response model's fit has to tell the user: the numerics and the models collect their
// messages here instead of showing or logging them, and one call shows and logs them in the
// order they arose. A replaced link argument is counted, not repeated: a fit replaces the same
// argument on every pass and for many cases, and one log line with the count says as much.

#include <string>
#include <vector>

#include "project/ProjectLog.h"
#include "project/UserMessages.h"

namespace graph {

struct ModelDiagnostic {
  enum class Severity { Information, Warning, Error };
  Severity severity = Severity::Warning;
  std::string message;  // the message box's text; empty when nothing is shown
  int helpId = 0;
  std::string logLine;  // the project log's line; empty when nothing is logged
  int count = 1;        // how often a replacement was made
};

class ModelDiagnostics {
 public:
  using Severity = ModelDiagnostic::Severity;

  void AddMessageBox(Severity severity, const std::string& message, int helpId) { Add({severity, message, helpId, {}}); }
  void AddLogLine(Severity severity, const std::string& line) { Add({severity, {}, 0, line}); }
  void AddMessageBoxAndLogLine(Severity severity, const std::string& message, int helpId, const std::string& line) {
    Add({severity, message, helpId, line});
  }
  // A replaced argument: "format" is a printf text with one %f for the value, ending in CR LF.
  // The first replacement of each text is kept with its value; later ones only count.
  void Replaced(const char* format, double value);
  // Another collection's entries after these, replacements of one text counted together.
  void Append(const ModelDiagnostics& other);

  const std::vector<ModelDiagnostic>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  void Clear() {
    entries_.clear();
    formats_.clear();
  }

 private:
  void Add(ModelDiagnostic entry) { AddWithFormat(std::move(entry), nullptr); }
  void AddWithFormat(ModelDiagnostic entry, const char* format);

  std::vector<ModelDiagnostic> entries_;
  std::vector<const char*> formats_;  // per entry: the replacement's format, or null
};

// The log line of a counted replacement: the first one's line, with the count when it happened
// more than once.
std::string ReplacementLine(const ModelDiagnostic& entry);

// One message box on its own, as a collection of one.
void ShowModelMessage(ModelDiagnostic::Severity severity, const std::string& message, int helpId,
                      grapher::UserMessages& messages);

// Shows the messages (in the model's message boxes) and writes the log lines (to the project
// log it is given) of the collection, in order, then empties it.
void ReportModelDiagnostics(ModelDiagnostics& diagnostics, grapher::UserMessages& messages,
                            grapher::ProjectLogSink& log);

}  // namespace graph
