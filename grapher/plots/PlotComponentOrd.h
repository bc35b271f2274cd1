#pragma once
// A component of an ordination diagram: one score set of the project's solution, copied into the
// diagram's own variables, and the choice of its items to plot (suppressed and enforced items,
// groups, inclusion rules by weight, fit, t-value and correlation).

#include <string>
#include <vector>

#include "graph/plotbase/PlotComponent.h"
#include "plots/PlotHost.h"
#include "project/TaggedLabel.h"
#include "project/lists/Availability.h"

namespace grapher {
class ProjectDoc;
class SolInfo;
}  // namespace grapher

namespace graph::plots {

// The values of the selected items of a component, in item order.
struct PlotData {
  std::vector<float> x, y, attribute;
  std::vector<grapher::TaggedLabel> labels;
  std::vector<int> items;  // 0-based item indices
  grapher::CClassInfo classes;
};

class PlotComponentOrd : public PlotComponent {
 public:
  // Item kinds.
  enum ItemKind : int { kSpecies, kSamples, kEnvironmental, kSupplementary };

  explicit PlotComponentOrd(const PlotHost& host) : host_(host) {}
  const PlotHost& Host() const { return host_; }

  void Serialize(Archive& ar) override;
  void SetDiagram(CDiagram* diagram) override;
  bool IsCentroid() const override { return shortName == "CenE" || shortName == "PCenE"; }

  // Takes the score set (a row of the solution's section table) on the two axes (0-based).
  virtual bool Setup(const std::string& shortName, const std::string& name, int scoreSet, int hAxis, int vAxis,
                     int kind);
  virtual bool ComputeRanges();

  bool AddScoreRule(int scoreSet, const std::string& suffix, bool absolute, float from, float to, int axis);
  // The rule value of an item is its score of larger magnitude on the two axes, sign kept (the
  // vertical one on a tie); inverted, an item passes when that value lies outside from..to.
  bool AddMaxAbsScoreRule(int scoreSet, const std::string& suffix, bool absolute, float from, float to, int hAxis,
                          int vAxis, bool invert);
  bool AddFitRules(bool species, int hAxis, int vAxis);
  // One flag per listed 1-based item, or per unlisted one when keepListed is false.
  void SetGroupSelection(const std::vector<int>& items, bool keepListed);
  void SetExplicitSelection(const std::vector<int>& items);
  // The items chosen, of those the drawing can show.
  grapher::CAvailability GetSelectedItems() const;
  // -1 without label items.
  int GetSelectedCount() const;
  bool GetPlotData(PlotData& data) const;
  // Label mode 1 numbers the labels by item, 3 prints the attribute values; false for mode 0.
  bool FormatLabels(PlotData& data) const;
  // Pies of samples slice them by species classes, pies of species by sample classes: when the
  // project asks for pies of this kind, the items of the other kind that make the slices (its
  // selection by suppressed, enforced and grouped items, fits on the axes and weights) and their
  // classes; the display code then shows pies. A missing classification is reported.
  bool SetupPies(int hAxis, int vAxis, grapher::CClassInfo& classes, grapher::CAvailability& slices);

  grapher::CAvailability labelItems, xItems, yItems, attributeItems, enforcedItems, unsuppressedItems, groupSelection,
      explicitSelection;
  int itemKind = kSpecies;
  int xVariable = -1;
  int yVariable = -1;
  int labelsVariable = -1;
  int attributeVariable = -1;
  std::string horizontalTitle;
  std::string verticalTitle;
  std::string attributeName;
  bool tValueSet = false;
  bool activeTValueSet = false;
  int circleVariable = 0;  // 1-based item of the variable whose circles are drawn, 0 none

 protected:
  grapher::ProjectDoc* Project() const;
  // A score column copied into the diagram, ordered by item; -1 when the set lacks the axis.
  int AddScoreVariable(int scoreSet, int axis, const std::string& name, grapher::CAvailability* items);
  bool AddRule(const std::vector<float>& values, int indexSet, const std::string& suffix, bool absolute, float from,
               float to, bool invert, const std::string& indexName);
  // The items the user's choices (suppressed, enforced, grouped items and rules) keep.
  grapher::CAvailability ChosenItems() const;

  // The items the drawing can show (every item when empty): found from the project at each build
  // of the diagram, so not stored with it.
  grapher::CAvailability drawable_;

 private:
  bool HorizontalFlip() const;
  bool VerticalFlip() const;

  PlotHost host_;
};

// Label mode 1 numbers the labels by item (from 1), 3 prints the attribute values, 2 keeps the
// names; false for mode 0.
bool FormatPlotLabels(PlotData& data, int labelMode);

// The score of larger magnitude, sign kept; the vertical one on a tie.
float LargerMagnitude(float horizontal, float vertical);

// The values of the items set in both masks, in item order; values are aligned with the set
// items of source.
std::vector<float> SelectedValues(const grapher::CAvailability& selected, const grapher::CAvailability& source,
                            const std::vector<float>& values);

// The project's items of a kind (1-based numbers, in the order of its index variable).
std::vector<int> ItemNumbersOfKind(const grapher::ProjectDoc& project, int kind);

// The classification of a kind's items reduced to the given items, in their order; without a
// project the classification's own items count as numbered from 1.
grapher::CClassInfo ClassesOfItems(const grapher::CClassInfo& classification, const grapher::ProjectDoc* project,
                                   int itemKind, const grapher::CAvailability& items);

}  // namespace graph::plots
