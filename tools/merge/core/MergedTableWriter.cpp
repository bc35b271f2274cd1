/*
 * Writes the merged state to disk in one of two formats, through a SafeFileWriter whose commit
 * comes last. The checks on the table's size and the sizing of the value field run before the
 * output is opened. Both formats fetch values through MergeState::value and report progress once
 * per sample; a cancel leaves from such a report as an exception, before the commit.
 */
#include "merge/core/MergedTableWriter.h"

#include <algorithm>

#include "datafilewriter/DataFileWriter.h"
#include "files/Outcome.h"
#include "datafilewriter/Printed.h"
#include "datafilewriter/ReadBackText.h"
#include "files/SafeFileWriter.h"

namespace merge {
namespace {

// The most variables a data file may hold for the suite's reader.
constexpr int kMaxDataFileVariables = 5000;

constexpr const char* kCheckingStage = "Checking the merged values";
constexpr const char* kWritingStage = "Writing the merged table";

void writeTabTable(platform::SafeFileWriter& out, const MergeState& state, platform::WorkProgress& progress) {
  std::string line;
  // Each name is preceded by a TAB, so the header's first field is empty and stands over the
  // sample names.
  for (const std::string& name : state.variableNames) line += "\t" + tabField(name);
  out.write(line + "\n");
  for (int i = 0; i < state.samples; ++i) {
    progress.report(kWritingStage, static_cast<double>(i) / state.samples);
    line = tabField(state.sampleNames[static_cast<std::size_t>(i)]);
    // Each value with the data files' decimals, more where it needs them itself.
    for (int v = 0; v < state.merged(); ++v)
      line += "\t" + datafile::readBackText(state.value(i, v), datafile::kUsualDecimals);
    out.write(line + "\n");
  }
}

}  // namespace

std::string tabField(std::string name) {
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  // Trimmed after the replacement, so a TAB at the end goes too: "pH" followed by a TAB and two
  // blanks becomes "pH". A name of blanks only becomes empty.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::string writeMergedTable(const MergeState& state, const std::string& path, bool tabSeparated,
                             platform::WorkProgress& progress) {
  if (state.merged() == 0)
    return "No variable passes the specified minimum number\r\nof occurrences. No file will be produced!";
  // The writer goes through the values sample by sample: twice, to size their field and to write them.
  const char* stage = kCheckingStage;
  // The table points into `state` and its callback holds `stage` by reference, so changing `stage`
  // further down changes the text of the later reports.
  const datafile::TableToWrite table{state.samples, state.merged(), &state.variableNames, &state.sampleNames,
                                     [&state, &progress, &stage](int i, int v) {
                                       if (v == 0) progress.report(stage, static_cast<double>(i) / state.samples);
                                       return state.value(i, v);
                                     },
                                     datafile::Precision::Double};
  datafile::ValueField field;
  if (!tabSeparated) {
    // 5000 variables still pass and 5001 do not; the TAB format is not held to this limit.
    if (state.merged() > kMaxDataFileVariables)
      return formatting::printed("The merged table has %i variables, more than the %i of a data file:\r\n"
                                 "store it in TAB-separated values format instead!",
                                 state.merged(), kMaxDataFileVariables);
    // This is the pass over the values under the checking stage; its result is needed by
    // writeFullFormat.
    if (std::string error = datafile::valueFieldFor(table, field); !error.empty()) return error;
  }

  platform::SafeFileWriter out(path);
  // The refusal names the file and the system's reason after its fixed text.
  const auto refusal = [&path](const std::string& reason) {
    return "Cannot create specified output file!\r\n" + path + ": " + reason;
  };
  if (!out.isOpen()) return refusal(out.error());
  stage = kWritingStage;
  if (tabSeparated) {
    writeTabTable(out, state, progress);
  } else {
    const std::string title = formatting::printed("This table created by merging %i tables. %i samples, %i variables",
                                                  state.tables, state.samples, state.merged());
    if (std::string error = datafile::writeFullFormat(out, title, table, field); !error.empty()) return error;
  }
  // The returns above skip this step, and its outcome decides for both formats whether the table
  // counts as written.
  if (const platform::Outcome written = out.commit(); !written)
    return refusal(written.reason());
  return {};
}

}  // namespace merge
