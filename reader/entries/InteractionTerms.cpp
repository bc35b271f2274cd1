/*
 * Keeps the factor pairs of the interaction variables as spans over the caller's arrays, which
 * must outlive the object. check has to pass before fill or labels, since both use factor number
 * minus 1 as an index.
 */
#include "entries/InteractionTerms.h"

#include "entries/CallerArray.h"
#include "entries/EntryMessages.h"

namespace readerentry {

InteractionTerms::InteractionTerms(const int* firstFactors, const int* secondFactors, int count)
    : count_(count), first_(callerArray(firstFactors, count)), second_(callerArray(secondFactors, count)) {}

std::string InteractionTerms::check(int nVariables) const {
  // A negative count leaves both spans empty, so the loop below would accept it without this test.
  if (count_ < 0) return messages::kNegativeInteractions;
  // With 4 variables the pair (2, 5) fails on 5; the pair (2, 2) passes and gives a square.
  for (std::size_t k = 0; k < first_.size(); ++k)
    for (int factor : {first_[k], second_[k]})
      if (factor < 1 || factor > nVariables)
        return messages::interactionFactor(static_cast<int>(k) + 1, factor, nVariables);
  return {};
}

std::vector<datafile::Label> InteractionTerms::labels(const std::vector<datafile::Label>& variableLabels) const {
  std::vector<datafile::Label> out;
  for (std::size_t k = 0; k < first_.size(); ++k) {
    const datafile::Label& a = variableLabels.at(static_cast<std::size_t>(first_[k]) - 1);
    const datafile::Label& b = variableLabels.at(static_cast<std::size_t>(second_[k]) - 1);
    out.push_back(datafile::productLabel(a, b));
  }
  return out;
}

}  // namespace readerentry
