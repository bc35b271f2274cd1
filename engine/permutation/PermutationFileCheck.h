#pragma once
// Whether a file of permutations can serve a test, before the test reads it: the programs that
// read CON files refuse a file the run would stop on, at the line that names it.
#include <string>

namespace engine {

// Why the first `records` records of the permutation file at `path`, each to be a permutation
// of the `samples` active samples, cannot serve, read as the run reads them (PermutationFile.h):
// the file does not open or read, holds no record, or a record cannot be read or is no
// permutation; empty when they serve. Records that run out after whole ones are the run's to
// tell.
std::string unfitPermutationRecords(const std::string& path, int samples, int records);

}  // namespace engine
