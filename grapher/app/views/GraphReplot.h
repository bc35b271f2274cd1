#pragma once
// The graph commands that the graph's project answers: rebuilding the graph from its first
// diagram's plot request (recreated, or with a new range of axes) and its residual plots, with
// the rules that enable them and the description's.

namespace graph {
class GraphDoc;
}

namespace gradplot {

// "Describe contents ...": a diagram none of whose components shows items of kind 6.
bool CanDescribeContents(const graph::GraphDoc& doc);
// "Recreate graph" and "Range of axes...": the project is open and the first diagram has plot
// contents, XY or ordination alike (both are rebuilt from the diagram's request).
bool CanReplot(const graph::GraphDoc& doc);
// "Residual plots ...": the project is open and the first diagram has a fitted model.
bool CanPlotResiduals(const graph::GraphDoc& doc);

// The first diagram's request becomes the current plot request and the project is asked to
// recreate the graph.
void RequestRecreate(graph::GraphDoc& doc);
// As RequestRecreate, with the range the axes-range dialog chose (its limits only when fixed).
void RequestAxesRange(graph::GraphDoc& doc, bool fixed, float hFrom, float hTo, float vFrom, float vTo);

}  // namespace gradplot
