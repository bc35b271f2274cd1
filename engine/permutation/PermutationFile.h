#pragma once
// A file of permutations that the user prepared: one record per permutation, the n sample
// numbers (1..n, in the engine's order of active samples) whose species data are paired
// with the explanatory values of samples 1..n, read as list-directed integers (blanks,
// commas and line ends separate; r*v repeats; a slash ends the record early).
#include <span>
#include <string>
#include <vector>

#include "format/InputStream.h"

namespace engine {

enum class RecordRead {
  Permutation,     // the record is a permutation of 1..n
  ReadError,       // a value that is not an integer
  NotPermutation,  // values out of range or repeated, or the file ended within the record
  Unreadable,      // the system failed to read the file (see failure())
};

class PermutationFile {
 public:
  bool open(const std::string& name);
  void close();
  bool isOpen() const { return in_.is_open(); }

  // Reads the next record into pi (0-based sample indices); pi is left as it was unless
  // the record is a permutation.
  RecordRead next(std::span<int> pi);
  // The file's name and the system's reason why reading it failed.
  std::string failure() const { return name_ + ": " + in_.error(); }

 private:
  bool nextLine(std::string& line);

  fmtio::InputStream in_;
  std::string name_;
  std::vector<long long> values_;
};

}  // namespace engine
