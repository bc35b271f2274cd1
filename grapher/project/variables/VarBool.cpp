/*
 * Supplies the class record of CVarBool, built once on first use.
 */
#include "project/variables/VarBool.h"

namespace grapher {

const SerialClass& CVarBool::Class() {
  static const SerialClass serialClass{"CVarBool", 1, [] { return std::make_unique<CVarBool>(); }};
  return serialClass;
}

}  // namespace grapher
