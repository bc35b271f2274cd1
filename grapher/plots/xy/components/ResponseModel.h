#pragma once
// The fitted model of an XY component: made by its type code with the default options (and the
// user's, when the settings ask to approve them) and given the component's values through
// temporary diagram variables, with the totals of a binomial fit.

#include <memory>
#include <string>
#include <vector>

#include "plots/PlotHost.h"
#include "project/lists/Availability.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph {
class CDiagram;
class CModel;
}  // namespace graph

namespace graph::plots {

// ": loess", ": GLM" or ": GAM" of model types 2 to 4, empty for others.
std::string ModelTitleSuffix(int type);

// A model of type 2 (loess), 3 (GLM) or 4 (GAM) with the shell's default options; null for
// another type.
std::unique_ptr<CModel> MakeResponseModel(int type, models::ModelShell& shell);
// The model with its settings approved where the global settings ask; null for another type or
// when the user cancels the option sheet.
std::unique_ptr<CModel> NewResponseModel(const PlotHost& host, int type, CDiagram& diagram, const std::string& title);

struct ModelColumn {
  std::string name;
  const std::vector<float>* values = nullptr;
};

struct ModelCases {
  ModelColumn response;
  ModelColumn first;
  ModelColumn second;  // no values for a curve
  grapher::CAvailability included;
  int itemKind = 1;
};

// False when the model refuses the values or the user cancels the binomial totals; totals
// receives the diagram variable of a binomial fit's totals (-1 for other fits).
bool SetModelCases(const PlotHost& host, CModel& model, CDiagram& diagram, grapher::ProjectDoc& project,
                   const ModelCases& cases, int& totals);

}  // namespace graph::plots
