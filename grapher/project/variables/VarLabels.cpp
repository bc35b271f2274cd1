/*
 * Gives tagged-text variables one shared class record, whose factory makes them without values.
 */
#include "project/variables/VarLabels.h"

namespace grapher {

const SerialClass& CVarLabels::Class() {
  static const SerialClass serialClass{"CVarLabels", 1, [] { return std::make_unique<CVarLabels>(); }};
  return serialClass;
}

}  // namespace grapher
