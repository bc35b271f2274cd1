#pragma once
// Measures text with the fonts of the running Qt application.

#include <QFont>
#include <string>
#include <string_view>

#include "draw/TextMeasurer.h"

namespace draw {

// The Qt font for a logical font whose height is taken as pixels.
QFont ToQFont(const LogFont& font, double pixelsPerUnit);

class QtTextMeasurer final : public TextMeasurer {
 public:
  Size Extent(const LogFont& font, std::string_view text) const override;
  TextMetrics Metrics(const LogFont& font) const override;
  // Each letter no installed font holds as "?".
  std::string Drawn(std::string_view text) const override;
};

}  // namespace draw
