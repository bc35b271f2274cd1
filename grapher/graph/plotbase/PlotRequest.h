#pragma once
// What the next diagram is to show: filled by the project's plot commands, copied into each
// diagram and stored with it, so the diagram can be rebuilt later.

#include "graph/archive/GraphObject.h"
#include "graph/plotbase/AttributeMask.h"
#include <cstdint>
#include <string>
#include <vector>

namespace graph {

}  // namespace graph
namespace grapher {
class ProjectDoc;
}  // namespace grapher
namespace graph {

class PlotRequest {
 public:
  int diagramType = 0;
  std::uint32_t itemMask = 0;
  grapher::ProjectDoc* sourceProject = nullptr;  // never stored
  int attributeVariable = -1;
  int unusedInFileValue = -1;  // kept for the stored layout; only XY contents copy it on
  int explanatoryOrItemIndex = -1;
  std::vector<std::int32_t> unusedInFileList;  // kept for the stored layout
  int labelling = 0;
  int modelType = 0;
  int attributeItemKind = 1;
  int attributeDataSource = 0;
  int binomialTotalVariable = -1;
  int binomialTotalKind = 0;
  float constantBinomialTotal = -1.0f;
  int xVariable = -1;
  int xItemKind = 0;
  int xItemIndex = 0;
  int xDataSource = 0;
  std::vector<std::int32_t> responseVariables;
  int responseItemKind = 1;
  std::vector<std::int32_t> responseItemIndices;
  std::vector<std::int32_t> responseDataSources;
  std::vector<std::int32_t> responseModels;
  bool isoScaling = true;
  std::string horizontalTitle;
  std::vector<std::string> verticalTitles;
  std::string attributeName;
  bool supplementWithData = false;
  bool colourCodeContents = true;
  bool explanatoryAsSymbols = false;
  bool fixedAxesRange = false;
  float horizontalFrom = -1.0f;
  float horizontalTo = 1.0f;
  float verticalFrom = -1.0f;
  float verticalTo = 1.0f;

  // A variable of the project that the diagram plots, with what it shows ("horizontal axis",
  // "vertical axis", "attribute", "binomial totals") and its title in the request.
  struct PlottedVariable {
    int id;
    std::string role;
    std::string title;
  };
  // Every id field of the request with its role; fields that hold no variable (-1, 0, or a score
  // set's number) are listed too, so a caller matches them against ids it knows.
  std::vector<PlottedVariable> PlottedVariables() const;

  // The defaults before a command fills the request; keeps the diagram type and the X item
  // kind and index.
  void Reset();
  void Serialize(Archive& ar);

  // An attribute plot; a model plot that would show labels shows values instead.
  void SetAttributePlot(int type, int variable, int labellingCode, int model, std::uint32_t contents);
  // The labelling of an attribute plot from the mask, 0 for other diagrams.
  int MaskLabelling() const { return AttributeMask::Decode(itemMask).labelling; }
  int MaskModel() const { return AttributeMask::Decode(itemMask).model; }
  // Before an ordination diagram is rebuilt: every shown score set takes the project's current
  // label setting of its item kind (species, samples, environmental, supplementary).
  void ApplyLabelSettings(const int settings[4]);
  // The axes limits when the range is fixed; false leaves the outputs as they were.
  bool GetFixedRange(float& hFrom, float& hTo, float& vFrom, float& vTo) const;
};

}  // namespace graph
