#include "project/commands/PrcReports.h"

#include <cstddef>

#include "project/imports/TxtParser.h"

namespace grapher {
namespace {

constexpr const char* kTauLine = " Total standard deviation in species data TAU = ";
constexpr const char* kTableHeader = "    N\tname\t   (weighted) mean\t   stand. dev.\tinflation factor";
constexpr const char* kEigenvalueLine = " Eigenvalues";

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The line's fields between the delimiters; runs of delimiters make no empty field.
std::vector<std::string> Fields(const std::string& line, const char* delimiters) {
  std::vector<std::string> fields;
  for (std::size_t at = line.find_first_not_of(delimiters); at != std::string::npos;
       at = line.find_first_not_of(delimiters, at)) {
    const std::size_t end = line.find_first_of(delimiters, at);
    fields.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end;
  }
  return fields;
}

// The table of explanatory variables whose header is at `at`: two lines are passed over, then
// lines of four fields (the axes' rows); rows of five fields follow until another line. Leaves
// `at` on the line that ended the table.
void ReadTable(const std::vector<std::string>& lines, std::size_t& at, PrcReport& report) {
  report.tableFound = true;
  at += 3;
  while (at < lines.size() && Fields(lines[at], "\t\r\n").size() == 4) ++at;
  if (at >= lines.size() || Fields(lines[at], "\t\r\n").size() != 5) {
    report.tableError = 606;
    return;
  }
  for (; at < lines.size(); ++at) {
    const std::vector<std::string> fields = Fields(lines[at], "\t\r\n");
    if (fields.size() != 5) return;
    report.variables.push_back({static_cast<int>(ParseLeadingInt(fields[0]).value_or(0)), TrimSpaces(fields[1]),
                                ParseLeadingReal(fields[3]).value_or(0)});
  }
  report.tableError = 608;
}

// The four eigenvalues after the colon, whatever separates them.
std::vector<double> Eigenvalues(const std::string& line) {
  std::vector<double> values;
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos) return values;
  for (const std::string& token : Fields(line.substr(colon + 1), " \t;,|")) {
    const auto value = ParseLeadingReal(token);
    if (!value || values.size() == 4) break;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::vector<PrcReport> ReadPrcReports(const std::vector<std::string>& lines) {
  std::vector<PrcReport> reports;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    if (StartsWith(line, kTauLine)) {
      PrcReport report;
      report.line = static_cast<int>(at) + 1;
      const std::vector<std::string> tokens = Fields(line.substr(line.find('=') + 1), " \t\r\n");
      report.tauToken = tokens.empty() ? std::string() : tokens.front();
      reports.push_back(report);
    } else if (reports.empty()) {
      continue;
    } else if (PrcReport& current = reports.back(); StartsWith(line, kTableHeader) && !current.tableFound) {
      ReadTable(lines, at, current);
      --at;  // the line that ended the table is read as any other
    } else if (StartsWith(line, kEigenvalueLine) && current.tableFound && current.eigenvalues.empty()) {
      current.eigenvalues = Eigenvalues(line);
    }
  }
  return reports;
}

const PrcVariable* FindPrcVariable(const PrcReport& report, int number) {
  for (const PrcVariable& v : report.variables)
    if (v.number == number) return &v;
  return nullptr;
}

}  // namespace grapher
