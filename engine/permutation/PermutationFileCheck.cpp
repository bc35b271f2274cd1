#include "permutation/PermutationFileCheck.h"

#include <string>

#include "permutation/FilePermutations.h"
#include "permutation/PermutationFile.h"

namespace engine {

std::string unfitPermutationRecords(const std::string& path, int samples, int records) {
  PermutationFile file;
  if (!file.open(path)) return "Cannot open the file with permutations: " + file.fault();
  const FilePermutations read = readTestPermutations(file, samples, records);
  // Records that run out after whole ones are the run's to tell, with the count it asked for.
  if (read.ranOut && read.count() > 0) return {};
  return read.fault;
}

}  // namespace engine
