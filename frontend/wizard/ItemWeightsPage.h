#pragma once
// "Set Weight for Samples" and "Set Weight for Species": weights other than 1 for single
// items, given through "Add Items", reset by Clear or imported from a TAB-separated table.
#include <optional>
#include <string>
#include <vector>

#include "wizard/AddItems.h"
#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class ItemWeightsPage : public WizardPage {
 public:
  enum Field : int { kWeights = 101, kAdd = 102, kClear = 103, kPaste = 104, kHeading = 601 };

  ItemWeightsPage(ProjectDocument& doc, int id);
  void setActive() override;
  bool killActive() override;
  void clicked(int controlId) override;
  int wizBack() override;
  int wizNext() override;
  int helpContext() const override { return 1223; }

  bool isExcluded(int item) const;

  // Add: the dialog over the items that may be weighted (none when there is no such item),
  // and what it chose.
  std::optional<AddItems> startAdd();
  // OK in the dialog: false keeps it open (its weight is out of range, and it has said so).
  bool confirmAdd(AddItems& dialog) { return dialog.ok(boxes()); }
  void finishAdd(const AddItems& dialog);

  // Paste: the clipboard's text (none when it holds no text), after the user's OK.
  void paste(const std::optional<std::string>& clipboard);

 private:
  struct Items {
    int count;
    const std::vector<std::string>* names;
    std::vector<ItemWeight>* weights;
  };
  Items items();
  std::string label(int item);
  void prepareWorkingWeights();
  void showWeights();
  bool importable(const std::string& text, std::vector<ItemWeight>& rows);

  std::vector<double> working_;
  std::string workingFile_;  // the data file the working weights belong to
  bool haveWorking_ = false;
};

}  // namespace gradwin::wizard
