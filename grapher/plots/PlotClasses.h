#pragma once
// Registration of the plot classes (contents, components and the models they keep), so graph
// files can create them. The graph model knows only its own classes; whoever reads or builds
// graphs of plots registers these first.

namespace graph::plots {

// Adds the plot classes to the graph classes, once.
void RegisterPlotClasses();

}  // namespace graph::plots
