#pragma once
// The choices of the bitmap and PNG export dialogs: the resolution from a fixed list, the pixel
// size it gives the picture, and (bitmaps only) the colour depth.

#include <string>
#include <vector>

namespace graph {

// Pixels across a length in millimetres at dpi, the fraction dropped.
int PixelsAt(double dpi, double millimetres);

class BitmapExportOptions {
 public:
  // The entries of the resolution list, as shown.
  static const std::vector<std::string>& ResolutionTexts();

  // The entry within 1 of resolution is selected, else "100". A bitmap's colour depth other
  // than 0 (8 bits) or 1 (24 bits) becomes 1; a PNG has none.
  BitmapExportOptions(double widthMm, double heightMm, double resolution, bool png, int colourDepth = -1);

  // -1 clears the selection and gives a 0 x 0 picture.
  void SelectResolution(int index);
  int SelectedIndex() const { return selected_; }
  double Resolution() const { return resolution_; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  bool IsPng() const { return png_; }
  int ColourDepth() const { return colourDepth_; }
  void SetColourDepth(int depth) { colourDepth_ = depth; }
  bool TrueColour() const { return colourDepth_ == 1; }

 private:
  double widthMm_;
  double heightMm_;
  double resolution_;
  bool png_;
  int colourDepth_;
  int selected_ = -1;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
};

}  // namespace graph
