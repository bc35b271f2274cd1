#pragma once
// The contours of a diagram's fitted response model, made alike for every diagram that shows
// them: the user sees the model's summary and approves the contour levels when the global
// settings ask for it, the grid covers the diagram's axes, a binomial model's limited levels
// stay within 0..1, and a surface of negligible range is reported before the diagram gives up.

#include <memory>

#include "plots/PlotHost.h"
#include "plots/xy/contours/Surface.h"

namespace graph {
class CModel;
class PlotContents;
}  // namespace graph

namespace graph::plots {

inline constexpr const char* kNegligibleSurfaceRange =
    "The fitted values of the response variable have negligible\r\nrange! Cannot create contour diagram!";
inline constexpr const char* kTwoDistinctEach =
    "Each of the predictors has only two distinct\r\nvalues! Cancel diagram creation?";

// Fits the model (which holds its data) and traces its surface on the contents' axes; null when
// the fit, the user or the surface ends it. askTwoValuedPredictors: after the summary, whether
// to go on when both predictors have only two distinct values (XY diagrams ask).
std::unique_ptr<ContourSurface> FitDiagramSurface(const PlotHost& host, CModel& model, const PlotContents& contents,
                                            const FlattenInfo& smoothing, bool askTwoValuedPredictors);

}  // namespace graph::plots
