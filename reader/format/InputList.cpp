/*
 * Turns an item's index into a place in the caller's memory, by its run and its offset there, and
 * stores the converted value. The list holds addresses only, so the targets must outlive it.
 */
#include "format/InputList.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace fmtio {

InputList& InputList::add(Kind kind, void* data, std::size_t count, std::size_t length) {
  if (count == 0) return *this;
  runs_.push_back(Run{kind, data, count, length, total_});
  total_ += count;
  return *this;
}

const InputList::Run& InputList::run(std::size_t index) const {
  if (index >= total_) throw std::out_of_range("input item index");
  // The search goes on from the last run and starts over for an earlier index. With runs of 3 and
  // 2 items, index 4 is offset 1 in the second.
  if (lastRun_ >= runs_.size() || index < runs_[lastRun_].first) lastRun_ = 0;
  while (index >= runs_[lastRun_].first + runs_[lastRun_].count) ++lastRun_;
  return runs_[lastRun_];
}

void InputList::setInteger(std::size_t index, long long value) const {
  const Run& r = run(index);
  static_cast<int*>(r.data)[offsetIn(r, index)] = static_cast<int>(value);
}

void InputList::setReal(std::size_t index, double value) const {
  const Run& r = run(index);
  if (r.kind == Kind::Real)
    static_cast<float*>(r.data)[offsetIn(r, index)] = static_cast<float>(value);
  else
    static_cast<double*>(r.data)[offsetIn(r, index)] = value;
}

void InputList::setText(std::size_t index, const char* text, std::size_t length) const {
  const Run& r = run(index);
  char* out = static_cast<char*>(r.data) + offsetIn(r, index) * r.length;
  std::size_t n = std::min(length, r.length);
  std::memcpy(out, text, n);
  // No null is added: "AB" in an item of 4 becomes AB and two blanks.
  std::memset(out + n, ' ', r.length - n);
}

}  // namespace fmtio
