#pragma once
// The records that one permutation test takes from a permutation file, read and checked
// before the test runs, so that a file that cannot serve the whole test stops it before any
// result, and a test of records that permute nothing, or repeat, is told as a generated
// design's would be. The front-end checks a project's file by the same function.
#include <string>
#include <vector>

#include "permutation/PermutationFile.h"

namespace engine {

struct FilePermutations {
  int samples = 0;          // n, the values of a record
  std::vector<int> pis;     // the records read, n 0-based sample indices each, in the file's order
  long long distinct = 0;   // different records among them
  bool permutesNothing = false;  // every record leaves each sample in its place
  // Why the file cannot serve the test (0 and empty when it can): 110 for a value that is no
  // whole number or a file the system cannot read, 109 for a record that is no permutation
  // or a file that ends before the test's count. The words name the file, its line and why.
  int status = 0;
  std::string fault;
  bool ranOut = false;  // the file ended between records, before the test's count

  int count() const { return samples > 0 ? static_cast<int>(pis.size()) / samples : 0; }
};

// Reads the next `count` records of `samples` values from the open file.
FilePermutations readTestPermutations(PermutationFile& file, int samples, int count);

}  // namespace engine
