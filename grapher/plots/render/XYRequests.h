#pragma once
// Requests for the diagrams the render sheet draws of a project made from the bundled example.

#include <cstdint>

#include "graph/plotbase/PlotRequest.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph::plots {

// An ordination diagram of the item mask; a t-value biplot draws the Van Dobben circles of the
// explanatory variable numbered circleVariable (from 1; 0 none).
void RequestOrdination(PlotRequest& request, std::uint32_t itemMask, int circleVariable = 0);
// The environmental variable of the example's CCA whose circles the t-value biplot draws.
inline constexpr int kExampleCircleVariable = 2;
// The first species against the first environmental variable, labelled, over the samples.
void RequestSpeciesScatter(PlotRequest& request, const grapher::ProjectDoc& project);
// GLM, GAM and loess curves of the first three species along the first sample axis.
void RequestResponseCurves(PlotRequest& request, const grapher::ProjectDoc& project);
// A loess surface of the first species over the first two sample axes, drawn as contours.
void RequestResponseSurface(PlotRequest& request, const grapher::ProjectDoc& project);

}  // namespace graph::plots
