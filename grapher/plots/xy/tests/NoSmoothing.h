#pragma once
// Isolines traced as they are, so that tests can check their points.

#include "plots/xy/contours/Isoline.h"

namespace graph::plots {

inline FlattenInfo NoSmoothing() {
  FlattenInfo info;
  info.enabled = false;
  return info;
}

}  // namespace graph::plots
