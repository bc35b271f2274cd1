#include "project/commands/ImportPRCDlg.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FieldValidation.h"
#include "files/Outcome.h"
#include "files/RegularFile.h"
#include "project/document/ProjectDoc.h"
#include "project/imports/ProjectPaths.h"
#include "project/imports/RenamedImport.h"
#include "project/imports/TxtParser.h"
#include "project/numeric/FormatText.h"
#include "project/ProjectLog.h"

namespace grapher {

namespace {

constexpr const char* kInvalidLogName = "Invalid name was specified for Gradix log file!";

}  // namespace

ImportPRCDlg::ImportPRCDlg(ProjectDoc& project, UserMessages& messages) : project_(project), messages_(messages) {
  const SolInfo& sol = project.GetSolInfo();
  mostCurves_ = sol.axesPerItem[SolInfo::kRegr];
  std::vector<int> numbers;
  std::vector<int> envNumbers;
  std::vector<TaggedLabel> labels;
  project.GetSolution().GetIndexValues(sol.indexVariablePerItem[SolInfo::kRegr], numbers);
  project.GetSolution().GetIndexValues(sol.indexVariablePerItem[SolInfo::kBipE], envNumbers);
  project.GetSolution().GetLabels(sol.envLabelsId, labels);
  for (int number : numbers) {
    const auto at = std::find(envNumbers.begin(), envNumbers.end(), number);
    const std::size_t position = static_cast<std::size_t>(at - envNumbers.begin());
    const std::string label = at != envNumbers.end() && position < labels.size() ? labels[position].GetText() : "";
    entries_.push_back({"[" + std::to_string(number) + "] " + label, number});
  }
}

bool ImportPRCDlg::Stop(const std::string& text, int helpId) {
  messages_.Show(text, UserMessages::Icon::Exclamation, helpId);
  return false;
}

std::optional<std::string> ImportPRCDlg::ReadCurves(const std::string& text, int& curves) const {
  const platform::NumberField field{"Principal curves to create", 1, static_cast<double>(mostCurves_), true};
  double value = 0;
  if (auto refused = platform::numberField(field, text, value)) return refused;
  curves = static_cast<int>(value);
  return std::nullopt;
}

std::string ImportPRCDlg::WhereToLook(const std::string& typed) const {
  const std::string& con = project_.GetConFilePath();
  return typed.empty() ? ProjectFolderOf(con) : ResolveBesideProject(typed, con);
}

bool ImportPRCDlg::OnOK(const std::vector<int>& selectedRows, const std::string& curvesText,
                         const std::string& typedPath) {
  const std::string logPath = ResolveBesideProject(typedPath, project_.GetConFilePath());
  int curves = 0;
  if (auto refused = ReadCurves(curvesText, curves)) return Stop(*refused, 0);
  if (logPath.empty()) return Stop(kInvalidLogName + std::string("\r\nNo file was named."), 600);
  if (const platform::Outcome file = platform::regularFile(logPath); !file)
    return Stop(kInvalidLogName + std::string("\r\n") + logPath + ": " + file.reason(), 600);
  std::vector<int> selected;
  for (int row : selectedRows)
    if (row >= 0 && row < static_cast<int>(entries_.size())) selected.push_back(entries_[row].itemNumber);
  if (selected.size() < 2) return Stop("Cannot construct PRC scores from less than two variables!", 601);
  std::vector<bool> found(selected.size(), false);
  std::vector<double> deviations(selected.size(), -1.0);

  double tau = 0;
  try {
    TxtParser parser(logPath, [this](const std::string& title, const std::string& text, bool, int) {
      messages_.Show("Problem with Log File:\r\n" + title + (text.empty() ? "" : "\r\n" + text),
                     UserMessages::Icon::Exclamation, 599);
    });
    if (!parser.FindLine(" Total standard deviation in species data TAU = ", true))
      return Stop("Information about TAU value not found in the specified log file!", 603);
    parser.SetDelimiters("=");
    parser.FirstToken(false);
    parser.SetDelimiters(" \t\r\n");
    const std::string token = parser.NextToken().value_or("");
    tau = ParseLeadingReal(token).value_or(0);
    // TAU is the species data's standard deviation, in their units, and only scales the scores:
    // any positive value will do.
    if (!(tau > 0) || !std::isfinite(tau)) return Stop("Invalid value of TAU in log file (" + token + ")!", 604);
    if (!parser.FindLine("    N\tname\t   (weighted) mean\t   stand. dev.\tinflation factor", true))
      return Stop("Cannot find information on standard deviations\r\nof environmental variables in the log file!", 605);
    const char* const kTableError = "Error parsing information about environmental\r\nvariables in the Gradix log file!";
    if (!parser.SkipLines(1)) return Stop(kTableError, 606);
    parser.SetDelimiters("\t\r\n");
    std::vector<std::string> fields;
    for (;;) {
      if (!parser.ReadLine()) return Stop(kTableError, 606);
      if (parser.Tokenize(fields) != 4) break;
    }
    if (fields.size() != 5) return Stop(kTableError, 606);
    for (;;) {
      const int number = static_cast<int>(ParseLeadingInt(fields[0]).value_or(0));
      const double deviation = ParseLeadingReal(fields[3]).value_or(0);
      const auto at = std::find(selected.begin(), selected.end(), number);
      if (at != selected.end()) {
        if (!(deviation > 0))  // any deviation the log shows scales the scores, in any units
          return Stop("Variable [" + std::to_string(number) + "] \"" + TrimSpaces(fields[1]) +
                          "\" has SD = 0\r\nCannot calculate its PRC scores!",
                      607);
        const std::size_t k = static_cast<std::size_t>(at - selected.begin());
        found[k] = true;
        deviations[k] = deviation;
      }
      if (!parser.ReadLine()) return Stop("End-of-file reached while parsing the Gradix log file!", 608);
      if (parser.Tokenize(fields) != 5) break;
    }
  } catch (const FileOpenError& failure) {
    return Stop(kInvalidLogName + std::string("\r\n") + logPath + ": " + failure.what(), 600);
  }
  const int foundCount = static_cast<int>(std::count(found.begin(), found.end(), true));
  if (foundCount < static_cast<int>(selected.size()))
    return Stop("Specified LOG file does not contain SD value for all\r\nexpl. variables - only for " +
                    std::to_string(foundCount) + " out of " + std::to_string(selected.size()) + "!",
                609);

  const SolInfo& sol = project_.GetSolInfo();
  std::vector<int> rows;
  project_.GetSolution().GetIndexValues(sol.indexVariablePerItem[SolInfo::kRegr], rows);
  CVarCollection& imported = project_.GetImportedCollection();
  imported.SetType(CVarCollection::kImported + (2 << 16));
  // A second run of the dialog adds its own curves beside the earlier ones, each under a name of
  // its own.
  const int indexId = imported.AddIndexVariable(selected, imported.UnusedName("PRC.index"));
  std::vector<std::string> made;
  std::string renamedText;
  for (int k = 1; k <= curves; ++k) {
    std::vector<float> coefficients;
    project_.GetSolution().GetFloatValues(sol.variablesPerItem[SolInfo::kRegr][k - 1], coefficients);
    // One value per selected variable, in the order of PRC.index, so each pairs with its item.
    std::vector<float> scores;
    for (std::size_t s = 0; s < selected.size(); ++s) {
      const auto at = std::find(rows.begin(), rows.end(), selected[s]);
      const std::size_t row = static_cast<std::size_t>(at - rows.begin());
      const double coefficient = row < coefficients.size() ? coefficients[row] : 0.0;
      scores.push_back(static_cast<float>(coefficient * tau / deviations[s]));
    }
    const std::string given = "PRC" + std::to_string(k);
    made.push_back(imported.UnusedName(given));
    if (made.back() != given) renamedText += RenamedImportLine(given, made.back());
    const int id = imported.AddFloatVariable(scores, made.back());
    project_.GetImportedPairs().Add({id, indexId});
  }
  std::string names;
  for (const std::string& name : made) names += (names.empty() ? "" : ", ") + name;
  AddToProjectLog(project_.ProjectLog(),
                  "PRC scores made from the print file " + logPath + " (TAU = " + Format("%g", tau) + "): " + names +
                      "\r\n" + renamedText,
                  renamedText.empty() ? kLogNote : kLogSkipped, true);
  messages_.Show("Created " + made.front() + (made.size() == 1 ? "" : " to " + made.back()) +
                     " scores were placed among Imported variables",
                 UserMessages::Icon::Information, 610);
  project_.SetModified();
  return true;
}

}  // namespace grapher
