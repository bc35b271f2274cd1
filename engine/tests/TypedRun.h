#pragma once
// The console program run on the example data with typed answers, in a fresh folder, and
// the tables of the SOL file it wrote, for the tests of whole runs.
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempFolder.h"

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

}  // namespace typedrun
