#pragma once
// The classes of plot construction (contents and components) that graph files carry; plot
// construction defines them.
#include "graph/archive/GraphObject.h"

namespace graph {

void AddPlotClasses(ClassRegistry& registry);

}  // namespace graph
