#pragma once
// The forward-selection step dialog's data: the candidates that still add to the fit (best
// first, each with its variable number), the variables already selected, which candidate is
// selected at first, and the answer each button gives.
#include <optional>
#include <string>
#include <vector>

#include "run/EngineEvents.h"

namespace gradwin::run {

inline constexpr int kNoRememberedItem = -2;

struct CandidateItem {
  std::string text;  // label and extra fit, separated by a TAB
  int number = 0;
};

struct StepButtonResult {
  std::optional<int> answer;  // none: the dialog stays open after the message below
  long messageNumber = 0;
  int helpContext = 0;
};

inline constexpr const char* kNoVariableSelected = "No variable selected in the list-box";

class SelectionStepModel {
 public:
  // `remembered` is the run's remembered list index: a test remembers the tested item, so
  // that the next step selects it again.
  SelectionStepModel(const SelectionStep& step, int& remembered);

  const std::vector<CandidateItem>& candidates() const { return candidates_; }
  // Sorted; with tests each shows its P-value in brackets.
  const std::vector<std::string>& selected() const { return selected_; }
  // The item selected when the dialog opens; none for an empty list.
  std::optional<int> initialSelection() const { return initial_; }
  bool testEnabled() const { return tests_; }
  std::string selectedFitText() const;
  std::string totalFitText() const;
  // The widest "[pos] half half" text, for the lists' tab stop.
  const std::vector<std::string>& measuredTexts() const { return measured_; }

  StepButtonResult include(std::optional<int> selectedItem) const;
  StepButtonResult test(std::optional<int> selectedItem);
  static StepButtonResult stop() { return {0, 0, 0}; }

 private:
  std::vector<CandidateItem> candidates_;
  std::vector<std::string> selected_;
  std::vector<std::string> measured_;
  std::optional<int> initial_;
  bool tests_;
  double selectedFit_, totalFit_;
  int& remembered_;
};

}  // namespace gradwin::run
