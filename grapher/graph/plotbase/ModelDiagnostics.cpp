/*
 * Keeps diagnostics in one vector and their replacement formats in a parallel one, so that index i
 * of both speaks of the same entry; additions go through AddWithFormat, which grows the two
 * together. An entry with a non-null format is a counted replacement, found again by the text of
 * that format. Reporting walks the entries in order, then clears the collection so that a second
 * report repeats nothing.
 */
#include "graph/plotbase/ModelDiagnostics.h"

#include <cstring>

#include "project/numeric/FormatText.h"
#include "project/ProjectLog.h"

namespace graph {

void ModelDiagnostics::AddWithFormat(ModelDiagnostic entry, const char* format) {
  entries_.push_back(std::move(entry));
  // Only the pointer is kept, so the text must outlive this collection and those it is appended
  // to.
  formats_.push_back(format);
}

void ModelDiagnostics::Replaced(const char* format, double value) {
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    // The text is compared, not the address, since equal literals may lie at different addresses;
    // null formats must not reach strcmp.
    if (formats_[i] && std::strcmp(formats_[i], format) == 0) {
      ++entries_[i].count;
      return;
    }
  }
  AddWithFormat({Severity::Warning, {}, 0, grapher::Format(format, value)}, format);
}

void ModelDiagnostics::Append(const ModelDiagnostics& other) {
  for (std::size_t j = 0; j < other.entries_.size(); ++j) {
    const char* format = other.formats_[j];
    bool merged = false;
    // An entry without a format skips the search and is added as it is. Counts of 2 and 3 merge
    // into 5, under the line already here.
    for (std::size_t i = 0; format && i < formats_.size() && !merged; ++i) {
      if (formats_[i] && std::strcmp(formats_[i], format) == 0) {
        entries_[i].count += other.entries_[j].count;
        merged = true;
      }
    }
    if (!merged) AddWithFormat(other.entries_[j], format);
  }
}

std::string ReplacementLine(const ModelDiagnostic& entry) {
  if (entry.count <= 1) return entry.logLine;
  std::string line = entry.logLine;
  // The count goes before the line ending: "x\r\n" counted 3 times becomes "x (3 times in this
  // fit)\r\n".
  const bool crlf = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
  if (crlf) line.resize(line.size() - 2);
  return line + grapher::Format(" (%i times in this fit)", entry.count) + (crlf ? "\r\n" : "");
}

void ReportModelDiagnostics(ModelDiagnostics& diagnostics, grapher::UserMessages& messages,
                            grapher::ProjectLogSink& log) {
  using Icon = grapher::UserMessages::Icon;
  for (const ModelDiagnostic& entry : diagnostics.Entries()) {
    if (!entry.message.empty())
      messages.Show(entry.message,
                    entry.severity == ModelDiagnostic::Severity::Information ? Icon::Information : Icon::Exclamation,
                    entry.helpId);
    if (!entry.logLine.empty())
      grapher::AddToProjectLog(
          log, ReplacementLine(entry),
          entry.severity == ModelDiagnostic::Severity::Error ? grapher::kLogFailure : grapher::kLogSkipped);
  }
  diagnostics.Clear();
}

void ShowModelMessage(ModelDiagnostic::Severity severity, const std::string& message, int helpId,
                      grapher::UserMessages& messages) {
  ModelDiagnostics notes;
  notes.AddMessageBox(severity, message, helpId);
  ReportModelDiagnostics(notes, messages, grapher::NoProjectLog());
}

}  // namespace graph
