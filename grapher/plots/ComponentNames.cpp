/*
 * Maps a component's short name to its code by a linear search of a fixed table, with an exact,
 * case-sensitive match; several names share one code.
 */
#include "plots/ComponentNames.h"

#include <array>
#include <utility>

namespace graph::plots {

int ComponentCodeOf(const std::string& shortName) {
  // The extent must match the number of rows: a spare element would hold a null name, which cannot
  // be compared with a string.
  static const std::array<std::pair<const char*, int>, 15> kTable{{
      {"Spec", kCodeSpecies},      {"BipE", kCodeVariableArrows}, {"PBipE", kCodeVariableArrows},
      {"CenE", kCodePoints},       {"PCenE", kCodePoints},        {"Samp", kCodePoints},
      {"StBi", kCodeTValues},      {"PStBi", kCodeTValues},       {"EtBi", kCodeTValues},
      {"PEtBi", kCodeTValues},     {"SpecAttr", kCodeSpecies},    {"SampAttr", kCodePoints},
      {"EnvVAttr", kCodeVariableArrows}, {"PasVAttr", kCodeVariableArrows}, {"Regr", kCodeRegression},
  }};
  for (const auto& [name, code] : kTable)
    if (shortName == name) return code;
  return -1;
}

}  // namespace graph::plots
