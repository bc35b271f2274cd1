#include "DataPreparation.h"

#include <cmath>

namespace distord {

void transformData(SampleTable& table, Transformation transformation) {
  switch (transformation) {
    case Transformation::None: return;
    case Transformation::Log:
      for (float& y : table.values) y = y > -1e-8f ? static_cast<float>(std::log1p(static_cast<double>(y))) : 0.0f;
      return;
    case Transformation::SquareRoot:
      for (float& y : table.values) y = y > 0.0f ? std::sqrt(y) : 0.0f;
      return;
  }
}

int omitRareSpecies(const SampleTable& table, int minOccurrences, std::vector<char>& kept) {
  int omitted = 0;
  for (int k = 0; k < table.species; ++k) {
    int occurrences = 0;
    for (int i = 0; i < table.samples; ++i)
      if (table.at(i, k) > 1e-7f) ++occurrences;
    const bool keep = occurrences >= minOccurrences;
    kept[static_cast<std::size_t>(k)] = keep ? 1 : 0;
    if (!keep) ++omitted;
  }
  return omitted;
}

}  // namespace distord
