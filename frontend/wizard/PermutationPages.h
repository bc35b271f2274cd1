#pragma once
// The first permutation-design pages: "Global Permutation Test", "Permutation Type" and
// "Definition of Blocks" (the covariables whose values define the blocks).
#include <functional>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class GlobalTestPage : public WizardPage {
 public:
  enum Field : int { kNoTest = 102, kFirstAxis = 103, kAllAxes = 104, kBothTests = 105, kPermutations = 106,
                     kReduced = 107, kFull = 108 };

  GlobalTestPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1217; }

 private:
  void enableControls();
};

class PermTypePage : public WizardPage {
 public:
  enum Field : int { kUnrestricted = 101, kRestricted = 102, kFromFile = 103, kFile = 104, kBrowse = 105,
                     kBlocks = 106, kSetSeeds = 109, kLeverage = 110, kSeed1 = 111, kSeed2 = 112,
                     kRandomize = 113 };

  PermTypePage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1216; }

  // A file chosen with Browse: refused with its box when it does not exist.
  bool browsed(const std::string& path);
  // Randomize: two seeds within the engine's ranges drawn by `draw` (which returns any non-negative int).
  void randomize(const std::function<int()>& draw);

 private:
  void enableControls();
  bool withBlocks() const;
};

class BlockDefPage : public WizardPage {
 public:
  enum Field : int { kSource = 101, kSelected = 102, kAdd = 103, kRemove = 104 };

  BlockDefPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1215; }

 private:
  std::string label(int covariable) const;
  std::vector<int> candidates() const;
};

}  // namespace gradwin::wizard
