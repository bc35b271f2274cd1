/*
 * Decides which project commands are available and carries them out. Execute asks IsEnabled first,
 * then either hands the work to the dialogs interface or runs one of the import, delete and export
 * jobs here. The jobs that change the project from here mark it modified only after their dialog
 * or import reports success, so a cancelled one leaves no mark. The export of statistics passes
 * the codes from AvailableStatistics through a check list to StatisticsText, whose table goes to
 * the Clipboard.
 */
#include "project/commands/ProjectCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "project/commands/ImportClipboardDlg.h"
#include "project/commands/ImportPRCDlg.h"
#include "project/commands/SampleStatistics.h"
#include "project/document/ProjectDoc.h"
#include "project/CannotText.h"
#include "project/imports/DataFile.h"
#include "project/imports/ProjectPaths.h"
#include "project/imports/DeleteImport.h"
#include "project/imports/RenamedImport.h"
#include "project/numeric/NumberFormat.h"
#include "project/summaries/IndicesHeader.h"
#include "project/ProjectLog.h"

namespace grapher {
namespace {

// The texts serve both as entries of the check list and as column headings of the exported table,
// so a change shows in both. The codes select what is computed.
const std::pair<const char*, int> kSampleStatistics[] = {
    {"N2 diversity of samples", 0x11010000},           {"N1 richness of samples", 0x11020000},
    {"N2/N1 evenness of samples", 0x11030000},         {"Number of species in samples", 0x11050000},
    {"Shannon' diversity (H) of samples", 0x11070000}, {"Log(Number of species) in samples", 0x11080000},
    {"H/log(N) evenness of samples", 0x11090000},      {"Variance of samples", 0x110A0000},
    {"Total of samples", 0x110B0000},
};

}  // namespace

ProjectCommands::ProjectCommands(ProjectDoc& project, ProjectDialogs& dialogs, UserMessages& messages)
    : project_(project), dialogs_(dialogs), messages_(messages) {}

// Each of the four command ranges runs from species to supplementary without a gap, and the offset
// from its first command is the item type, 0 to 3. Execute uses the same offsets as list
// positions, so the order of the commands must be kept.
bool ProjectCommands::IsEnabled(int command) const {
  const SolInfo& sol = project_.GetSolInfo();
  const bool envBiplot = sol.axesPerItem[SolInfo::kBipE] > 0;
  const bool passiveBiplot = sol.axesPerItem[SolInfo::kPassiveBipE] > 0;
  const ConInfo& con = project_.GetConInfo();
  // Only types 2 and 3 depend on the solution, which must have biplot axes for them; the other
  // types are available in each project.
  auto byType = [&](int type) { return type == 2 ? envBiplot : type == 3 ? passiveBiplot : true; };
  if (command >= cmd::kSuppressSpecies && command <= cmd::kSuppressSupplementary) return byType(command - cmd::kSuppressSpecies);
  if (command >= cmd::kEnforceSpecies && command <= cmd::kEnforceSupplementary) return byType(command - cmd::kEnforceSpecies);
  if (command >= cmd::kClassifySpecies && command <= cmd::kClassifySupplementary) return byType(command - cmd::kClassifySpecies);
  if (command >= cmd::kSeriesOfSpecies && command <= cmd::kSeriesOfSupplementary) return byType(command - cmd::kSeriesOfSpecies);
  switch (command) {
    case cmd::kNominalEnvironmental: return envBiplot && sol.axesPerItem[12] > 0;
    case cmd::kNominalSupplementary: return passiveBiplot && sol.axesPerItem[20] > 0;
    case cmd::kGroupsOfSpecies: case cmd::kGroupsOfSamples: case cmd::kImportDataFile: return true;
    case cmd::kDeleteImported: return project_.GetImportedPairCount() > 0;
    // The count of regression axes is also the largest number of curves ImportPRCDlg accepts, so
    // above zero there is at least one curve to make.
    case cmd::kSetupPRC: return con.IsConstrained() && con.fileGiven[2] && sol.axesPerItem[SolInfo::kRegr] > 0;
    case cmd::kExportStatistics: {
      const CVarCollection* species = project_.GetDataCollection(0);
      // The collection may be null, so it is tested before its count is asked for.
      return con.fileGiven[0] && !project_.GetSampleMask(0).empty() && species && species->GetFloatCount() > 2;
    }
    case cmd::kImportClipboard: {
      std::string text;
      // The text is fetched whenever the state is asked for, and only its length is tested here;
      // whether it is a usable table is checked when the command runs.
      return dialogs_.GetClipboardText(text) && text.size() >= 4;
    }
    default: return false;
  }
}

// The dialog works on the project's own list; the project is marked as modified only when the
// dialog returns true.
bool ProjectCommands::EditList(ObjectsList& list) {
  if (!dialogs_.EditObjectsList(list, project_)) return false;
  project_.SetModified();
  return true;
}

// Availability is tested again here, so a caller need not ask first. False covers a command that
// is not available, a cancelled dialog and a failed job alike.
bool ProjectCommands::Execute(int command) {
  if (!IsEnabled(command)) return false;
  CProjectInfo& info = project_.GetInfo();
  // The offset picks the list of the item type: kSuppressSpecies + 2 edits suppressed[2].
  if (command >= cmd::kSuppressSpecies && command <= cmd::kSuppressSupplementary)
    return EditList(info.suppressed[command - cmd::kSuppressSpecies]);
  if (command >= cmd::kEnforceSpecies && command <= cmd::kEnforceSupplementary)
    return EditList(info.enforced[command - cmd::kEnforceSpecies]);
  if (command >= cmd::kClassifySpecies && command <= cmd::kClassifySupplementary)
    return dialogs_.RunClassifications(project_, command - cmd::kClassifySpecies);
  if (command >= cmd::kSeriesOfSpecies && command <= cmd::kSeriesOfSupplementary)
    return dialogs_.RunSeriesCollections(project_, command - cmd::kSeriesOfSpecies);
  switch (command) {
    case cmd::kNominalEnvironmental: return EditList(info.nominalEnvironmental);
    case cmd::kNominalSupplementary: return EditList(info.nominalSupplementary);
    case cmd::kGroupsOfSpecies: return dialogs_.RunGroups(project_, 0);
    case cmd::kGroupsOfSamples: return dialogs_.RunGroups(project_, 1);
    case cmd::kImportClipboard: return ImportFromClipboard();
    case cmd::kImportDataFile: return ImportFromDataFile();
    case cmd::kExportStatistics: return ExportStatistics();
    case cmd::kDeleteImported: {
      DeleteImportDlg dialog(project_, messages_);
      if (!dialogs_.RunDeleteImport(dialog)) return false;
      project_.SetModified();
      dialogs_.RefreshTreeView();
      return true;
    }
    // The scores are added by the dialog's OnOK; what remains here is to mark the project and show
    // the new variables in the tree.
    case cmd::kSetupPRC: {
      ImportPRCDlg dialog(project_, messages_);
      if (!dialogs_.RunImportPRC(dialog)) return false;
      project_.SetModified();
      dialogs_.RefreshTreeView();
      return true;
    }
    default: return false;
  }
}

// The text is read again and not kept from IsEnabled, as the Clipboard may have changed since. The
// counts found by CheckClipboardTable are handed to ParseText, so the check has to come first.
bool ProjectCommands::ImportFromClipboard() {
  std::string text;
  if (!dialogs_.GetClipboardText(text)) return false;
  int fields = 0;
  int lines = 0;
  // The check has shown its own reason by now, whereas ParseText below only stores one, which this
  // method has to show.
  if (!CheckClipboardTable(text, fields, lines, messages_)) return false;
  ImportClipboardDlg dialog(project_);
  if (!dialog.ParseText(fields, lines, text)) {
    const std::string& refusal = dialog.GetRefusal();
    messages_.Show(refusal.empty() ? "The data on the Clipboard are incompatible with this project!" : refusal,
                   UserMessages::Icon::Exclamation, 698);
    return false;
  }
  if (!dialogs_.RunImportClipboard(dialog)) return false;  // cancelled: nothing to tell
  project_.SetModified();
  dialogs_.RefreshTreeView();
  return true;
}

// Opening and reading run as long work, while choosing the variables and changing the project
// follow after it. Failures are written to the project log, cancelling is not.
bool ProjectCommands::ImportFromDataFile() {
  std::string path;
  if (!dialogs_.ChooseDataFile(ProjectFolderOf(project_.GetConFilePath()), path)) return false;
  DataFile file(messages_);
  // A file the reader refuses is named with the reader's reason, never passed over in silence.
  const auto refusedText = [&] {
    // Put together when called, so it carries the reader's message of that moment. The chosen path
    // stands in as long as the reader has none of its own.
    return CannotText("import the data file", file.GetPath().empty() ? path : file.GetPath(), file.GetMessage());
  };
  // Read beside the windows, which take no input meanwhile; a cancelled read adds nothing.
  bool opened = false, read = false;
  // The work leaves its results in opened and read through references, so they may be looked at
  // only after this call has returned, and not when it returns false.
  if (!project_.LongWorkOf().RunBesideWindows([&](platform::WorkProgress& progress) {
        const std::string stage = "Reading " + std::filesystem::path(path).filename().string();
        progress.report(stage, 0.0);
        opened = file.Open(path, project_.GetConFilePath());
        // Leaves read false as well; opened tells the two failures apart below.
        if (!opened) return;
        progress.report(stage, 0.5);  // the reader goes through the file twice: its sizes, then its values
        read = file.ReadForImport();
      }))
    return false;
  // A file that did not open has had no box yet, so it is both logged and shown here.
  if (!opened) {
    const std::string text = refusedText();
    AddToProjectLog(project_.ProjectLog(), text + "\r\n", kLogFailure, true);
    messages_.Show(text, UserMessages::Icon::Exclamation, 0);
    return false;
  }
  // Imports report success and change the project only when something was added; a failed read
  // has shown its box already.
  if (!read || !file.ImportVariables(project_, dialogs_)) {
    // HasFailed separates a failure from an import that simply added nothing; the latter ends
    // without a log entry.
    if (file.HasFailed()) AddToProjectLog(project_.ProjectLog(), refusedText() + "\r\n", kLogFailure, true);
    return false;
  }
  LogImport(file);
  project_.SetModified();
  messages_.Show("The data file was imported.", UserMessages::Icon::Information, 699);
  dialogs_.RefreshTreeView();
  return true;
}

// With 30 project samples and the imported numbers 1 to 25 and 40, the 40 is out of range, and the
// log says that 25 of the 30 matched.
void ProjectCommands::LogImport(const DataFile& file) {
  const int projectSamples = project_.GetSolInfo().rowsPerItem[SolInfo::kSamp];
  const auto& numbers = file.GetImportedSamples();
  const auto matched = std::count_if(numbers.begin(), numbers.end(),
                                     [projectSamples](int number) { return number >= 1 && number <= projectSamples; });
  std::string text = "Variables imported from " + file.GetPath() + "\r\n";
  if (matched < projectSamples)
    text += "  " + std::to_string(matched) + " of the project's " + std::to_string(projectSamples) +
            " samples matched; the others have no values\r\n";
  for (const auto& [given, renamed] : file.GetRenamed())
    text += RenamedImportLine(given, renamed);
  // Samples without values or changed names raise the entry from a note to kLogSkipped.
  AddToProjectLog(project_.ProjectLog(), text, matched < projectSamples || !file.GetRenamed().empty() ? kLogSkipped : kLogNote,
                  true);
}

// A group's code is a base plus its position among the species groups, so the third group has the
// base + 2. Such a code holds only while the order of the groups stays the same; ExportStatistics
// and StatisticsText each build the list and rely on this.
std::vector<std::pair<std::string, int>> ProjectCommands::AvailableStatistics() const {
  std::vector<std::pair<std::string, int>> statistics;
  for (const auto& [name, code] : kSampleStatistics) statistics.emplace_back(name, code);
  const auto& groups = project_.GetSpeciesGroups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    statistics.emplace_back("Count of group \"" + groups[g]->GetName() + "\"", kStatisticGroupCount + static_cast<int>(g));
    statistics.emplace_back("Share of group \"" + groups[g]->GetName() + "\"", kStatisticGroupShare + static_cast<int>(g));
  }
  return statistics;
}

