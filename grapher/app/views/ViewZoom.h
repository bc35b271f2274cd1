#pragma once
// The zoom of a graph view: the factor of the page's true size shown on screen and how it
// follows the window's size (whole page, page width, or as chosen).

#include "draw/DrawTypes.h"

namespace gradplot {

// The values of the program's ZoomMode.
enum : int { kZoomWholePage = 1, kZoomPageWidth = 2, kZoomExplicit = 3 };

// The zooms, in percent, at which the page's width, or the whole page, fills the client area.
struct FitZooms {
  int pageWidthPercent = 0;
  int wholePagePercent = 0;
};

// pageDevice is the unzoomed page in device pixels; an empty page fits nothing (0, 0).
FitZooms CalcFitZooms(draw::Size client, draw::Size pageDevice);

// The mode of a zoom chosen in the zoom dialog: a fit when within 0.01 of it, whole page first.
int ModeOfChosenZoom(float zoom, const FitZooms& fits);

class ViewZoom {
 public:
  float Factor() const { return zoom_; }
  int Mode() const { return mode_; }
  void Set(float zoom, int mode) {
    zoom_ = zoom;
    mode_ = mode;
  }
  // A new view shows the whole page.
  void OnInitialUpdate(const FitZooms& fits);
  // The window was resized: the fit modes follow it; false when the zoom stayed.
  bool OnResize(const FitZooms& fits);
  void Choose(float zoom, const FitZooms& fits) { Set(zoom, ModeOfChosenZoom(zoom, fits)); }

 private:
  float zoom_ = 0.5f;
  int mode_ = kZoomExplicit;
};

}  // namespace gradplot
