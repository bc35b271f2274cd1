#pragma once
// The classes that graph files carry, by name and schema. Plot construction adds the classes of
// its contents and components through ExtendGraphClasses.

#include "graph/archive/GraphObject.h"

namespace graph {

ClassRegistry& GraphClasses();

// Has the adder add its classes to GraphClasses() when the registry is first used, or at once
// when it is in use already. A layer above the graph model calls this before main, so no class
// is made while programs are still starting.
void ExtendGraphClasses(void (*adder)(ClassRegistry&));

}  // namespace graph