// Codes that are not on offer are dropped without a message; the others keep the caller's order,
// which becomes the order of the columns.
std::optional<std::string> ProjectCommands::StatisticsText(const std::vector<int>& codes) const {
  const auto available = AvailableStatistics();
  std::vector<int> known;
  for (int code : codes)
    if (std::any_of(available.begin(), available.end(), [code](const auto& s) { return s.second == code; }))
      known.push_back(code);
  const std::optional<std::vector<SampleStatistic>> computed = ComputeStatisticsBesideWindows(project_, known);
  // Without a result no text is made, and ExportStatistics then ends without a message and leaves
  // the Clipboard alone.
  if (!computed) return std::nullopt;
  std::vector<std::vector<float>> columns;
  // The clipboard import recognises this heading, so a table pasted back is placed by its sample
  // numbers.
  std::string text = IndicesHeader(1);  // the statistics are the samples'
  for (std::size_t c = 0; c < known.size(); ++c) {
    const int code = known[c];
    const auto at = std::find_if(available.begin(), available.end(), [code](const auto& s) { return s.second == code; });
    std::vector<float> values = (*computed)[c].values;
    const int degenerate = (*computed)[c].degenerate;
    // A statistic that was not formed gets neither heading nor column, which keeps the two in
    // step.
    if (!(*computed)[c].formed) continue;
    if (degenerate > 0)
      AddToProjectLog(
          project_.ProjectLog(),
          std::to_string(degenerate) + " degenerate values while creating sample statistic \"" + at->first + "\"\r\n",
          kLogSkipped);
    text += "\t" + at->first;
    columns.push_back(std::move(values));
  }
  text += "\n";
  std::vector<int> samples;
  // Row s of each column belongs to samples[s], so the values must be in the order of the
  // available samples, not placed by sample number.
  CAvailability(1, project_.GetDataSampleMask(0)).GetIndices(samples, true);
  for (std::size_t s = 0; s < samples.size(); ++s) {
    text += std::to_string(samples[s]);
    for (const std::vector<float>& column : columns) {
      char value[64];
      // The largest float takes 39 digits before the point; with sign, point, six decimals and
      // terminator that is 48 characters, so 64 suffice. A column shorter than the sample list is
      // filled up with 0.
      std::snprintf(value, sizeof value, "%.6f", s < column.size() ? column[s] : 0.0f);
      std::string shown = value;
      TrimTrailingZeros(shown);
      text += "\t" + shown;
    }
    text += "\n";
  }
  return text;
}

bool ProjectCommands::ExportStatistics() {
  const auto available = AvailableStatistics();
  std::vector<std::string> names;
  for (const auto& s : available) names.push_back(s.first);
  // Runs parallel to names and available, with each statistic ticked at the start.
  std::vector<bool> checked(names.size(), true);
  if (!dialogs_.Run("Available Statistics of Species Data", "Checked statistics will be exported:", names, checked))
    return false;
  std::vector<int> codes;
  // The dialog may hand back a list of another length, so both bounds are tested.
  for (std::size_t i = 0; i < available.size() && i < checked.size(); ++i)
    if (checked[i]) codes.push_back(available[i].second);
  const std::optional<std::string> text = StatisticsText(codes);
  if (!text) return false;
  // Success is announced only after the Clipboard has taken the text.
  if (!dialogs_.PutClipboardText(*text)) {
    messages_.Show("Cannot place the exported statistics onto Clipboard!", UserMessages::Icon::Exclamation, 674);
    return false;
  }
  messages_.Show("Selected data statistics were copied to Clipboard.", UserMessages::Icon::Information, 670);
  return true;
}

}  // namespace grapher
