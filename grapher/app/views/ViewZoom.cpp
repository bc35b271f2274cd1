/*
 * Derives whole-percent fit zooms from the client and page sizes, and keeps a view's zoom in step
 * with them while its mode is a fit.
 */
#include "app/views/ViewZoom.h"

#include <algorithm>
#include <cmath>

#include "graph/geometry/RoundNearest.h"

namespace gradplot {

FitZooms CalcFitZooms(draw::Size client, draw::Size pageDevice) {
  if (pageDevice.cx <= 0 || pageDevice.cy <= 0) return {};
  const double w = double(client.cx) / pageDevice.cx;
  const double h = double(client.cy) / pageDevice.cy;
  // A client of 620 x 760 and a page of 1000 x 1000 give 62 for both; a client height of 500
  // lowers the whole page to 50.
  return {graph::RoundNearest(w * 100), graph::RoundNearest(std::min(w, h) * 100)};
}

int ModeOfChosenZoom(float zoom, const FitZooms& fits) {
  if (std::fabs(zoom - fits.wholePagePercent * 0.01) < 0.01) return kZoomWholePage;
  if (std::fabs(zoom - fits.pageWidthPercent * 0.01) < 0.01) return kZoomPageWidth;
  return kZoomExplicit;
}

void ViewZoom::OnInitialUpdate(const FitZooms& fits) {
  // Without a usable fit the zoom and mode stay as they were.
  if (fits.wholePagePercent > 0) Set(fits.wholePagePercent * 0.01f, kZoomWholePage);
}

bool ViewZoom::OnResize(const FitZooms& fits) {
  const float before = zoom_;
  if (mode_ == kZoomWholePage && fits.wholePagePercent > 0) zoom_ = fits.wholePagePercent * 0.01f;
  if (mode_ == kZoomPageWidth && fits.pageWidthPercent > 0) zoom_ = fits.pageWidthPercent * 0.01f;
  return zoom_ != before;
}

}  // namespace gradplot
