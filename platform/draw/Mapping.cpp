/*
 * Converts points between logical and device units with one signed scale per axis, viewport extent
 * over window extent. The mode decides whether the extents are fixed or set by the caller. The
 * conversions work the scales out afresh from the stored extents, so a change takes effect at the
 * next call.
 */
#include "draw/Mapping.h"

#include <cmath>
#include <cstdlib>

namespace draw {

namespace {
int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void Mapping::SetMode(int mode, int pixelsPerInchX, int pixelsPerInchY) {
  mode_ = mode;
  switch (mode) {
    case kMapLoMetric:
      // 254 tenths of a millimetre are one inch, so 254 logical units span pixelsPerInchX device
      // units.
      windowExt_ = {254, 254};
      viewportExt_ = {pixelsPerInchX, -pixelsPerInchY};
      break;
    case kMapIsotropic:
    case kMapAnisotropic:
      break;  // extents stay as they were: a caller sets them after choosing these modes
    default:
      mode_ = kMapText;
      windowExt_ = {1, 1};
      viewportExt_ = {1, 1};
  }
}

bool Mapping::SetWindowExt(Size s) {
  if ((mode_ != kMapIsotropic && mode_ != kMapAnisotropic) || s.cx == 0 || s.cy == 0) return false;
  windowExt_ = s;
  // The fit overwrites the viewport extent, so a later window extent starts from the shrunk one.
  MakeIsotropic();
  return true;
}

bool Mapping::SetViewportExt(Size s) {
  if ((mode_ != kMapIsotropic && mode_ != kMapAnisotropic) || s.cx == 0 || s.cy == 0) return false;
  viewportExt_ = s;
  MakeIsotropic();
  return true;
}

// The isotropic mode shrinks the larger viewport extent so both axes scale alike.
void Mapping::MakeIsotropic() {
  if (mode_ != kMapIsotropic) return;
  const double sx = std::abs(double(viewportExt_.cx) / windowExt_.cx);
  const double sy = std::abs(double(viewportExt_.cy) / windowExt_.cy);
  if (sx > sy) {
    // The sign is put back so that a mirrored axis stays mirrored: window 100 by 100 with viewport
    // -200 by 100 gives -100 by 100.
    viewportExt_.cx = (viewportExt_.cx < 0 ? -1 : 1) * RoundHalfAway(sy * std::abs(windowExt_.cx));
  } else if (sy > sx) {
    viewportExt_.cy = (viewportExt_.cy < 0 ? -1 : 1) * RoundHalfAway(sx * std::abs(windowExt_.cy));
  }
}

double Mapping::ScaleX() const { return double(viewportExt_.cx) / windowExt_.cx; }
double Mapping::ScaleY() const { return double(viewportExt_.cy) / windowExt_.cy; }

Point Mapping::ToDevice(Point p) const {
  return {RoundHalfAway((p.x - windowOrg_.x) * ScaleX()) + viewportOrg_.x,
          RoundHalfAway((p.y - windowOrg_.y) * ScaleY()) + viewportOrg_.y};
}

Point Mapping::ToLogical(Point p) const {
  return {RoundHalfAway((p.x - viewportOrg_.x) / ScaleX()) + windowOrg_.x,
          RoundHalfAway((p.y - viewportOrg_.y) / ScaleY()) + windowOrg_.y};
}

}  // namespace draw
