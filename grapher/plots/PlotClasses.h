#pragma once
// Registration of the plot classes (contents, components and the models they keep), so graph
// files and new diagrams can create them. The graph model knows only its own classes; whoever
// reads or builds graphs of plots registers these first, with the host the plots are made for.

namespace graph::plots {

class PlotHost;

// Adds the plot classes to the graph classes; the objects they make are given the host (and its
// models' shell), whose services must outlive them. A later call replaces the host.
void RegisterPlotClasses(const PlotHost& host);

}  // namespace graph::plots
