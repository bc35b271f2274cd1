#pragma once
// The six illustrations of the graph description (228 to 233), 350 by 233 pixels: arrows and
// correlations, projections, arrows, points, distances and the T-value biplot.
#include <QImage>

namespace gradplot {

// A null image for any other number.
QImage DescriptionPicture(int id);

}  // namespace gradplot
