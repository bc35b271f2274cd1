#pragma once
// The setup wizard's frame without its windows: the 33 pages in sheet order and the calling
// order of the buttons. Next asks the current page for its target, then lets it store (or
// refuse), then shows the target; Back the same; Finish ends the wizard. Next to the finish
// page stays where the project's tests would permute nothing.
#include <memory>
#include <vector>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

class WizardController {
 public:
  explicit WizardController(ProjectDocument& doc);

  // Shows the first page.
  void start();
  // False when the wizard stayed on its page.
  bool next();
  bool back();
  // True when the current page lets the wizard finish.
  bool finish();

  int current() const { return pages_[current_]->id(); }
  WizardPage& currentPage() { return *pages_[current_]; }
  WizardPage& page(int id);
  const std::vector<std::unique_ptr<WizardPage>>& pages() const { return pages_; }

 private:
  bool go(int result, int step);
  bool refusesUntestableDesign();

  ProjectDocument& doc_;
  std::vector<std::unique_ptr<WizardPage>> pages_;
  std::size_t current_ = 0;
};

}  // namespace gradwin::wizard
