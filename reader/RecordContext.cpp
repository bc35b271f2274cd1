/*
 * Stands between the form readers and the sink: begin checks the number of variables and opens the
 * sink, then store passes on each sample's row. On the way it records which samples are held, the
 * highest number among them and the values that single precision would alter, which the text
 * methods report afterwards. An empty string means success or nothing to report.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "FormReaders.h"
#include "format/ListedItems.h"
#include "ReadWarnings.h"
#include "ReaderMessages.h"

namespace datafile {

std::string RecordContext::begin(DataForm form, int nVariables) {
  if (nVariables > limits.maxVariables) return messages::kTooManyVariables;
  info_.form = form;
  info_.nVariables = nVariables;
  return sink_.begin(form, nVariables);
}

std::string RecordContext::store(int sampleNumber, std::span<const double> values) {
  // A sample above the limit is skipped, not refused: reading goes on, and only the largest such
  // number is kept for unstoredSamples.
  if (sampleNumber > limits.maxStoredSample) {
    largestUnstored_ = std::max(largestUnstored_, sampleNumber);
    return {};
  }
  if (sink_.singlePrecision()) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      const double v = values[k];
      const auto variable = static_cast<long long>(k) + 1;
      // An overflowing value refuses the sample before it is marked as held or reaches the sink.
      if (std::fabs(v) > FLT_MAX) return messages::beyondSinglePrecision(v, variable, sampleNumber);
      // Zero is exact and needs no note. A tiny value such as 1e-50 is listed here only, not among
      // the changed values too.
      if (v != 0 && std::fabs(v) < FLT_MIN) small_.push_back(messages::valueOf(v, variable, sampleNumber));
      else if (const std::string kept = messages::singleIfChanged(v); !kept.empty())
        changed_.push_back(messages::writtenValueOf(v, variable, sampleNumber) + " to " + kept);
    }
  }
  if (sampleNumber > info_.highestSample) info_.highestSample = sampleNumber;
  // Sample n sits at index n - 1, so numbers must start at 1. Storing 5 straight after 3 leaves
  // index 3 at zero: sample 4 is not held.
  if (static_cast<std::size_t>(sampleNumber) > held_.size()) held_.resize(static_cast<std::size_t>(sampleNumber));
  held_[static_cast<std::size_t>(sampleNumber) - 1] = 1;
  return sink_.row(sampleNumber, values);
}

std::string RecordContext::changedValues() const {
  if (changed_.empty()) return {};
  return "Values with more digits than single precision keeps (about 7) are changed: " +
         fmtio::listed(changed_, kListedItems);
}

std::string RecordContext::smallValues() const {
  if (small_.empty()) return {};
  return "Values nearer 0 than " + messages::shown(FLT_MIN) +
         ", the smallest that single precision keeps whole, lose digits or read as 0: " +
         fmtio::listed(small_, kListedItems);
}

std::string RecordContext::unstoredSamples() const {
  if (largestUnstored_ == 0) return {};
  return messages::sampleAboveLimit(largestUnstored_, limits.maxStoredSample);
}

void RecordContext::setSampleLabel(int sampleNumber, const Label& label) {
  if (sampleNumber > limits.maxStoredSample) return;
  if (static_cast<std::size_t>(sampleNumber) > info_.sampleLabels.size())
    info_.sampleLabels.resize(static_cast<std::size_t>(sampleNumber));
  info_.sampleLabels[static_cast<std::size_t>(sampleNumber) - 1] = label;
}

}  // namespace datafile
