#pragma once
// What a read that succeeds passed over, in words for the user: every reader of data files
// (the reader and the engine) tells it alike.
#include <cstddef>
#include <string>
#include <vector>

namespace datafile {

// The items a warning names before it counts the rest ("a, b, c, d, e and 2 more").
inline constexpr std::size_t kListedItems = 5;

// Values written on a free-format line after the last value of a sample: each sample begins
// on a new line, so the rest of the line is not read (a sample number written at the start
// of each line shifts every value and drops the last).
class ValuesPastSamples {
 public:
  // The line where a sample's values ended and how many values followed there.
  void note(std::size_t line, std::size_t values);
  // Empty when no line held more.
  std::string warning(int valuesPerSample) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace datafile
