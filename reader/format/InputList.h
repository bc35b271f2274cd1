#pragma once
// The items a read fills, in order: runs of integers, reals or fixed-length texts
// (a label half is a text of 4 characters), given by address and count.
#include <cstddef>
#include <vector>

namespace fmtio {

enum class ReadStatus {
  Ok,
  EndOfFile,  // the input ended before the items were filled
  Error,      // a field did not hold a number of its kind, or the format cannot be used
};

class InputList {
 public:
  enum class Kind { Integer, Real, Double, Text };

  InputList& integers(int* target, std::size_t count = 1) { return add(Kind::Integer, target, count, 0); }
  InputList& reals(float* target, std::size_t count = 1) { return add(Kind::Real, target, count, 0); }
  InputList& doubles(double* target, std::size_t count = 1) { return add(Kind::Double, target, count, 0); }
  // count texts of `length` characters each, stored one after the other, blank-padded.
  InputList& texts(char* target, std::size_t count, std::size_t length) {
    return add(Kind::Text, target, count, length);
  }

  std::size_t size() const { return total_; }
  Kind kindAt(std::size_t index) const { return run(index).kind; }
  std::size_t textLengthAt(std::size_t index) const { return run(index).length; }

  void setInteger(std::size_t index, long long value) const;
  void setReal(std::size_t index, double value) const;
  // Stores text, blank-padded or cut to the item's length.
  void setText(std::size_t index, const char* text, std::size_t length) const;

 private:
  struct Run {
    Kind kind;
    void* data;
    std::size_t count;
    std::size_t length;
    std::size_t first;  // index of the run's first item in the whole list
  };
  InputList& add(Kind kind, void* data, std::size_t count, std::size_t length);
  const Run& run(std::size_t index) const;
  std::size_t offsetIn(const Run& r, std::size_t index) const { return index - r.first; }

  std::vector<Run> runs_;
  std::size_t total_ = 0;
  mutable std::size_t lastRun_ = 0;  // items are visited in order; remember where we were
};

}  // namespace fmtio
