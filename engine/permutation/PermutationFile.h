#pragma once
// A file of permutations that the user prepared: one record per permutation, the n sample
// numbers (1..n, in the engine's order of active samples) whose species data are paired
// with the explanatory values of samples 1..n, read as list-directed integers (blanks,
// commas and line ends separate; r*v repeats; a slash ends the record early). What makes a
// record serve is decided here alone: the engine's tests and the front-end's check of a
// project's file read by these rules.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "format/InputStream.h"

namespace engine {

enum class RecordRead {
  Permutation,     // the record is a permutation of 1..n
  ReadError,       // a value that is not a whole number
  NotPermutation,  // values out of range, repeated or missing, or the file ended within the record
  End,             // the file ended before the record began
  Unreadable,      // the system failed to read the file
};

class PermutationFile {
 public:
  bool open(const std::string& name);
  void close();
  bool isOpen() const { return in_.is_open(); }
  const std::string& name() const { return name_; }

  // Reads the next record into pi (0-based sample indices); pi is left as it was unless
  // the record is a permutation.
  RecordRead next(std::span<int> pi);
  // Where and why the last record did not serve: "perms.per, line 21: x is not a whole
  // number"; for an unreadable file, its name and the system's reason.
  const std::string& fault() const { return fault_; }

 private:
  bool nextLine(std::string& line);
  RecordRead faulty(RecordRead read, const std::string& why);

  fmtio::InputStream in_;
  std::string name_;
  std::string fault_;
  std::size_t line_ = 0;         // lines read so far
  std::size_t recordLine_ = 0;   // where the record being read began
  std::vector<long long> values_;
};

}  // namespace engine
