/*
 * Splits each label into its two halves and copies them to the same offset in two separate caller
 * arrays. The constructor wraps the raw pointers in spans sized by the capacity; putAll tests the
 * room for the whole list once, then passes the labels one by one to put.
 */
#include "entries/CallerLabels.h"

#include <algorithm>
#include <stdexcept>

#include "entries/CallerArray.h"

namespace readerentry {

constexpr std::size_t kHalf = 4;

CallerLabels::CallerLabels(char* firstHalves, char* secondHalves, int capacity)
    : capacity_(std::max(capacity, 0)),
      firstHalves_(callerArray(firstHalves, capacity, kHalf)),
      secondHalves_(callerArray(secondHalves, capacity, kHalf)) {}

void CallerLabels::put(int number, const datafile::Label& label) {
  if (number < 1 || number > capacity_) throw std::out_of_range("label number beyond the label arrays");
  // Numbers count from 1: label 3 starts at (3 - 1) * 4 = 8 in both arrays.
  const std::size_t at = static_cast<std::size_t>(number - 1) * kHalf;
  std::ranges::copy(label.half(0), firstHalves_.subspan(at, kHalf).begin());
  std::ranges::copy(label.half(1), secondHalves_.subspan(at, kHalf).begin());
}

bool CallerLabels::putAll(std::span<const datafile::Label> labels) {
  if (labels.size() > static_cast<std::size_t>(capacity_)) return false;
  for (std::size_t i = 0; i < labels.size(); ++i) put(static_cast<int>(i) + 1, labels[i]);
  return true;
}

}  // namespace readerentry
