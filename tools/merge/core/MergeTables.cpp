/*
 * Does the per-file work of a merge: a probe for the sizes, a full read checked against them, and
 * the move of the wanted variables into the merged state. All files are probed first, because
 * readTable takes the expected sizes from MergeState, and table 0 must be read before the others
 * when sample names are checked, as it supplies them. appendFrequentVariables then turns the
 * sample-by-sample values of a ReadTable into whole columns of the state and empties the table.
 */
#include "merge/core/MergeTables.h"

#include <algorithm>
#include <filesystem>
#include <new>

#include "common/DataFileCall.h"
#include "common/Presence.h"
#include "datafilewriter/Printed.h"
#include "format/InputFile.h"

namespace merge {
namespace {

constexpr std::size_t kLabelLength = 8;


// The name a kept variable takes in the merged table: its own, or numbered when an earlier
// variable has it, padded like the labels it stands among.
std::string mergedName(MergeState& state, const std::string& name) {
  const std::string own = name.substr(0, name.find_last_not_of(' ') + 1);
  std::string given = state.keptNames.give(own, kLabelLength);
  if (given == own) return name;
  // A "pH" padded to 8 characters that is renamed "pH#2" gets four blanks. Taking the larger size
  // keeps a numbered name longer than the original from being cut.
  given.resize(std::max(given.size(), name.size()), ' ');
  return given;
}

std::string longPath(const std::string& path) {
  return formatting::printed("File %s\r\nhas a path longer than %i characters!", path.c_str(), tools::kFileNameField);
}

}  // namespace

std::string probeDataFile(GradDatDEntry reader, const std::string& path, Probe& probe, bool& silent) {
  silent = false;
  if (const std::optional<std::string> problem = fmtio::inputFileProblem(path))
    return formatting::printed("File %s\r\n is not accessible!\r\n", path.c_str()) + *problem;
  // Refused with a message before prepare is reached, whose failure this function reports only
  // through `silent`.
  if (path.size() > static_cast<std::size_t>(tools::kFileNameField)) return longPath(path);
  std::optional<tools::DataFileCall> call = tools::DataFileCall::prepare(reader, path);
  if (!call) {
    silent = true;
    return {};
  }
  if (!call->probe(probe.samples, probe.variables))
    return "Error reading datafile:\r\n" + path + "\r\n" + call->message();
  probe.warning = call->message();
  if (probe.variables < 1 || probe.samples < 3)
    return formatting::printed("Error reading file:\r\n%s\r\nTable size too small (%i samples X %i variables)!", path.c_str(),
                   probe.samples, probe.variables);
  return {};
}

std::string readTable(GradDatDEntry reader, const std::string& path, int index, bool checkNames, MergeState& state,
                      ReadTable& table) {
  const int n = state.samples;
  const int p = state.variableCounts[static_cast<std::size_t>(index)];
  std::optional<tools::DataFileCall> call = tools::DataFileCall::prepare(reader, path);
  if (!call) return longPath(path);
  std::vector<int> present;
  try {
    present.assign(static_cast<std::size_t>(n), 0);
  } catch (const std::bad_alloc&) {
    return "Out of memory while allocating space for data table\r\n" + path;
  }

  // Copies, so that the sizes the read leaves in them can be compared with those of the probe
  // below.
  int samples = n, variables = p;
  switch (call->readValues(path, samples, variables, table.values, present)) {
    case tools::DataFileCall::ValueRead::OutOfMemory:
      return "Out of memory while allocating space for data table\r\n" + path;
    case tools::DataFileCall::ValueRead::Failed:
      return "Error reading datafile:\r\n" + path + "\r\n" + call->message();
    case tools::DataFileCall::ValueRead::Read:
      break;
  }
  if (samples != n || variables != p)
    return formatting::printed("Error reading datafile:\r\n%s\r\nThe file changed since it was first read (%i samples X %i "
                   "variables, before %i X %i)",
                   path.c_str(), samples, variables, n, p);
  // A flag still 0 stands for a sample the file does not hold. Tables are joined by sample
  // position, so a gap cannot be accepted.
  const auto missing = std::count(present.begin(), present.end(), 0);
  if (missing > 0)
    return formatting::printed("Error reading file '%s'\r\nThe sequence of samples is not contiguous, with %i samples missing\r\n"
                   "GradMerge cannot combine such datafiles!",
                   path.c_str(), static_cast<int>(missing));

  if (index == 0) {
    for (int i = 0; i < n; ++i) state.sampleNames.push_back(call->sampleName(i));
  } else if (checkNames) {
    for (int i = 0; i < n; ++i) {
      const std::string name = call->sampleName(i);
      const std::string& stored = state.sampleNames[static_cast<std::size_t>(i)];
      if (name != stored)
        return formatting::printed("Error reading data: %s\r\nName of sample %i (%s) does not match\r\nthe original one (%s)",
                       path.c_str(), i + 1, name.c_str(), stored.c_str());
    }
  }
  table.variables = p;
  for (int k = 0; k < p; ++k) table.variableNames.push_back(call->variableName(k));
  return {};
}

void appendFrequentVariables(MergeState& state, ReadTable& table, int minOccurrences) {
  const int n = state.samples;
  for (int k = 0; k < table.variables; ++k) {
    // In a table of 3 variables, variable 1 of sample 2 is at 2 * 3 + 1 = 7, both counted from 0.
    auto valueOf = [&](int i) {
      return table.values[static_cast<std::size_t>(i) * static_cast<std::size_t>(table.variables) +
                          static_cast<std::size_t>(k)];
    };
    // With a minimum of 0 nothing is counted, so even a variable absent from every sample is kept.
    if (minOccurrences > 0) {
      int occurrences = 0;
      for (int i = 0; i < n; ++i)
        if (tools::isPresent(valueOf(i))) ++occurrences;
      if (occurrences < minOccurrences) {
        ++state.omitted;
        continue;
      }
    }
    // Named only after the filter, so an omitted variable does not use up a name that a later one
    // could keep.
    state.variableNames.push_back(mergedName(state, table.variableNames[static_cast<std::size_t>(k)]));
    // Appends one whole column, which puts sample i of the new variable where MergeState::value
    // looks for it.
    for (int i = 0; i < n; ++i) state.values.push_back(valueOf(i));
  }
  table = ReadTable{};
}

}  // namespace merge
