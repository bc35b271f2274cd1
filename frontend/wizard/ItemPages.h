#pragma once
// The two-list pickers of samples, species and variables: "Delete ..." pages and the
// "Supplementary ..." pages. The source pool on the left (101), the chosen items on the right
// (102); ">>" (103) and "<<" (104) move the selected ones.
#include <string>
#include <vector>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class ItemPickerPage : public WizardPage {
 public:
  enum ListControl : int { kPool = 101, kChosen = 102, kAdd = 103, kRemove = 104, kInstruction = 501 };

  void setActive() override;
  bool killActive() override;
  int wizBack() override;
  int wizNext() override;
  void clicked(int controlId) override;

  // True when the item may not appear in the source pool.
  virtual bool isExcluded(int item) const = 0;

 protected:
  ItemPickerPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {}

  // The items the page picks from, and the list it edits.
  struct Items {
    int count;
    const std::vector<std::string>* names;
    std::vector<int>* edited;
    const char* noun;
  };
  Items items();
  virtual std::string instruction(const char* noun) const = 0;
  virtual void nothingToAdd() = 0;
  virtual void nothingToRemove() = 0;

 private:
  std::string label(int item);
};

class DeleteItemsPage : public ItemPickerPage {
 public:
  DeleteItemsPage(ProjectDocument& doc, int id);
  bool isExcluded(int item) const override;
  int helpContext() const override { return 1226; }

 private:
  std::string instruction(const char* noun) const override;
  void nothingToAdd() override;
  void nothingToRemove() override;
};

class SupplementPage : public ItemPickerPage {
 public:
  SupplementPage(ProjectDocument& doc, int id);
  bool isExcluded(int item) const override;
  int helpContext() const override { return 1209; }

 private:
  std::string instruction(const char* noun) const override;
  void nothingToAdd() override;
  void nothingToRemove() override;
};

// "[%3i] %8s": the 1-based item number and the label, right-aligned in eight letters.
std::string itemLabel(int item, const std::string& name);

}  // namespace gradwin::wizard
