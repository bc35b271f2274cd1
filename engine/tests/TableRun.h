#pragma once
// The console program run on tables written by a test, in a fresh folder, and the rows of the
// sections of the tabbed SOL file it wrote.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/EngineRunFolder.h"
#include "tests/ProcessRun.h"
#include "testing/TempFolder.h"
#include "tests/TypedRun.h"

namespace tablerun {

using Rows = std::vector<std::vector<double>>;

// A free-format data file of the table (rows: samples).
inline std::string freeFile(const Rows& rows) {
  std::ostringstream text;
  text.precision(17);
  text << "table\nFREE\n" << rows[0].size() << " " << rows.size() << "\n";
  for (const auto& row : rows) {
    for (double v : row) text << v << " ";
    text << "\n";
  }
  return text.str();
}

// The analysis of the tables: the species, and the environmental variables and covariables
// when there are any; `extra`: the answers typed after the analysis number.
inline EngineRun analyseTables(const Rows& species, const Rows& env, const std::string& analysis, const Rows& cov = {},
                               const std::string& extra = "") {
  const std::filesystem::path folder = testfolder::fresh();
  testfolder::write(folder / "species.dta", freeFile(species));
  if (!env.empty()) testfolder::write(folder / "env.dta", freeFile(env));
  if (!cov.empty()) testfolder::write(folder / "cov.dta", freeFile(cov));
  const std::string typed = std::string("0\n\n0\nspecies.dta\n") + (cov.empty() ? "\n" : "cov.dta\n") +
                            (env.empty() ? "\n" : "env.dta\n") + "run.out\nrun.sol\n" + analysis + "\n" + extra;
  return EngineRun{testprocess::run(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}), folder};
}

// The numbers of each row of the first section `tag` of a tabbed SOL file: its scores, then
// its extra values; the rows in the file's order.
inline Rows solSection(const std::string& sol, const std::string& tag) {
  Rows rows;
  for (const std::vector<std::string>& fields : typedrun::solRows(sol, tag)) {
    std::vector<double> values;
    for (std::size_t k = 2; k < fields.size(); ++k)
      if (!fields[k].empty()) values.push_back(std::stod(fields[k]));
    rows.push_back(values);
  }
  return rows;
}

}  // namespace tablerun
