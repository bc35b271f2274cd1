#pragma once
// Tables for the ordination tests: the bundled example data and reproducible random tables,
// as rows of samples.
#include <cmath>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "tests/RandomTable.h"

namespace engine {

using TableRows = std::vector<std::vector<double>>;

inline TableRows exampleRows(const char* name) {
  const datafile::DataTable t = datafile::readDataTable(std::string(GRADIX_EXAMPLES_DIR) + "/" + name);
  TableRows rows(t.sampleNumbers.size(), std::vector<double>(static_cast<std::size_t>(t.info.nVariables)));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) rows[i][j] = t.value(i, j);
  return rows;
}

// Counts (about a fifth zero) or positive reals.
inline TableRows randomRows(std::uint64_t seed, std::size_t n, std::size_t m, bool counts) {
  TestRandom random(seed);
  TableRows rows(n, std::vector<double>(m));
  for (auto& row : rows)
    for (double& v : row) {
      const double u = random.next();
      v = counts ? (u > -0.6 ? std::floor(5.0 * (u + 1.0)) : 0.0) : 3.0 * (u + 1.0);
    }
  return rows;
}

}  // namespace engine
