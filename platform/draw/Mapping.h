#pragma once
// The map from logical to device coordinates: a window (origin and extent in logical units)
// onto a viewport (origin and extent in device units).

#include "draw/DrawTypes.h"

namespace draw {

enum MapMode : int { kMapText = 1, kMapLoMetric = 2, kMapIsotropic = 7, kMapAnisotropic = 8 };

class Mapping {
 public:
  // pixelsPerInch sizes the metric mode: one logical unit is a tenth of a millimetre, y upwards.
  void SetMode(int mode, int pixelsPerInchX, int pixelsPerInchY);
  int Mode() const { return mode_; }
  void SetWindowOrg(Point p) { windowOrg_ = p; }
  void SetViewportOrg(Point p) { viewportOrg_ = p; }
  // Extents are only changeable in the two scaled modes; a zero extent is refused.
  bool SetWindowExt(Size s);
  bool SetViewportExt(Size s);
  Point WindowOrg() const { return windowOrg_; }
  Point ViewportOrg() const { return viewportOrg_; }
  Size WindowExt() const { return windowExt_; }
  Size ViewportExt() const { return viewportExt_; }

  Point ToDevice(Point logical) const;
  Point ToLogical(Point device) const;
  // Device units per logical unit on each axis, with sign.
  double ScaleX() const;
  double ScaleY() const;

 private:
  void MakeIsotropic();
  int mode_ = kMapText;
  Point windowOrg_;
  Point viewportOrg_;
  Size windowExt_{1, 1};
  Size viewportExt_{1, 1};
};

}  // namespace draw
