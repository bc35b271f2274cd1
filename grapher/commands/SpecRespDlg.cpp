/*
 * Collects one predictor, an ordination axis or an environmental variable, and a set of species,
 * and writes them into a plot request as response curves. The constructor fills the lists, the
 * Select methods keep rows of them, and predictorId_ follows the row of the active predictor.
 * Apply turns the rows into ids and titles; it indexes the predictor's list directly, so a valid
 * row must be chosen before it is called.
 */
#include "commands/SpecRespDlg.h"

#include <algorithm>
#include <cstdio>

#include "graph/plotbase/PlotRequest.h"
#include "project/document/ProjectDoc.h"

namespace grapher {

namespace {

std::vector<SpecRespDlg::Entry> FloatVariables(const CVarCollection* collection, int minimum) {
  std::vector<SpecRespDlg::Entry> entries;
  // A collection below the minimum gives an empty list, so a single species is not offered at all.
  if (!collection || collection->GetFloatCount() < minimum) return entries;
  int id = 0;
  std::string name;
  for (int n = 0; collection->GetFloatVariableAt(n, id, name); ++n) entries.push_back({name, id});
  return entries;
}

// The format must take exactly one int. Numbering starts at 1 for each call, so two sets of axes
// in one list are told apart by the rest of the text.
void AddAxes(std::vector<SpecRespDlg::Entry>& entries, const std::vector<int>& ids, const char* format) {
  for (std::size_t a = 0; a < ids.size(); ++a) {
    char text[48];
    std::snprintf(text, sizeof text, format, static_cast<int>(a) + 1);
    entries.push_back({text, ids[a]});
  }
}

}  // namespace

SpecRespDlg::SpecRespDlg(const ProjectDoc& project, graph::PlotRequest& request)
    : project_(project), request_(request) {
  species_ = FloatVariables(project.GetDataCollection(0), 2);
  env_ = FloatVariables(project.GetDataCollection(2), 1);
  const SolInfo& sol = project.GetSolInfo();
  const std::vector<int>& samE = sol.variablesPerItem[SolInfo::kSamE];
  const std::vector<int>& samp = sol.variablesPerItem[SolInfo::kSamp];
  // Both sets share one list, and the order decides which comes first. With 2 constrained and 4
  // sample axes, row 2 is the plain "Axis 1".
  if (project.GetConInfo().IsConstrained()) {
    AddAxes(axes_, samE, "Axis %i (constrained)");
    AddAxes(axes_, samp, "Axis %i");
  } else {
    AddAxes(axes_, samp, "Axis %i");
    AddAxes(axes_, samE, "Axis %i (environm.)");
  }
  // Row 0 stands for no group; SelectGroup ignores it, so its -1 is not used as an index.
  groups_.push_back({"NOT USED", -1});
  const auto& groups = project.GetSpeciesGroups();
  for (std::size_t g = 0; g < groups.size(); ++g) groups_.push_back({groups[g]->GetName(), static_cast<int>(g)});
  // Comes after the axes are listed, because it looks up the predictor's id in them.
  SetPredictor(kAxis);
}

int SpecRespDlg::DataOf(const std::vector<Entry>& list, int row) const {
  // A row outside the list, such as -1 for none, gives 0 in place of an id.
  return row >= 0 && static_cast<std::size_t>(row) < list.size() ? list[row].data : 0;
}

void SpecRespDlg::SetPredictor(int predictor) {
  // Without environmental variables the switch is refused and the former predictor stays.
  // Otherwise the row of the list left behind is cleared, so only one list holds a choice.
  if (predictor == kEnvironmental && env_.empty()) return;
  predictor_ = predictor;
  if (predictor == kAxis) {
    envRow_ = -1;
    predictorId_ = DataOf(axes_, axisRow_);
  } else {
    axisRow_ = -1;
    predictorId_ = DataOf(env_, envRow_);
  }
}

void SpecRespDlg::SelectAxis(int row) {
  // A selection in the inactive list is ignored, or it would overwrite the id of the active
  // predictor.
  if (predictor_ != kAxis) return;
  axisRow_ = row;
  predictorId_ = DataOf(axes_, row);
}

void SpecRespDlg::SelectEnvironmental(int row) {
  if (predictor_ != kEnvironmental) return;
  envRow_ = row;
  predictorId_ = DataOf(env_, row);
}

void SpecRespDlg::SelectSpecies(const std::vector<int>& rows) {
  // Replaces the former choice, dropping rows outside the list, then sorting and removing repeats:
  // {4, 1, 4, -1} becomes {1, 4} when the list has at least five species.
  speciesRows_.clear();
  for (int row : rows)
    if (row >= 0 && static_cast<std::size_t>(row) < species_.size()) speciesRows_.push_back(row);
  std::sort(speciesRows_.begin(), speciesRows_.end());
  speciesRows_.erase(std::unique(speciesRows_.begin(), speciesRows_.end()), speciesRows_.end());
}

void SpecRespDlg::SelectGroup(int row) {
  if (row <= 0 || static_cast<std::size_t>(row) >= groups_.size()) return;
  const ObjectsGroup& group = *project_.GetSpeciesGroups()[static_cast<std::size_t>(groups_[row].data)];
  // The species data's columns are the species in the order of the species scores' items.
  std::vector<int> items;
  const SolInfo& sol = project_.GetSolInfo();
  project_.GetSolution().GetIndexValues(sol.indexVariablePerItem[SolInfo::kSpec], items);
  std::vector<int> rows;
  // Column c belongs to item c, so the loop stops at the end of the shorter list.
  for (std::size_t c = 0; c < species_.size() && c < items.size(); ++c)
    if (group.Contains(items[c])) rows.push_back(static_cast<int>(c));
  SelectSpecies(rows);
}

void SpecRespDlg::Apply() {
  graph::PlotRequest& r = request_;
  r.diagramType = 3;
  r.itemMask = 0;
  r.sourceProject = const_cast<ProjectDoc*>(&project_);
  r.unusedInFileValue = 0;
  r.unusedInFileList.clear();
  r.labelling = 3;
  r.attributeVariable = 0;
  r.isoScaling = false;
  r.constantBinomialTotal = -1.0f;
  r.binomialTotalVariable = -1;
  r.binomialTotalKind = 0;
  r.supplementWithData = false;
  r.colourCodeContents = true;
  r.xVariable = predictorId_;
  r.xItemKind = 1;
  if (predictor_ == kEnvironmental) {
    r.horizontalTitle = env_[static_cast<std::size_t>(envRow_)].text;
    r.xDataSource = 2;
    r.xItemIndex = 0;
  } else {
    r.horizontalTitle = axes_[static_cast<std::size_t>(axisRow_)].text;
    r.xDataSource = 0;
    r.xItemIndex = 0;
    const SolInfo& sol = project_.GetSolInfo();
    // The axis takes the index variable of the first section that lists it; the index stays 0 if
    // none does.
    for (int section = 0; section < SolInfo::kItems; ++section) {
      const std::vector<int>& vars = sol.variablesPerItem[section];
      if (std::find(vars.begin(), vars.end(), predictorId_) != vars.end()) {
        r.xItemIndex = sol.indexVariablePerItem[section];
        break;
      }
    }
  }
  // These five lists run in parallel, one entry per species, and are emptied so that applying
  // again does not append to old curves.
  r.responseVariables.clear();
  r.responseItemIndices.clear();
  r.responseDataSources.clear();
  r.responseModels.clear();
  r.verticalTitles.clear();
  for (int row : speciesRows_) {
    r.responseVariables.push_back(species_[static_cast<std::size_t>(row)].data);
    r.verticalTitles.push_back(species_[static_cast<std::size_t>(row)].text);
    r.responseItemIndices.push_back(0);
    r.responseDataSources.push_back(1);
    // The dialog counts its models from 0 and the request from 2, so 0 becomes 2, the loess kind
    // of EditModelDefaults.
    r.responseModels.push_back(model + 2);
  }
  r.responseItemKind = 1;
  r.fixedAxesRange = false;
}

}  // namespace grapher
