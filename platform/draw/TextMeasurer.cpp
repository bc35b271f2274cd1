/*
 * Sizes text by integer arithmetic on the font's height, and holds the measurer used for the
 * desktop.
 */
#include "draw/TextMeasurer.h"

#include <cstdlib>

#include "text/TextLetters.h"

namespace draw {

namespace {
// A font of height 0 asks for the device's default size.
int CharacterHeight(const LogFont& font) { return font.height == 0 ? 16 : std::abs(font.height); }
}  // namespace

Size FixedTextMeasurer::Extent(const LogFont& font, std::string_view text) const {
  const int h = CharacterHeight(font);
  return {static_cast<int>(platform::textColumns(text)) * h * 3 / 4, h};
}

TextMetrics FixedTextMeasurer::Metrics(const LogFont& font) const {
  const int h = CharacterHeight(font);
  TextMetrics m;
  m.height = h;
  // Adding 2 rounds to the nearest fifth: height 16 gives 66 / 5 = 13, leaving a descent of 3.
  m.ascent = (h * 4 + 2) / 5;
  m.descent = h - m.ascent;
  m.aveCharWidth = h * 3 / 4;
  return m;
}

namespace {
const FixedTextMeasurer kFixed;
const TextMeasurer* desktop = &kFixed;
}  // namespace

const TextMeasurer& DesktopTextMeasurer() { return *desktop; }
// Only the pointer is kept, so the measurer must outlive its use; null restores the fixed one.
void SetDesktopTextMeasurer(const TextMeasurer* measurer) { desktop = measurer ? measurer : &kFixed; }

}  // namespace draw
