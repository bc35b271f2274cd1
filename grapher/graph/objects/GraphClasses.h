#pragma once
// The classes that graph files carry, by name and schema. Plot construction adds the classes of
// its components.

#include "graph/archive/GraphObject.h"

namespace graph {

ClassRegistry& GraphClasses();

}  // namespace graph
