#pragma once
// Requests for the XY diagrams the render sheet draws of a project made from the bundled example.

#include "plot/PlotRequest.h"

namespace grapher {
class CProjectDoc;
}  // namespace grapher

namespace graph {

// The first species against the first environmental variable, labelled, over the samples.
void RequestSpeciesScatter(CPlotRequest& request, const grapher::CProjectDoc& project);
// GLM, GAM and loess curves of the first three species along the first sample axis.
void RequestResponseCurves(CPlotRequest& request, const grapher::CProjectDoc& project);
// A loess surface of the first species over the first two sample axes, drawn as contours.
void RequestResponseSurface(CPlotRequest& request, const grapher::CProjectDoc& project);

}  // namespace graph
