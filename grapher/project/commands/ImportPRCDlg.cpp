/*
 * Turns the project's regression coefficients into PRC scores and stores them as imported
 * variables. The constructor lists the variables that have coefficients. OnOK checks the typed
 * input, reads the print file into reports, has ReportOfThisAnalysis pick the one that agrees with
 * the SOL data, and multiplies each coefficient by TAU over that variable's standard deviation.
 * The project's collections are written only after the last check has passed, so a refusal adds no
 * variables. Refusals go through Stop, which shows the message and supplies the false that OnOK
 * returns.
 */
#include "project/commands/ImportPRCDlg.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FieldValidation.h"
#include "dialogue/ConAnswers.h"
#include "files/Outcome.h"
#include "files/RegularFile.h"
#include "project/commands/PrcReports.h"
#include "project/document/ProjectDoc.h"
#include "project/imports/ConInfo.h"
#include "project/imports/ProjectPaths.h"
#include "project/imports/RenamedImport.h"
#include "project/imports/TxtParser.h"
#include "project/numeric/FormatText.h"
#include "project/ProjectLog.h"

namespace grapher {

namespace {

constexpr const char* kInvalidLogName = "Invalid name was specified for Gradix log file!";

}  // namespace

// With tau 0 the number is left out and the text speaks of TAU alone; with 2.5 the mentions after
// the first sentence read "TAU (2.5)".
std::string PrcScoresMeaning(int scaling, double tau) {
  const std::string value = tau > 0 ? " (" + Format("%g", tau) + ")" : "";
  const std::string scores = "PRC scores are each variable's regression coefficient x TAU / its standard deviation. ";
  if (scaling < 0)
    return scores + "Times the SOL file's species scores they give TAU" + value +
           " x the fitted response: the species weights that pair with them are the SOL file's species scores / "
           "TAU" + value + ".";
  // A positive scaling divides each species' scores by its standard deviation in the data as
  // analysed (sample-weighted, before covariables are fitted).
  return scores + "This run's species scores are adjusted for species variance: times the SOL file's species scores "
                  "and the species' standard deviation they give TAU" + value + " x the fitted response: the species "
                  "weights that pair with them are the SOL file's species scores x the species' standard deviation / "
                  "TAU" + value + ".";
}

// The labels run parallel to envNumbers, not to the regression numbers, so each label is found
// through the position of its number there. With envNumbers 3, 5, 8 the regression number 5 takes
// the second label. A number without a label still gets an entry, "[5] " with nothing after it, so
// that list rows and regression rows stay in step.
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

// Worked out from the project's con data at each call, so the dialog's explanation and the log
// text written by OnOK rest on the same answer.
int ImportPRCDlg::RunScaling() const {
  const ConInfo& con = project_.GetConInfo();
  return engine::answers::scalingAnswer(con.scalingCode, con.IsLinear());
}

std::string ImportPRCDlg::ScoresMeaning() const { return PrcScoresMeaning(RunScaling()); }

bool ImportPRCDlg::Stop(const std::string& text, int helpId) {
  messages_.Show(text, UserMessages::Icon::Exclamation, helpId);
  return false;
}

// Returns nullopt on success, with report pointing into the caller's reports, which must therefore
// outlive its use. Otherwise report is left untouched and the pair holds the message and its help
// id.
std::optional<std::pair<std::string, int>> ImportPRCDlg::ReportOfThisAnalysis(const std::vector<PrcReport>& reports,
                                                                              const std::vector<int>& selected,
                                                                              const std::string& logPath,
                                                                              const PrcReport*& report) const {
  const SolInfo& sol = project_.GetSolInfo();
  std::vector<int> numbers;
  std::vector<TaggedLabel> labels;
  project_.GetSolution().GetIndexValues(sol.indexVariablePerItem[SolInfo::kBipE], numbers);
  project_.GetSolution().GetLabels(sol.envLabelsId, labels);
  // Rounding to three decimals can shift a value by 0.0005 and rounding to four by 0.00005, so two
  // prints of one eigenvalue differ by at most 0.00055, just under the limit. SOL 0.1235 agrees
  // with 0.123 in the report, 0.1236 does not. A negative SOL value is not compared, but a report
  // with fewer than four eigenvalues never matches.
  const auto sameEigenvalues = [&](const PrcReport& r) {
    if (r.eigenvalues.size() < 4) return false;
    // The report shows three decimals, the SOL file four.
    for (std::size_t k = 0; k < 4; ++k)
      if (sol.eigenvalues[k] >= 0 && std::fabs(r.eigenvalues[k] - sol.eigenvalues[k]) > 0.00056) return false;
    return true;
  };
  // Equal counts together with a hit for each SOL number leave no room for extra variables in the
  // report. Names must agree exactly, so a variable that keeps its number under another name rules
  // the report out.
  const auto sameVariables = [&](const PrcReport& r) {
    if (r.variables.size() != numbers.size()) return false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const PrcVariable* v = FindPrcVariable(r, numbers[i]);
      if (!v || i >= labels.size() || v->name != labels[i].GetText()) return false;
    }
    return true;
  };
  // Kept in file order, so front() is the earliest match. A report whose table was never found
  // also has tableError 0, but its eigenvalues are then empty and it drops out.
  std::vector<const PrcReport*> matching;
  for (const PrcReport& r : reports)
    if (r.tableError == 0 && sameEigenvalues(r) && sameVariables(r)) matching.push_back(&r);

