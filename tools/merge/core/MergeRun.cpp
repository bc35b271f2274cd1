/*
 * Carries a merge from the list of files to the written table and the closing message. A first
 * pass probes the files and fills MergeState with the sample and variable counts; a second
 * reserves room from them, reads the tables in list order and moves their variables into the
 * state. The output path is asked for between the two, once the headers have not ruled the merge
 * out. Steps return an empty string to go on or the text to show, while a cancel travels as an
 * exception up to runMerge.
 */
#include "merge/core/MergeRun.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/OutputRefusal.h"
#include "merge/core/MergeTables.h"
#include "merge/core/MergedTableWriter.h"
#include "datafilewriter/Printed.h"

namespace merge {
namespace {

using platform::MessageIcon;

const char* const kOutOfMemory = "Out of memory allocating space for the merged table!";

// "Checking FILE" or "Reading FILE", by the file's name alone.
std::string fileStage(const char* doing, const std::string& path) {
  return std::string(doing) + " " + std::filesystem::path(path).filename().string();
}

// The counts of every file, or the message of the first that fails.
std::string probeAll(const MergeRequest& request, GradDatDEntry reader, MergeState& state, bool& silent,
                     platform::WorkProgress& progress) {
  for (std::size_t t = 0; t < request.files.size(); ++t) {
    progress.report(fileStage("Checking", request.files[t]), static_cast<double>(t) / request.files.size());
    Probe probe;
    // A silent stop returns an empty string just as success does, so the caller has to look at
    // `silent` as well.
    if (std::string error = probeDataFile(reader, request.files[t], probe, silent); !error.empty() || silent)
      return error;
    if (t == 0) state.samples = probe.samples;
    else if (probe.samples != state.samples)
      return formatting::printed("Error reading file %i:\r\n%s\r\nNumber of samples (%i) different from the first file (%i)",
                                 static_cast<int>(t) + 1, request.files[t].c_str(), probe.samples, state.samples);
    // Pushed in list order, because readTable looks its count up by the file's index.
    state.variableCounts.push_back(probe.variables);
    if (!probe.warning.empty()) state.readerWarnings.push_back(request.files[t] + "\r\n" + probe.warning);
  }
  return {};
}

// The merged table's room is reserved from the sizes the files' headers give, before any value
// is read: a failure says how large they make it, as a damaged header may claim far too much.
std::string reserveMergedTable(MergeState& state) {
  // Summed and multiplied in 64 bits: 50 files of 5000 variables with 25000 samples make
  // 6250000000 values, more than a 32-bit int holds.
  long long variables = 0;
  for (const int count : state.variableCounts) variables += count;
  const long long values = variables * state.samples;
  try {
    // This is the most the merge can need, as omitted variables only lower it. The later appends
    // therefore do not move the values to a larger block, which would take both blocks at once.
    state.variableNames.reserve(static_cast<std::size_t>(variables));
    state.values.reserve(static_cast<std::size_t>(values));
  } catch (const std::length_error&) {
    return formatting::printed("The merged table of %i samples X %lld variables that the files' headers give\r\n"
                               "is larger than this program can hold!",
                               state.samples, variables);
  } catch (const std::bad_alloc&) {
    constexpr long long kMegabyte = 1 << 20;
    // Rounded up so that a small table does not show as 0 MB: 200 samples X 600 variables take
    // 960000 bytes, and adding 1048575 before dividing by 1048576 gives 1.
    const long long megabytes = (values * static_cast<long long>(sizeof(double)) + kMegabyte - 1) / kMegabyte;
    return std::string(kOutOfMemory) +
           formatting::printed("\r\nThe files' headers give %i samples X %lld variables, which need %lld MB.",
                               state.samples, variables, megabytes);
  }
  return {};
}

// Needs the sample count and the variable counts that probeAll stored. Only one table's own values
// are held beside the merged ones, as each `table` ends with its turn of the loop.
std::string mergeAll(const MergeRequest& request, GradDatDEntry reader, MergeState& state,
                     platform::WorkProgress& progress) {
  if (std::string error = reserveMergedTable(state); !error.empty()) return error;
  for (std::size_t t = 0; t < request.files.size(); ++t) {
    progress.report(fileStage("Reading", request.files[t]), static_cast<double>(t) / request.files.size());
    ReadTable table;
    const bool checkNames = t > 0 && request.checkNames;
    if (std::string error = readTable(reader, request.files[t], static_cast<int>(t), checkNames, state, table);
        !error.empty())
      return error;
    appendFrequentVariables(state, table, request.minOccurrences);
  }
  return {};
}

// "\r\n<count><what>: A1 to A1#2, ...", the first few names as they were and as they are written.
std::string changedLines(const char* what, const std::vector<std::pair<std::string, std::string>>& changed) {
  constexpr std::size_t kListed = 10;
  if (changed.empty()) return {};
  std::string text = formatting::printed("\r\n%i %s:", static_cast<int>(changed.size()), what);
  for (std::size_t i = 0; i < changed.size() && i < kListed; ++i)
    text += (i == 0 ? " " : ", ") + changed[i].first + " to " + changed[i].second;
  if (changed.size() > kListed)
    text += formatting::printed(" and %i more", static_cast<int>(changed.size() - kListed));
  return text;
}

// The labels whose TAB or line end a TAB table writes as a blank, without their padding.
std::vector<std::pair<std::string, std::string>> blankedLabels(const MergeState& state) {
  // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  const auto unpadded = [](const std::string& name) { return name.substr(0, name.find_last_not_of(' ') + 1); };
  std::vector<std::pair<std::string, std::string>> blanked;
  // Compared without padding, because tabField drops trailing blanks too and each padded label
  // would otherwise count as changed.
  for (const auto* names : {&state.variableNames, &state.sampleNames})
    for (const std::string& name : *names)
      if (const std::string field = tabField(name); field != unpadded(name)) blanked.emplace_back(unpadded(name), field);
  return blanked;
}

// What the reader passed over in the files: the merged table carries their labels as read.
std::string warningLines(const MergeState& state) {
  std::string text;
  for (const std::string& warning : state.readerWarnings) text += "\r\n" + warning;
  return text;
}

// Names the file written, as the other tools' boxes do.
std::string resultMessage(const MergeRequest& request, const MergeState& state, const std::string& output) {
  std::string text = formatting::printed("Merged %i data tables, number of variables = %i.", state.tables, state.merged());
  text += request.tabSeparated ? "\r\nTable was stored in TAB-separated values format in\r\n"
                               : "\r\nTable was stored in Gradix(TM) full format in\r\n";
  text += output;
  if (state.omitted > 0)
    text += formatting::printed("\r\n(%i variables with < %i occurrences omitted)", state.omitted, request.minOccurrences);
  text += changedLines("variables renamed, their names being in use already", state.keptNames.renamed());
  if (request.tabSeparated)
    text += changedLines("labels hold a TAB or a line end, written as a blank", blankedLabels(state));
  return text + warningLines(state);
}

bool mergeTables(const MergeRequest& request, GradDatDEntry reader, platform::UserPrompt& prompt,
                 const OutputPathQuestion& askOutputPath, platform::WorkProgress& progress) {
  if (request.files.empty()) return false;
  MergeState state;
  state.tables = static_cast<int>(request.files.size());
  bool silent = false;
  std::string error = probeAll(request, reader, state, silent, progress);
  // A variable can occur at most once per sample, so with 10 samples a minimum of 11 would omit
  // them all. The user hears of it before choosing an output.
  if (error.empty() && !silent && state.samples < request.minOccurrences)
    error = formatting::printed("Requested minimum number of occurrences (%i) is larger than\r\nthe actual number of "
                                "samples (%i): please decrease it!",
                                request.minOccurrences, state.samples);
  if (silent) return false;
  if (!error.empty()) {
    prompt.tell(error, MessageIcon::Warning);
    return false;
  }
  const std::optional<std::string> output = askOutputPath(request.tabSeparated);
  if (!output) return false;
  // Checked whatever askOutputPath has done itself, and before the tables are read, as writing
  // over an input would destroy it.
  if (const std::string refusal = outputRefusal(request, *output); !refusal.empty()) {
    prompt.tell(refusal, MessageIcon::Warning);
    return false;
  }
  // Memory may also run out in steps that have no message of their own for it. WorkCancelled is
  // not caught here and goes on to runMerge.
  try {
    error = mergeAll(request, reader, state, progress);
    if (error.empty()) error = writeMergedTable(state, *output, request.tabSeparated, progress);
  } catch (const std::bad_alloc&) {
    error = kOutOfMemory;
  }
  if (!error.empty()) {
    prompt.tell(error, MessageIcon::Warning);
    return false;
  }
  prompt.tell(resultMessage(request, state, *output), MessageIcon::Information);
  return true;
}

}  // namespace

std::string outputRefusal(const MergeRequest& request, const std::string& output) {
  std::vector<tools::RunInput> inputs;
  // Each input carries the words a refusal names it by, counted from 1 as in the probe's messages:
  // the second is "file 2 of this merge".
  for (std::size_t t = 0; t < request.files.size(); ++t)
    inputs.push_back({request.files[t], formatting::printed("file %i of this merge", static_cast<int>(t) + 1)});
  return tools::outputRefusal(output, inputs);
}

bool runMerge(const MergeRequest& request, GradDatDEntry reader, platform::UserPrompt& prompt,
              const OutputPathQuestion& askOutputPath, platform::WorkProgress& progress) {
  // A cancel unwinds the state and the writer on its way here, so it ends like a failure but
  // without a box.
  try {
    return mergeTables(request, reader, prompt, askOutputPath, progress);
  } catch (const platform::WorkCancelled&) {
    return false;
  }
}

}  // namespace merge
