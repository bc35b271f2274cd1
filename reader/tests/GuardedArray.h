#pragma once
// An array handed to a reader entry: exactly `count` elements followed by guard elements, so a
// test sees any write past the count it passed (AddressSanitizer sees writes further out).
#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace entrytest {

template <class T>
class GuardedArray {
 public:
  static constexpr std::size_t kGuard = 16;

  GuardedArray() : GuardedArray(0, T{}, T{}) {}
  GuardedArray(int count, T fill, T guard)
      : count_(static_cast<std::size_t>(std::max(count, 0))), guard_(guard), items_(count_ + kGuard, guard) {
    std::fill_n(items_.begin(), count_, fill);
  }

  T* data() { return items_.data(); }
  std::span<const T> items() const { return std::span<const T>(items_).first(count_); }
  const T& at(std::size_t i) const {
    if (i >= count_) throw std::out_of_range("beyond the count passed");
    return items_[i];
  }
  bool guardIntact() const {
    return std::all_of(items_.begin() + static_cast<std::ptrdiff_t>(count_), items_.end(),
                       [&](const T& t) { return t == guard_; });
  }

 private:
  std::size_t count_;
  T guard_;
  std::vector<T> items_;
};

}  // namespace entrytest