  const std::string file = "the log file\r\n\"" + logPath + "\"\r\n";
  if (matching.empty()) {
    // With no match, a table that could not be read is the likelier cause and is told first; the
    // earliest such report in the log decides which message appears.
    for (const PrcReport& r : reports)
      if (r.tableError == 606)
        return std::pair{std::string("Error parsing information about environmental\r\nvariables in the Gradix log file!"),
                         606};
      else if (r.tableError == 608)
        return std::pair{std::string("End-of-file reached while parsing the Gradix log file!"), 608};
    // Listed with the SOL data's four decimals, leaving out the negative values that the
    // comparison skips too.
    std::string eigenvalues;
    for (float e : sol.eigenvalues)
      if (e >= 0) eigenvalues += (eigenvalues.empty() ? "" : " ") + Format("%.4f", e);
    return std::pair{"No analysis report in " + file + "is of this project's analysis: none has its eigenvalues (" +
                         eigenvalues + ") and its explanatory variables.\r\nChoose the print file or log of the run "
                                       "that wrote the project's SOL file.",
                     603};
  }
  // The same report saved twice gives the same scores; reports that scale them differently
  // cannot be told apart by the SOL file.
  const auto sameScales = [&](const PrcReport& a, const PrcReport& b) {
    // Equal texts pass without being parsed; otherwise the numbers decide, so 12.5 and 12.50 are
    // the same TAU.
    if (a.tauToken != b.tauToken && ParseLeadingReal(a.tauToken) != ParseLeadingReal(b.tauToken)) return false;
    // Only the selected variables enter the scores, so a differing deviation of another variable
    // does no harm. A selected variable missing from either report counts as a difference.
    for (int number : selected) {
      const PrcVariable* x = FindPrcVariable(a, number);
      const PrcVariable* y = FindPrcVariable(b, number);
      if (!x || !y || x->deviation != y->deviation) return false;
    }
    return true;
  };
  std::string places;
  bool differ = false;
  for (const PrcReport* r : matching) {
    places += (places.empty() ? "" : ", ") + std::to_string(r->line);
    // Comparing with the first match is enough, as reports that agree with it agree with each
    // other. The first is not compared with itself: were a selected variable missing from it, that
    // would read as a difference, while OnOK has its own message for the case.
    differ = differ || (r != matching.front() && !sameScales(*matching.front(), *r));
  }
  if (differ)
    return std::pair{"Several analysis reports in " + file + "(TAU at lines " + places +
                         ") have this project's eigenvalues and explanatory variables but differ in TAU or in the "
                         "standard deviations of the selected variables: which of them wrote the project's SOL file "
                         "cannot be told.\r\nSave the log of that run alone and choose it.",
                     603};
  report = matching.front();
  return std::nullopt;
}

