#pragma once
// The console program run on the example data with typed answers, in a fresh folder, and
// the tables of the SOL file it wrote, for the tests of whole runs.
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ProcessRun.h"
#include "testing/TempFolder.h"

namespace typedrun {

namespace fs = std::filesystem;

struct Run {
  testprocess::Outcome outcome;
  fs::path folder;
  bool noTerminal = false;  // run at a terminal where the system has no pseudo-terminals: not run
  std::string file(const std::string& name) const { return testfolder::read(folder / name); }
};

// A fresh folder holding the example data files.
inline fs::path exampleFolder() {
  const fs::path folder = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  return folder;
}

// The answers from a script on standard input.
inline Run run(const std::string& typed, const std::vector<std::string>& arguments = {},
               const fs::path& folder = exampleFolder()) {
  return Run{testprocess::run(GRADIX_PROGRAM, arguments, typed, folder.string(), {"GRADIXINI="}), folder};
}

// The answers typed by the user at a terminal.
inline Run runAtTerminal(const std::string& typed, const fs::path& folder = exampleFolder()) {
  bool available = false;
  Run r{testprocess::runAtTerminal(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}, &available), folder};
  r.noTerminal = !available;
  return r;
}

// The opening answers up to the analysis number: screen, long dialogue, no new sizes, the
// three data files (a blank name for none), the print file run.out and the SOL file run.sol.
inline std::string opening(bool covariables, bool environment) {
  return std::string("0\n\n0\nvalley_species.dta\n") + (covariables ? "valley_cov.dta\n" : "\n") +
         (environment ? "valley_env.dta\n" : "\n") + "run.out\nrun.sol\n";
}

// A CON-file line that answers a file question with `name`.
inline std::string conName(const std::string& name, const std::string& comment) {
  std::string field = name, note = comment;
  field.resize(255, ' ');
  note.resize(40, ' ');
  return " " + field + " = " + note + "\n";
}

// The CON file of a typed run without the stop it ends with, for more answers to follow.
inline std::string beforeStop(std::string con) {
  const std::string stop = "  0 = stop, more analyses, other env. data?\n";
  if (con.ends_with(stop)) con.resize(con.size() - stop.size());
  return con;
}

// The CON file that the typed run in `folder` recorded, replayed in the same folder, with
// `more` lines, when given, in place of the stop it ends with; the print and SOL files are
// written anew.
inline Run replay(const fs::path& folder, const std::string& more) {
  const std::string con = testfolder::read(folder / "GRADIX.CON");
  testfolder::write(folder / "replay.con", more.empty() ? con : beforeStop(con) + more);
  return run("", {"replay.con"}, folder);
}

// The rows (number, label and the four scores, as printed) of every occurrence of a SOL
// section, in the order of the passes that wrote it.
inline std::vector<std::vector<std::string>> sections(const std::string& sol, const std::string& name) {
  std::vector<std::vector<std::string>> found;
  const std::regex row(R"(^\s+\d+\t[^\t]*(\t[^\t]*){4})");
  for (std::size_t at = sol.find(" " + name + ": "); at != std::string::npos; at = sol.find(" " + name + ": ", at + 1)) {
    const std::size_t end = sol.find("\n\n\n", at);
    std::istringstream in(sol.substr(at, end == std::string::npos ? std::string::npos : end - at));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, row)) rows.push_back(m.str());
    }
    found.push_back(rows);
  }
  return found;
}

// The fields of a line of a tabbed SOL or print file, without their padding blanks.
inline std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) {
    const auto first = field.find_first_not_of(' ');
    fields.push_back(first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(' ') - first + 1));
  }
  return fields;
}

// The rows of a SOL section's occurrence (0 the first), each as its fields: item number,
// label, the four scores and any extra values as printed; an ORIGIN row is left out.
inline std::vector<std::vector<std::string>> solRows(const std::string& sol, const std::string& tag,
                                                     std::size_t occurrence = 0) {
  std::string title = " " + tag;
  title.resize(5, ' ');
  title += ": ";
  std::size_t at = sol.find(title);
  for (std::size_t k = 0; k < occurrence && at != std::string::npos; ++k) at = sol.find(title, at + 1);
  std::vector<std::vector<std::string>> rows;
  if (at == std::string::npos) return rows;
  std::istringstream in(sol.substr(at));
  std::string line;
  for (int heading = 0; heading < 6 && std::getline(in, line); ++heading) {
  }
  while (std::getline(in, line)) {
    std::vector<std::string> fields = tabFields(line);
    if (fields.size() < 6 || fields[0].empty() || fields[1] == "ORIGIN") break;
    rows.push_back(fields);
  }
  return rows;
}

}  // namespace typedrun
