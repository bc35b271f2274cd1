#include "distord/core/DataPreparation.h"

#include <cmath>

#include "common/Presence.h"

namespace distord {

void transformData(SampleTable& table, Transformation transformation) {
  switch (transformation) {
    case Transformation::None: return;
    case Transformation::Log:
      // ln(y + 1) depends on the units of y by its nature, so this bound need not follow them:
      // a value just below 0 keeps its ln(y + 1), a lower one becomes 0.
      for (double& y : table.values) y = y > -1e-8 ? std::log1p(y) : 0.0;
      return;
    case Transformation::SquareRoot:
      for (double& y : table.values) y = y > 0.0 ? std::sqrt(y) : 0.0;
      return;
  }
}

int omitRareSpecies(const SampleTable& table, int minOccurrences, std::vector<char>& kept) {
  int omitted = 0;
  for (int k = 0; k < table.species; ++k) {
    int occurrences = 0;
    for (int i = 0; i < table.samples; ++i)
      if (tools::isPresent(table.at(i, k))) ++occurrences;
    const bool keep = occurrences >= minOccurrences;
    kept[static_cast<std::size_t>(k)] = keep ? 1 : 0;
    if (!keep) ++omitted;
  }
  return omitted;
}

}  // namespace distord
