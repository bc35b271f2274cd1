#pragma once
// The slices of pie symbols: a sample's pie shows its species by species class, a species' pie
// its samples by sample class. Shared by the ordination, attribute-plot and XY components.
#include "plots/PlotHost.h"
#include "project/lists/Availability.h"
#include "project/selections/ClassInfo.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph {
class PlotComponent;
}  // namespace graph

namespace graph::plots {

// Pies are drawn for symbol components and for attribute symbols that have no fitted model.
bool DrawsPies(const PlotComponent& component);

// When the project asks for pies of the item kind: the items of the other kind that make the
// slices (not suppressed or enforced, in its chosen group, passing the fit limits on the two axes
// and, with weights, the weight limits) and their classes. A missing classification of the other
// kind is reported; false then, and for kinds other than species and samples.
bool PieSliceItems(const PlotHost& host, const grapher::ProjectDoc& project, int itemKind, int hAxis, int vAxis,
                   grapher::CClassInfo& classes, grapher::CAvailability& slices);

}  // namespace graph::plots
