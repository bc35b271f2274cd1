/*
 * Receives a file's rows one at a time and packs them end to end in the value store, each followed
 * by its interaction products. begin has to run before the first row, because it fixes the width
 * by which row advances through the store. A non-empty string from either method is the reason for
 * refusing.
 */
#include "entries/EntryRowSink.h"

#include <algorithm>

#include "entries/EntryMessages.h"

namespace readerentry {
namespace {

// Variables of a file plus its interaction variables, as the suite's dimensions allow.
constexpr int kMaxVariablesWithInteractions = 5000;

}  // namespace

template <class Value>
EntryRowSink<Value>::EntryRowSink(const InteractionTerms& interactions, std::span<Value> valueStore, bool keepValues,
                           std::span<int> present, bool markPresent)
    : interactions_(interactions),
      valueStore_(valueStore),
      keepValues_(keepValues),
      present_(present),
      markPresent_(markPresent) {}

template <class Value>
std::string EntryRowSink<Value>::begin(datafile::DataForm, int nVariables) {
  if (markPresent_) std::ranges::fill(present_, 0);
  // The sum is taken in long long so that a huge interaction count cannot overflow int. 4990
  // variables with 11 interactions make 5001 and are refused; a negative count passes here and is
  // caught by check.
  if (static_cast<long long>(nVariables) + interactions_.count() > kMaxVariablesWithInteractions)
    return messages::kTooManyWithInteractions;
  if (std::string error = interactions_.check(nVariables); !error.empty()) return error;
  nVariables_ = nVariables;
  width_ = nVariables + interactions_.count();
  return {};
}

template <class Value>
std::string EntryRowSink<Value>::row(int sampleNumber, std::span<const double> values) {
  if (keepValues_) {
    const std::size_t width = static_cast<std::size_t>(width_);
    // stored_ never exceeds the store's size, so the subtraction cannot wrap. With room for 10
    // values and a width of 4, the third row finds 2 left and is refused.
    if (valueStore_.size() - stored_ < width) return messages::kDataSpace;
    const std::span<Value> stored = valueStore_.subspan(stored_, width);
    std::ranges::transform(values, stored.begin(), [](double v) { return static_cast<Value>(v); });
    // The products are formed from the values already converted to Value, so in the float build
    // they multiply rounded factors.
    interactions_.fill(stored, nVariables_);
    stored_ += width;
  }
  if (markPresent_) {
    if (static_cast<std::size_t>(sampleNumber) > present_.size()) return messages::kSampleArrayRoom;
    present_[static_cast<std::size_t>(sampleNumber) - 1] = 1;
  }
  // Reached only by accepted rows, so when values are kept, entry r names the sample of stored row
  // r.
  rowSamples_.push_back(sampleNumber);
  return {};
}

template class EntryRowSink<float>;
template class EntryRowSink<double>;

}  // namespace readerentry
