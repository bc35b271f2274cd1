#pragma once
// The restricted permutation designs: "Permutation Restrictions", the three grid pages and
// the two split-plot pages. They show the first block's design; a change on them gives every
// block the same design, and a page left untouched keeps each block's own while it fits the
// block. They offer only the layouts that fit every block, so that the engine can copy the
// first block's to each; a stored layout that no longer fits gives way to the page's choice,
// which the page says.
#include <optional>
#include <string>
#include <vector>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class PermRestrictPage : public WizardPage {
 public:
  enum Field : int { kSeries = 101, kGrid = 102, kSplitPlot = 103, kNoMirror = 104 };

  PermRestrictPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1214; }
};

// Pages 27 (samples), 32 (whole plots) and 34 (split-plots).
class GridSizePage : public WizardPage {
 public:
  enum Field : int { kSizes = 101, kHeading = 201, kNote = 202 };

  GridSizePage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1213; }

 private:
  std::vector<int> plots() const;  // of each block at the page's level
  int selectedRows() const;  // 0 without a single selection
  std::optional<std::string> misfit_;  // of the stored grid, as at the activation
};

class SplitPlot1Page : public WizardPage {
 public:
  enum Field : int { kSplitPlots = 103, kTake = 104, kSkip = 105, kHeading = 201, kNote = 209 };

  SplitPlot1Page(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1212; }

 private:
  int selectedSplitPlots() const;  // 0 without a single selection
  bool keepsStored() const;        // untouched, with a stored layout that fits every block
  std::vector<int> sizes_;         // samples of each block, as at the activation
  int n_ = 0;                      // of the smallest block
  std::optional<std::string> misfit_;  // of the stored layout, as at the activation
};

class SplitPlot2Page : public WizardPage {
 public:
  enum Field : int {
    kWholeNone = 103, kWholeSeries = 104, kWholeGrid = 105, kWholeFree = 106, kWholeNoMirror = 107,
    kSplitNone = 108, kSplitSeries = 109, kSplitGrid = 110, kSplitFree = 111, kSplitNoMirror = 112,
    kIndependent = 113, kDependent = 114, kHeading = 201, kNote = 202
  };

  SplitPlot2Page(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1211; }

 private:
  void enableMirrorBoxes();
  // What of the blocks' own schemes does not fit, as at the activation: the pages after this one
  // check the grids of the scheme shown (the first block's), which is every block's only when
  // the blocks are the same.
  std::optional<std::string> misfit_;
};

}  // namespace gradwin::wizard
