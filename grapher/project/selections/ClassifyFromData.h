#pragma once
// "Classify From Data": the float variables offered per source, the properties of the chosen
// variable (or dummies), which strategies they allow, and the classification built on Create.
#include <functional>
#include <string>
#include <vector>

#include "project/selections/ClassBuilders.h"

namespace grapher {

class InteractionList;
class CVarCollection;
class SelectionProject;

class ClassifyFromDataDlg {
 public:
  enum Strategy { kAllDistinct, kSameLength, kSimilarCount, kThresholds, kDummies, kStrategies };
  struct Variable {
    std::string name;
    int id = 0;
    ClassSource source;
  };
  struct Node {
    std::string heading;
    std::vector<Variable> variables;
  };
  // The number of intervals for a variable (the count proposed, the largest allowed); false cancels.
  using AskIntervals = std::function<bool(int& intervals, int maximum, int items)>;

  // imported and pairs may be null when the project has no imported variables.
  ClassifyFromDataDlg(const SelectionProject& project, int itemType, const CVarCollection* imported,
                    const InteractionList* pairs);

  const std::vector<Node>& Nodes() const { return nodes_; }
  // Variables as (node, position) pairs; false with the message when several are not all dummies
  // (the choice is then cleared).
  bool Choose(const std::vector<std::pair<int, int>>& chosen, std::string& message);
  bool HasChoice() const { return !chosen_.empty(); }
  // The first chosen variable's values and name; null without a choice.
  const ClassSource* ChosenSource() const { return chosen_.empty() ? nullptr : &chosen_.front()->source; }
  std::string CaptionText() const;
  std::string DistinctText() const;
  std::string FromText() const;
  std::string ToText() const;
  std::string MissingText() const;
  bool IsEnabled(Strategy strategy) const;
  Strategy GetStrategy() const { return strategy_; }
  void SetStrategy(Strategy strategy);
  // Runs the chosen builder; false when it fails or the user cancels.
  bool Create(CClassInfo& classes, const AskIntervals& askIntervals, const ConfirmLimits& confirm,
              UserMessages& messages);

 private:
  int Missing(const Variable& variable) const;

  ProjectLogSink& log_;
  std::vector<int> items_;
  std::vector<Node> nodes_;
  std::vector<const Variable*> chosen_;
  bool dummies_ = false;
  int distinct_ = 0;
  bool distinctOverflow_ = false;
  float min_ = 0;
  float max_ = 0;
  int missing_ = 0;
  Strategy strategy_ = kAllDistinct;
};

}  // namespace grapher
