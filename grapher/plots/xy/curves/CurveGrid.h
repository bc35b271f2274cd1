#pragma once
// Where a response curve is predicted and how far its predictions may be drawn.

#include <vector>

namespace graph::plots {

// resolution values evenly spaced over the nice axis range of [xmin, xmax] (each the previous
// plus the step, as the grid has always been made); false for fewer than two values or a
// range too narrow for ticks.
bool CurveGrid(float xmin, float xmax, int resolution, std::vector<float>& grid);

struct FittedBand {
  float low;
  float high;
};

// Half the data's range beyond either end, except that non-negative data are not taken below
// their minimum when the band would reach below zero (it then stretches a whole range upwards).
FittedBand LimitedBand(float ymin, float ymax);

}  // namespace graph::plots
