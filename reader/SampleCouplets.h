#pragma once
// A sample of a condensed file gives each variable (species) one value. A couplet that names
// a variable again within the sample, on the same record or a later one, is refused by every
// reader of data files alike, naming the sample and the variable: the readers would otherwise
// disagree on which value counts, or whether the values add up.
#include <unordered_set>

namespace datafile {

class SampleCouplets {
 public:
  // A new sample begins: no variable is given yet.
  void begin() { given_.clear(); }
  // Notes the variable; false when the sample has given it already.
  bool first(int variable) { return given_.insert(variable).second; }

 private:
  std::unordered_set<int> given_;
};

}  // namespace datafile
