#pragma once
// The classes that graph files carry, by name and schema. Plot construction adds the classes of
// its contents and components, for the host they are made for (graph::plots::RegisterPlotClasses),
// before graphs of plots are built or read.

#include "graph/archive/GraphObject.h"

namespace graph {

ClassRegistry& GraphClasses();

}  // namespace graph
