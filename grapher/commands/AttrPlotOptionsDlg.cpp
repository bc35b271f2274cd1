/*
 * Offers the variables that an attribute plot can show, and turns the user's choice into ids and
 * codes for the plot. The constructor fills the folders once, from the data collections in data
 * mode and otherwise from the sections of the solution. Select must succeed before GetSelection:
 * it stores the chosen id and the kind that decides which checks are enabled. GetSelection may
 * also create a variable in the project, when the choice is a sample statistic.
 */
#include "commands/AttrPlotOptionsDlg.h"

#include <algorithm>

#include "project/commands/SampleStatistics.h"
#include "project/document/ProjectDoc.h"

namespace grapher {

namespace {

// The codes serve as item ids in the list until GetSelection exchanges them for a real variable,
// so they must stay within the range that IsStatistic tests.
const std::pair<const char*, int> kStatistics[] = {
    {"N2 diversity", 0x11010000},      {"N1 richness", 0x11020000},       {"N2/N1 evenness", 0x11030000},
    {"Number of species", 0x11050000}, {"Shannon'diversity", 0x11070000}, {"log(N) richness", 0x11080000},
    {"H/log(N) evenness", 0x11090000}, {"Sample variance", 0x110A0000},   {"Sample total", 0x110B0000},
};

// The main section decides whether the folder appears at all; the sections list gives the order in
// which their variables are shown.
struct ResultFolder {
  const char* text;
  int kind;
  int mainSection;
  std::vector<int> sections;
};

const ResultFolder kResultFolders[] = {
    {"Samples", 1, SolInfo::kSamp, {1, 24, 25, 13, 21, 5, 30, 31, 3, 27}},
    {"Species", 0, SolInfo::kSpec, {0, 22, 23, 4, 28, 29, 2, 26, 8, 32, 33, 16, 34, 35}},
    {"Environmental variables", 2, SolInfo::kBipE, {6, 7, 9, 10, 11, 12}},
    {"Passive variables", 3, SolInfo::kPassiveBipE, {14, 15, 17, 18, 19, 20}},
};

// Data-mode folders by data collection: the code and the project's collection kind.
struct DataFolder {
  const char* text;
  int collection;
  int kind;
};
// Select finds the row by its text, so the texts must differ. The two numbers are not
// interchangeable: covariables are collection 3 but kind 4, passive variables collection 4 but
// kind 3.
const DataFolder kDataFolders[] = {
    {"Species", 1, 0}, {"Environmental variables", 2, 2}, {"Passive variables", 4, 3}, {"Covariables", 3, 4}};

std::vector<AttrPlotOptionsDlg::Item> FloatItems(const CVarCollection& collection) {
  std::vector<AttrPlotOptionsDlg::Item> items;
  int id = 0;
  std::string name;
  for (int n = 0; collection.GetFloatVariableAt(n, id, name); ++n) items.push_back({name, id, false});
  return items;
}

bool IsStatistic(int id) { return id >= 0x10000000 && id <= 0x1FFFFFFF; }

}  // namespace

AttrPlotOptionsDlg::AttrPlotOptionsDlg(ProjectDoc& project, bool dataMode) : project_(project), dataMode_(dataMode) {
  const SolInfo& sol = project.GetSolInfo();
  // An axis index counted from zero, so a section needs v + 1 columns to reach it: with v = 1, at
  // least two.
  const int v = project.GetInfo().settings.verticalAxis;
  const auto columns = [&](int section) { return static_cast<int>(sol.variablesPerItem[section].size()); };
  envScores_ = columns(SolInfo::kBipE) >= v + 1 && columns(12) >= v + 1;
  passiveScores_ = columns(SolInfo::kPassiveBipE) >= v + 1 && columns(20) >= v + 1;
  speciesScores_ = columns(SolInfo::kSpec) >= v + 1;
  if (dataMode) {
    // Select leaves this at 1 in data mode, so there the symbols method never blocks the species,
    // environmental or passive check.
    itemKind_ = 1;
    for (const DataFolder& d : kDataFolders) {
      const CVarCollection* collection = project.GetDataCollection(d.kind);
      if (!collection || collection->GetVariableCount() == 0) continue;
      folders_.push_back({d.text, FloatItems(*collection)});
      // The statistics follow the species folder, so without species data they are not offered.
      if (d.collection != 1) continue;
      Folder stats{"Sample Stats", {}};
      for (const auto& [text, code] : kStatistics) stats.items.push_back({text, code, false});
      const auto& groups = project.GetSpeciesGroups();
      for (std::size_t g = 0; g < groups.size(); ++g) {
        // Marks both items of the group that is currently chosen in the project.
        const bool current = project.ChosenGroup(0) == static_cast<int>(g);
        const std::string quoted = "\"" + groups[g]->GetName() + "\"";
        // The group's index is added to the base code, so the group at index 2 has
        // kStatisticGroupCount + 2.
        stats.items.push_back({"Count of group " + quoted, kStatisticGroupCount + static_cast<int>(g), current});
        stats.items.push_back({"Share of group " + quoted, kStatisticGroupShare + static_cast<int>(g), current});
      }
      folders_.push_back(std::move(stats));
    }
    return;
  }
  const CVarCollection& solution = project.GetSolution();
  for (const ResultFolder& r : kResultFolders) {
    if (columns(r.mainSection) < v + 1) continue;
    Folder folder{r.text, {}};
    for (int section : r.sections)
      for (int id : sol.variablesPerItem[section]) folder.items.push_back({solution.GetVariableName(id), id, false});
    folders_.push_back(std::move(folder));
  }
}

// Indices refer to the folders actually built, where some table rows may be skipped, so the row is
// found by text and not by position. A bad index returns false and keeps the earlier selection.
bool AttrPlotOptionsDlg::Select(int folder, int item) {
  if (folder < 0 || folder >= static_cast<int>(folders_.size())) return false;
  const Folder& f = folders_[folder];
  if (item < 0 || item >= static_cast<int>(f.items.size())) return false;
  if (dataMode_) {
    // Sample Stats matches no row and therefore keeps collection 1, the species data.
    dataCollection_ = 1;
    for (const DataFolder& d : kDataFolders)
      if (f.text == d.text) dataCollection_ = d.collection;
  } else {
    for (const ResultFolder& r : kResultFolders)
      if (f.text == r.text) itemKind_ = r.kind;
  }
  selectedId_ = f.items[item].data;
  selectedName_ = f.items[item].text;
  return true;
}

// With symbols, the kind of item being plotted cannot be added a second time: a plot of
// environmental variables disables that check. Scores must also reach the vertical axis, except
// for samples.
bool AttrPlotOptionsDlg::IsCheckEnabled(int check) const {
  const bool symbols = method == kSymbols;
  switch (check) {
    case kAddSpecies: return speciesScores_ && !(symbols && itemKind_ == 0);
    case kAddEnvironmental: return envScores_ && !(symbols && itemKind_ == 2);
    case kAddPassive: return passiveScores_ && !(symbols && itemKind_ == 3);
    case kAddSamples: return !(dataMode_ && symbols) && !(symbols && itemKind_ == 1);
    default: return false;
  }
}

// Fails without a selection, with a labelling or method out of range, or when the statistic cannot
// be created; out is not touched in these cases.
bool AttrPlotOptionsDlg::GetSelection(Selection& out) {
  if (selectedId_ == -1 || labelling < kNoLabels || labelling > kValues || method < kSymbols || method > kGam)
    return false;
  int id = selectedId_;
  // The local id goes in as the statistic's code and receives the id of the created variable.
  // selectedId_ keeps the code, so a second call asks for the statistic again.
  if (IsStatistic(id) && !CreateSampleStatistic(project_, id, selectedName_, id)) return false;
  out.id = id;
  out.labelling = labelling + 1;
  out.method = method + 1;
  // The meaning depends on the mode: 3 is covariables in data mode but passive variables
  // otherwise.
  out.kind = dataMode_ ? dataCollection_ : itemKind_;
  out.indexVariable = 0;
  if (!dataMode_) {
    const SolInfo& sol = project_.GetSolInfo();
    out.indexVariable = -1;
    // Stops at the first section that holds the id and has an index variable of 0 or more; -1
    // remains if there is none.
    for (int section = 0; section < SolInfo::kItems && out.indexVariable < 0; ++section) {
      const std::vector<int>& ids = sol.variablesPerItem[section];
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.indexVariable = sol.indexVariablePerItem[section];
    }
  }
  const CProjectSettings& s = project_.GetInfo().settings;
  // Indexed by check: the label setting and the position of its two bits in the mask.
  const std::pair<int, int> codes[kChecks] = {{s.speciesLabels, 0}, {s.envLabels, 4}, {s.supplLabels, 6}, {s.sampleLabels, 2}};
  out.itemMask = 0;
  // Ticked checks that are disabled add nothing. For example, envLabels 3 gives 0x30 and
  // sampleLabels 2 gives 0x8, together 0x38.
  for (int c = 0; c < kChecks; ++c)
    if (checks[c] && IsCheckEnabled(c)) out.itemMask |= static_cast<std::uint32_t>(codes[c].first & 3) << codes[c].second;
  return true;
}

}  // namespace grapher
