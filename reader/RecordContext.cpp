#include <algorithm>

#include "FormReaders.h"
#include "ReaderMessages.h"

namespace datafile {

std::string RecordContext::begin(DataForm form, int nVariables) {
  if (nVariables > limits.maxVariables) return messages::kTooManyVariables;
  info_.form = form;
  info_.nVariables = nVariables;
  return sink_.begin(form, nVariables);
}

std::string RecordContext::store(int sampleNumber, std::span<const float> values) {
  if (sampleNumber > limits.maxStoredSample) {
    largestUnstored_ = std::max(largestUnstored_, sampleNumber);
    return {};
  }
  if (sampleNumber > info_.highestSample) info_.highestSample = sampleNumber;
  return sink_.row(sampleNumber, values);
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
