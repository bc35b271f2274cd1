/*
 * Gives integer-key variables one shared class record, whose factory makes them empty.
 */
#include "project/variables/VarIndex.h"

namespace grapher {

const SerialClass& CVarIndex::Class() {
  static const SerialClass serialClass{"CVarIndex", 1, [] { return std::make_unique<CVarIndex>(); }};
  return serialClass;
}

}  // namespace grapher
