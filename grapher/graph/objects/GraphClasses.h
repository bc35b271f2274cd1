#pragma once
// The classes that graph files carry, by name and schema.

#include "archive/Archive.h"

namespace graph {

const ClassRegistry& GraphClasses();

}  // namespace graph
