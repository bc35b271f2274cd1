#include "entries/ReaderEntry.h"

#include <algorithm>
#include <exception>
#include <new>
#include <span>
#include <vector>

#include "entries/CallerArray.h"
#include "entries/CallerLabels.h"
#include "entries/CallerText.h"
#include "DataFileReading.h"
#include "entries/EntryMessages.h"
#include "entries/EntryRowSink.h"
#include "entries/InteractionTerms.h"
#include "entries/SampleBlocks.h"

namespace readerentry {
namespace {

// The largest table of the suite; no work array needs more.
constexpr long long kMaxWorkValues = 25000LL * 5000;
// The work array when the caller passes no sizes.
constexpr long long kDefaultWorkValues = 500000;

bool bit0(int flag) { return (flag & 1) != 0; }

// nSamples x nVars values as passed in; empty when they cannot be had.
std::vector<float> workArray(int nSamples, int nVars) {
  const long long size =
      nSamples > 0 && nVars > 0 ? static_cast<long long>(nSamples) * nVars : kDefaultWorkValues;
  if (size > kMaxWorkValues) return {};
  try {
    return std::vector<float>(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::string putVariableLabels(const datafile::DataFileInfo& info, const InteractionTerms& interactions,
                              CallerLabels labels) {
  std::vector<datafile::Label> all = info.variableLabels;
  const std::vector<datafile::Label> products = interactions.labels(info.variableLabels);
  all.insert(all.end(), products.begin(), products.end());
  return labels.putAll(all) ? std::string() : messages::kVariableLabelRoom;
}

std::string putSampleLabels(const datafile::DataFileInfo& info, int samplesPassed, CallerLabels labels) {
  // A solution file names only the samples that have a row: the others are left blank.
  if (info.form == datafile::DataForm::Solution)
    for (int s = 1; s <= std::min(samplesPassed, labels.capacity()); ++s) labels.put(s, datafile::Label{});
  return labels.putAll(info.sampleLabels) ? std::string() : messages::kSampleLabelRoom;
}

// The reason of a failure; on success, "" with the read's warning, if any, in `warning`.
template <class Value>
std::string readInto(const EntryArguments& a, const EntryBuild& build, std::span<Value> valueStore,
                     std::string& warning) {
  const bool keepValues = bit0(a.blockFlag) || bit0(a.readFlag);
  const int samplesPassed = *a.nSamples;
  const InteractionTerms interactions(a.interactionFirst, a.interactionSecond, a.nInteractions);
  EntryRowSink<Value> sink(interactions, valueStore, keepValues, callerArray(a.present, samplesPassed),
                           bit0(a.readFlag));
  datafile::ReadLimits limits;
  limits.coupletMessage = build.coupletMessage;
  limits.sampleLabelDefault = build.sampleLabelDefault;
  const datafile::DataFileInfo info =
      datafile::readDataFile(callerFileName(a.fileName, a.fileNameLength), sink, limits);
  if (!info.ok) return info.message;

  std::string error = putVariableLabels(info, interactions, CallerLabels(a.varLabelsA, a.varLabelsB, a.varCapacity));
  const bool keepsSampleLabels = build.solutionKeepsSampleLabels && info.form == datafile::DataForm::Solution;
  if (error.empty() && !keepsSampleLabels)
    error = putSampleLabels(info, samplesPassed, CallerLabels(a.sampleLabelsA, a.sampleLabelsB, a.sampleCapacity));
  if (!error.empty()) return error;
  warning = info.warning;
  *a.nSamples = info.highestSample;
  *a.nVars = sink.width();

  if (!bit0(a.blockFlag)) return {};
  *a.nMask = std::min(*a.nMask, sink.width());
  return assignSampleBlocks(sink, callerArray(a.blockMask, *a.nMask), info.highestSample,
                            callerArray(a.blockOfSample, samplesPassed), *a.nBlocks);
}

std::string readIntoCaller(const EntryArguments& a, const EntryBuild& build, std::string& warning) {
  const bool keepValues = bit0(a.blockFlag) || bit0(a.readFlag);
  if (build.incorrectCallMessage && keepValues && (*a.nSamples <= 0 || *a.nVars <= 0))
    return build.incorrectCallMessage;
  if (a.exactValues) return readInto(a, build, callerArray(a.exactValues, a.valueCapacity), warning);
  if (!build.valuesInWorkArray || !keepValues)
    return readInto(a, build, callerArray(a.values, build.valuesInWorkArray ? 0 : a.valueCapacity), warning);
  std::vector<float> work = workArray(*a.nSamples, *a.nVars);
  if (work.empty()) return messages::kNoWorkArray;
  return readInto(a, build, std::span<float>(work), warning);
}

}  // namespace

int readForCaller(const EntryArguments& arguments, const EntryBuild& build) {
  std::string failure, warning;
  try {
    failure = readIntoCaller(arguments, build, warning);
  } catch (const std::exception& e) {
    failure = messages::unexpected(e.what());
  }
  // A call that succeeds leaves the message blank, or holding what the read passed over, so a
  // caller never shows a stale one.
  putCallerMessage(arguments.message, arguments.messageLength, failure.empty() ? warning : failure);
  return failure.empty() ? 1 : 0;
}

}  // namespace readerentry
