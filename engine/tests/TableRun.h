#pragma once
// The console program run on tables written by a test, in a fresh folder, and the rows of the
// sections of the tabbed SOL file it wrote.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "EngineRun.h"
#include "ProcessRun.h"
#include "TempFolder.h"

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
  const std::size_t at = sol.find(" " + tag + ": ");
  if (at == std::string::npos) return rows;
  const std::size_t end = sol.find("\n\n\n", at);
  std::istringstream in(sol.substr(at, end == std::string::npos ? std::string::npos : end - at));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    // A row: its number, its label, then the values.
    const std::size_t digit = fields.empty() ? std::string::npos : fields[0].find_first_not_of(' ');
    if (fields.size() < 6 || digit == std::string::npos || fields[0].find_first_not_of("0123456789", digit) != std::string::npos)
      continue;
    std::vector<double> values;
    for (std::size_t k = 2; k < fields.size(); ++k)
      if (fields[k].find_first_not_of(' ') != std::string::npos) values.push_back(std::stod(fields[k]));
    rows.push_back(values);
  }
  return rows;
}

}  // namespace tablerun
