/*
 * Lays out one selection step as list texts and turns button presses into answers. The constructor
 * formats everything: it follows the ranking to the candidates, and displayThreshold parts those
 * still on offer from those shown as selected. Later presses index the first list, so its order
 * must stay as displayed. The remembered index belongs to the caller and must outlive the model;
 * through it a test in one step reaches the model of the next.
 */
#include "run/SelectionStepModel.h"

#include <algorithm>

#include "Label.h"
#include "selection/CandidateRanking.h"
#include "run/PrintfText.h"

namespace gradwin::run {
namespace {

bool validItem(std::optional<int> item, std::size_t size) { return item && *item >= 0 && static_cast<std::size_t>(*item) < size; }

}  // namespace

SelectionStepModel::SelectionStepModel(const SelectionStep& step, int& remembered)
    : tests_(step.tests), selectedFit_(step.selectedFit), totalFit_(step.totalFit), remembered_(remembered) {
  // Ranking positions count from 1: position 2 is candidates[1]. One out of range gives null, and
  // the loops skip it.
  const auto candidateAt = [&](int position) -> const Candidate* {
    if (position < 1 || static_cast<std::size_t>(position) > step.candidates.size()) return nullptr;
    return &step.candidates[static_cast<std::size_t>(position - 1)];
  };
  // Gathered in a pass of its own, because the decimals depend on all listed fits and must be
  // known before the first text is formatted.
  std::vector<double> listedFits;
  for (const int position : step.ranking) {
    const Candidate* c = candidateAt(position);
    if (c && c->extraFit > step.displayThreshold) listedFits.push_back(c->extraFit);
  }
  // Three decimals, or as many more as tell neighbours in the ranking apart.
  const int decimals = engine::decimalsTellingApart(listedFits, 3, 6);
  for (const int position : step.ranking) {
    const Candidate* c = candidateAt(position);
    if (!c) continue;
    const char* first = c->firstHalf.c_str();
    const char* second = c->secondHalf.c_str();
    // The halves apart where the blank cuts no letter, as the SOL file writes them.
    const datafile::Label label = datafile::Label::fromText(printfText("%-4.4s%-4.4s", first, second));
    measured_.push_back(printfText("[%3i] ", position) + label.halvesApart());
    if (c->extraFit > step.displayThreshold)
      candidates_.push_back({printfText("[%3i] %4.4s%4.4s\t%6.*f", position, first, second, decimals, c->extraFit), c->number});
  }
  for (auto it = step.ranking.rbegin(); it != step.ranking.rend(); ++it) {
    const Candidate* c = candidateAt(*it);
    if (!c || c->extraFit > step.displayThreshold) continue;
    const char* first = c->firstHalf.c_str();
    const char* second = c->secondHalf.c_str();
    if (!tests_) selected_.push_back(printfText("[%3i] %4.4s%4.4s", *it, first, second));
    else if (c->pValue >= 0.00001) selected_.push_back(printfText("[%3i] %4.4s%4.4s\t(%6.4f)", *it, first, second, c->pValue));
    else selected_.push_back(printfText("[%3i] %4.4s%4.4s\t(?.???\?)", *it, first, second));
  }
  // Text order equals position order up to 999, since a blank sorts before a digit: "[  2]"
  // precedes "[ 10]".
  std::sort(selected_.begin(), selected_.end());
  if (!candidates_.empty()) {
    // A shorter list clamps the index: 4 remembered with three candidates selects item 2.
    const int wanted = remembered_ >= 0 ? remembered_ : 0;
    initial_ = std::min(wanted, static_cast<int>(candidates_.size()) - 1);
  }
  // Used once, even when the list is empty; only another test sets it again.
  if (remembered_ >= 0) remembered_ = kNoRememberedItem;
}

std::string SelectionStepModel::selectedFitText() const { return printfText("%5.3f", selectedFit_); }
std::string SelectionStepModel::totalFitText() const { return printfText("%5.3f", totalFit_); }

StepButtonResult SelectionStepModel::include(std::optional<int> selectedItem) const {
  if (!validItem(selectedItem, candidates_.size())) return {std::nullopt, 6401, 3140};
  return {candidates_[static_cast<std::size_t>(*selectedItem)].number, 0, 0};
}

StepButtonResult SelectionStepModel::test(std::optional<int> selectedItem) {
  if (!validItem(selectedItem, candidates_.size())) return {std::nullopt, 6402, 3141};
  remembered_ = *selectedItem;
  // The sign tells a test from an inclusion: variable 9 answers -9 here and 9 from include().
  return {-candidates_[static_cast<std::size_t>(*selectedItem)].number, 0, 0};
}

}  // namespace gradwin::run
