#pragma once
// The classes of plot construction (contents, components and the models they keep) that graph
// files carry.
#include "graph/archive/GraphObject.h"

namespace graph {

void AddPlotClasses(ClassRegistry& registry);

}  // namespace graph
