#pragma once
// The data of "Create PRC Scores" (dialog 236): principal-response-curve scores from the
// regression coefficients of chosen variables, scaled by the species data's total standard
// deviation (TAU) over each variable's standard deviation, both read from the engine's print
// file of the analysis.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/UserMessages.h"

namespace grapher {

class ProjectDoc;
struct PrcReport;

// What the scores are: under principal response curves a species' weight times a curve's score
// is its fitted response. Under the run's scaling answer (a negative one gives species scores in the
// units of the data, a positive one divides them by the species' standard deviation) the species
// weights that pair with these scores are the SOL file's species scores / TAU, or those times the
// species' standard deviation / TAU. The dialog says so (tau 0), the log with the run's TAU.
std::string PrcScoresMeaning(int scaling, double tau = 0);

class ImportPRCDlg {
 public:
  static constexpr int kDialogId = 236;
  struct Entry {
    std::string text;  // "[%i] %s"
    int itemNumber;
  };

  ImportPRCDlg(ProjectDoc& project, UserMessages& messages);
  const std::vector<Entry>& GetEntries() const { return entries_; }
  // PrcScoresMeaning under the scaling of the project's run.
  std::string ScoresMeaning() const;
  int GetMostCurves() const { return mostCurves_; }
  // The typed number of curves, a whole number from 1 to GetMostCurves(); otherwise the message
  // that refuses it, with curves unchanged.
  std::optional<std::string> ReadCurves(const std::string& text, int& curves) const;
  // OK with the chosen list rows, the typed number of curves and the print file's name (a
  // relative name is taken beside the project); true when the scores were made and the dialog
  // closes. The log names the file read.
  bool OnOK(const std::vector<int>& selectedRows, const std::string& curvesText, const std::string& logPath);
  // Where a typed name of the print file is looked for: beside the project; with no name, the
  // project's folder.
  std::string WhereToLook(const std::string& typed) const;

 private:
  bool Stop(const std::string& text, int helpId);
  // The scaling answer of the project's run (-3..3).
  int RunScaling() const;
  // The one report of the analysis whose SOL file the project holds: its eigenvalues and its
  // explanatory variables are the SOL file's. A log keeps every run's report, and the TAU and
  // standard deviations of another run would scale the scores wrongly without a sign; so no
  // matching report, or several that give the selected variables different scales, is refused:
  // the message and its help id.
  std::optional<std::pair<std::string, int>> ReportOfThisAnalysis(const std::vector<PrcReport>& reports,
                                                                  const std::vector<int>& selected,
                                                                  const std::string& logPath,
                                                                  const PrcReport*& report) const;

  ProjectDoc& project_;
  UserMessages& messages_;
  std::vector<Entry> entries_;
  int mostCurves_ = 0;
};

}  // namespace grapher
