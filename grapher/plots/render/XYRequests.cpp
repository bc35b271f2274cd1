/*
 * Fills plot requests in place, one for an ordination diagram and three for XY diagrams. A request
 * is reset first, with only its source project carried over, so nothing of an earlier diagram
 * stays in it. The XY requests share a start that puts the first sample axis on x; they then
 * replace the x variable or add responses. Responses are held in parallel vectors, which must keep
 * the same length.
 */
#include "plots/render/XYRequests.h"

#include <string>

#include "project/document/ProjectDoc.h"

namespace graph::plots {

namespace {

using grapher::SolInfo;

// Returns the id and name of the n-th float variable of a data collection; they stay -1 and empty
// if the collection writes neither.
std::pair<int, std::string> DataVariable(const grapher::ProjectDoc& project, int set, int n) {
  int id = -1;
  std::string name;
  project.GetDataCollection(set)->GetFloatVariableAt(n, id, name);
  return {id, name};
}

void Start(PlotRequest& r, const grapher::ProjectDoc& project) {
  grapher::ProjectDoc* source = r.sourceProject;
  r.Reset();
  r.sourceProject = source;
  r.diagramType = 3;
  r.xItemKind = 1;
  r.attributeVariable = 0;
  r.isoScaling = false;
  const SolInfo& sol = project.GetSolInfo();
  r.xVariable = sol.variablesPerItem[SolInfo::kSamp][0];
  r.xItemIndex = sol.indexVariablePerItem[SolInfo::kSamp];
  r.xDataSource = 0;
  r.horizontalTitle = "Axis 1";
}

// Appends one entry to each of the five response vectors. Note the two numberings: collection 0
// goes with data source 1 here, while collection 2 goes with source 2 in the scatter request and
// source 0 with the sample axes.
void AddSpecies(PlotRequest& r, const grapher::ProjectDoc& project, int n, int model) {
  const auto [id, name] = DataVariable(project, 0, n);
  r.responseVariables.push_back(id);
  r.responseItemIndices.push_back(0);
  r.responseDataSources.push_back(1);
  r.responseModels.push_back(model);
  r.verticalTitles.push_back(name);
}

}  // namespace

void RequestOrdination(PlotRequest& request, std::uint32_t itemMask, int circleVariable) {
  grapher::ProjectDoc* source = request.sourceProject;
  request.Reset();
  request.sourceProject = source;
  request.diagramType = 0;
  request.itemMask = itemMask;
  // Chosen after the reset, which clears it.
  request.explanatoryOrItemIndex = circleVariable;
}

void RequestSpeciesScatter(PlotRequest& r, const grapher::ProjectDoc& project) {
  Start(r, project);
  // Replaces the sample axis that Start has put on x, so it must come after it.
  const auto [x, name] = DataVariable(project, 2, 0);
  r.xVariable = x;
  r.xItemIndex = 0;
  r.xDataSource = 2;
  r.horizontalTitle = name;
  r.labelling = 1;
  AddSpecies(r, project, 0, 0);
}

void RequestResponseCurves(PlotRequest& r, const grapher::ProjectDoc& project) {
  Start(r, project);
  AddSpecies(r, project, 0, 3);
  AddSpecies(r, project, 1, 4);
  AddSpecies(r, project, 2, 2);
}

void RequestResponseSurface(PlotRequest& r, const grapher::ProjectDoc& project) {
  Start(r, project);
  const SolInfo& sol = project.GetSolInfo();
  // The response is the second sample axis, index 1, against index 0 on x from Start. The species
  // becomes the attribute, the third dimension of the surface.
  r.responseVariables = {sol.variablesPerItem[SolInfo::kSamp][1]};
  r.responseItemIndices = {sol.indexVariablePerItem[SolInfo::kSamp]};
  r.responseDataSources = {0};
  r.responseModels = {0};
  r.verticalTitles = {"Axis 2"};
  const auto [z, name] = DataVariable(project, 0, 0);
  r.attributeVariable = z;
  r.attributeName = name;
  r.attributeDataSource = 1;
  r.explanatoryOrItemIndex = 0;
  r.modelType = 2;
}

}  // namespace graph::plots
