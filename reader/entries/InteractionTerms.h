#pragma once
// Interaction variables: products of two variables of the file, stored behind them in each
// row and labelled after their factors.
#include <span>
#include <string>
#include <vector>

#include "Label.h"

namespace readerentry {

class InteractionTerms {
 public:
  // Factor numbers count the variables of the file from 1; count entries of each array.
  InteractionTerms(const int* firstFactors, const int* secondFactors, int count);

  int count() const { return count_; }
  // Checks every factor number against the variables of the file; a failure message or "".
  std::string check(int nVariables) const;
  // Fills the interaction values behind the nVariables values of the row.
  template <class Value>
  void fill(std::span<Value> row, int nVariables) const {
    for (std::size_t k = 0; k < first_.size(); ++k)
      row[static_cast<std::size_t>(nVariables) + k] =
          row[static_cast<std::size_t>(first_[k]) - 1] * row[static_cast<std::size_t>(second_[k]) - 1];
  }
  // Per interaction variable: characters 1-3 of its first factor's label, "*", characters
  // 1-4 of its second factor's label.
  std::vector<datafile::Label> labels(const std::vector<datafile::Label>& variableLabels) const;

 private:
  int count_;
  std::span<const int> first_;
  std::span<const int> second_;
};

}  // namespace readerentry
