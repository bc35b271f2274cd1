// Compiled into every target that links plot construction, so each program that can meet a graph
// file naming plot classes has them in the graph classes, though no code of its own names them.
#include "graph/objects/GraphClasses.h"
#include "plots/PlotClasses.h"

namespace {

[[maybe_unused]] const bool plotClassesAdded = (graph::ExtendGraphClasses(&graph::AddPlotClasses), true);

}  // namespace
