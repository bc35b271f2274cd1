#pragma once
// Measures text in a font, in the units of the font's height: the drawing contexts ask it for
// extents and metrics, so that layout code can be tested without a windowing system.

#include <string>
#include <string_view>

#include "draw/DrawTypes.h"

namespace draw {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Size Extent(const LogFont& font, std::string_view text) const = 0;
  virtual TextMetrics Metrics(const LogFont& font) const = 0;
  // The text as it is drawn, in every picture and file alike: the measurer's fonts may stand a
  // sign in for a letter none of them holds. The bytes as given where they stand for themselves.
  virtual std::string Drawn(std::string_view text) const { return std::string(text); }
};

// A measurer with fixed proportions: every cell of a fixed-pitch line is three quarters of the
// character height wide (a wide letter takes two, an accent drawn over a letter none), the
// ascent is four fifths of it. Tests and layout checks use it for exact numbers.
class FixedTextMeasurer final : public TextMeasurer {
 public:
  Size Extent(const LogFont& font, std::string_view text) const override;
  TextMetrics Metrics(const LogFont& font) const override;
};

// The measurer of the screen, for layout done away from any drawing pass; fixed proportions
// until the program installs its own at start-up.
const TextMeasurer& DesktopTextMeasurer();
void SetDesktopTextMeasurer(const TextMeasurer* measurer);

}  // namespace draw
