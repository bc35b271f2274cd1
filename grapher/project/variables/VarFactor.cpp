/*
 * Supplies the class record of CVarFactor, linked to that of its base, CVarLabels.
 */
#include "project/variables/VarFactor.h"

namespace grapher {

const SerialClass& CVarFactor::Class() {
  static const SerialClass serialClass{"CVarFactor", 1, [] { return std::make_unique<CVarFactor>(); },
                                       &CVarLabels::Class()};
  return serialClass;
}

}  // namespace grapher