// The field accepts whole numbers only, so the cast to int loses nothing.
std::optional<std::string> ImportPRCDlg::ReadCurves(const std::string& text, int& curves) const {
  const platform::NumberField field{"Principal curves to create", 1, static_cast<double>(mostCurves_), true};
  double value = 0;
  if (auto refused = platform::numberField(field, text, value)) return refused;
  curves = static_cast<int>(value);
  return std::nullopt;
}

// Resolves a typed name as OnOK does, so the place shown is the place the file is read from.
std::string ImportPRCDlg::WhereToLook(const std::string& typed) const {
  const std::string& con = project_.GetConFilePath();
  return typed.empty() ? ProjectFolderOf(con) : ResolveBesideProject(typed, con);
}

// The cheap checks of the typed input come first, then the file is read, then its content is
// judged; the first failure ends the call with one message.
bool ImportPRCDlg::OnOK(const std::vector<int>& selectedRows, const std::string& curvesText,
                         const std::string& typedPath) {
  const std::string logPath = ResolveBesideProject(typedPath, project_.GetConFilePath());
  int curves = 0;
  if (auto refused = ReadCurves(curvesText, curves)) return Stop(*refused, 0);
  if (logPath.empty()) return Stop(kInvalidLogName + std::string("\r\nNo file was named."), 600);
  if (const platform::Outcome file = platform::regularFile(logPath); !file)
    return Stop(kInvalidLogName + std::string("\r\n") + logPath + ": " + file.reason(), 600);
  // Rows outside the list are dropped without a message, so the minimum of two is tested on what
  // remains.
  std::vector<int> selected;
  for (int row : selectedRows)
    if (row >= 0 && row < static_cast<int>(entries_.size())) selected.push_back(entries_[row].itemNumber);
  if (selected.size() < 2) return Stop("Cannot construct PRC scores from less than two variables!", 601);

  std::vector<std::string> lines;
  // The callback only shows a box and does not end OnOK by itself; a file that cannot be opened
  // arrives as FileOpenError and does.
  try {
    TxtParser parser(logPath, [this](const std::string& title, const std::string& text, bool, int) {
      messages_.Show("Problem with Log File:\r\n" + title + (text.empty() ? "" : "\r\n" + text),
                     UserMessages::Icon::Exclamation, 599);
    });
    while (parser.ReadLine()) lines.push_back(parser.GetLine());
  } catch (const FileOpenError& failure) {
    return Stop(kInvalidLogName + std::string("\r\n") + logPath + ": " + failure.what(), 600);
  }
  // The report chosen below points into this vector, so it has to stay alive and unchanged until
  // the scores are made.
  const std::vector<PrcReport> reports = ReadPrcReports(lines);
  // A report begins at its TAU line, so an empty list means that no such line was found.
  if (reports.empty()) return Stop("Information about TAU value not found in the specified log file!", 603);
  // One table anywhere in the file is enough to go on; whether it belongs to this analysis is
  // decided by ReportOfThisAnalysis.
  if (std::none_of(reports.begin(), reports.end(), [](const PrcReport& r) { return r.tableFound; }))
    return Stop("Cannot find information on standard deviations\r\nof environmental variables in the log file!", 605);
  const PrcReport* report = nullptr;
  if (auto refused = ReportOfThisAnalysis(reports, selected, logPath, report)) return Stop(refused->first, refused->second);

  const std::string& token = report->tauToken;
  // A token that is not a number becomes 0 and is refused by the next test, which quotes it as
  // written.
  const double tau = ParseLeadingReal(token).value_or(0);
  // TAU is the species data's standard deviation, in their units, and only scales the scores:
  // any positive value will do.
  if (!(tau > 0) || !std::isfinite(tau)) return Stop("Invalid value of TAU in log file (" + token + ")!", 604);
  // Runs parallel to selected. The loop stops at the first variable the report lacks, and the
  // shorter length reveals this afterwards.
  std::vector<double> deviations;
  for (int number : selected) {
    const PrcVariable* variable = FindPrcVariable(*report, number);
    if (!variable) break;
    if (!(variable->deviation > 0))  // any deviation the log shows scales the scores, in any units
      return Stop("Variable [" + std::to_string(number) + "] \"" + variable->name +
                      "\" has SD = 0\r\nCannot calculate its PRC scores!",
                  607);
    deviations.push_back(variable->deviation);
  }
  if (deviations.size() < selected.size()) {
    // Counted afresh, because the loop above stopped early: with 2, 4, 7 selected and 4 missing,
    // deviations holds one value while the message says 2 out of 3.
    const auto found = std::count_if(selected.begin(), selected.end(),
                                     [&](int number) { return FindPrcVariable(*report, number) != nullptr; });
    return Stop("Specified LOG file does not contain SD value for all\r\nexpl. variables - only for " +
                    std::to_string(found) + " out of " + std::to_string(selected.size()) + "!",
                609);
  }

  // No refusal follows from here on, so the index and its scores are added together or not at all.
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
  // Curves are named from 1 but stored from 0. ReadCurves has limited the count to the axes that
  // the regression item has.
  for (int k = 1; k <= curves; ++k) {
    std::vector<float> coefficients;
    project_.GetSolution().GetFloatValues(sol.variablesPerItem[SolInfo::kRegr][k - 1], coefficients);
    // One value per selected variable, in the order of PRC.index, so each pairs with its item.
    std::vector<float> scores;
    // A coefficient of 0.3 with TAU 2 and a deviation of 0.5 gives the score 0.3 x 2 / 0.5 = 1.2.
    for (std::size_t s = 0; s < selected.size(); ++s) {
      // The selection may be a subset of the regression rows, so the row is looked up by item
      // number and not taken from s.
      const auto at = std::find(rows.begin(), rows.end(), selected[s]);
      const std::size_t row = static_cast<std::size_t>(at - rows.begin());
      // The selected numbers come from the same index as rows, so the lookup succeeds; 0 stands in
      // only when the coefficients are fewer than the rows.
      const double coefficient = row < coefficients.size() ? coefficients[row] : 0.0;
      scores.push_back(static_cast<float>(coefficient * tau / deviations[s]));
    }
    const std::string given = "PRC" + std::to_string(k);
    // Each variable is added before the next name is asked for, so UnusedName sees the names this
    // run has already taken.
    made.push_back(imported.UnusedName(given));
    if (made.back() != given) renamedText += RenamedImportLine(given, made.back());
    const int id = imported.AddFloatVariable(scores, made.back());
    project_.GetImportedPairs().Add({id, indexId});
  }
  std::string names;
  for (const std::string& name : made) names += (names.empty() ? "" : ", ") + name;
  // A changed name raises the entry from a note to kLogSkipped, and the lines telling old and new
  // names close the text.
  AddToProjectLog(project_.ProjectLog(),
                  "PRC scores made from the print file " + logPath + " (TAU = " + Format("%g", tau) + "): " + names +
                      "\r\n" + PrcScoresMeaning(RunScaling(), tau) + "\r\n" + renamedText,
                  renamedText.empty() ? kLogNote : kLogSkipped, true);
  // At least one curve was made, so front() and back() exist; a single curve is named without the
  // "to" part.
  messages_.Show("Created " + made.front() + (made.size() == 1 ? "" : " to " + made.back()) +
                     " scores were placed among Imported variables",
                 UserMessages::Icon::Information, 610);
  project_.SetModified();
  return true;
}

}  // namespace grapher
