#pragma once
// Metrics of the standard PostScript fonts that exported labels are mapped to.

#include <string>

#include "draw/DrawTypes.h"

namespace graph {

class FontInfo {
 public:
  // The PostScript name for a font and the metrics record behind it.
  static const FontInfo& MapFontName(const draw::LogFont& font, std::string& psName);
  // The width of a string's bytes, one letter a byte (AiEncoding::Encode).
  float GetTextWidth(const std::string& text, float size) const;
  float GetHeight(float size) const { return size / 256 * height_; }

  FontInfo(const unsigned char (&widths)[92], int defaultWidth, int height);

 private:
  unsigned char widths_[92];
  int defaultWidth_;
  int height_;
};

// Text for an Illustrator string: octal escapes for the other control bytes and from byte 127
// on, and \t \n \( \) \\.
std::string EscapeAIText(const std::string& text);

}  // namespace graph
