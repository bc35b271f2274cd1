/*
 * Builds Qt fonts from logical fonts and measures text with them. Extent lays the text out through
 * FallbackText, so letters drawn in other fonts count with their own widths, whereas Metrics asks
 * the font alone. Both take one unit as one pixel.
 */
#include "draw/qt/QtTextMeasurer.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialogs/DisplayText.h"
#include "draw/qt/FallbackText.h"

namespace draw {

QFont ToQFont(const LogFont& font, double pixelsPerUnit) {
  QFont f(platform::displayText(font.Face()));
  const double height = font.height == 0 ? 16 : std::abs(font.height);
  // A positive height is the cell, which holds some leading above the characters.
  const double character = font.height > 0 ? height * 0.87 : height;
  // A height of 20 at 2 pixels per unit gives 17.4 * 2 = 34.8, so 35. Qt rejects a pixel size of
  // zero, hence the floor of 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(character * pixelsPerUnit))));
  f.setWeight(static_cast<QFont::Weight>(std::clamp<int>(font.weight == 0 ? 400 : font.weight, 100, 900)));
  f.setItalic(font.italic != 0);
  f.setUnderline(font.underline != 0);
  f.setStrikeOut(font.strikeOut != 0);
  return f;
}

Size QtTextMeasurer::Extent(const LogFont& font, std::string_view text) const {
  const QFont f = ToQFont(font, 1.0);
  const FallbackText laidOut(platform::displayText(std::string(text)), f);
  return {static_cast<int>(std::lround(laidOut.Width())), static_cast<int>(std::lround(laidOut.Ascent() + laidOut.Descent()))};
}

std::string QtTextMeasurer::Drawn(std::string_view text) const {
  const QString letters = platform::displayText(std::string(text));
  const QString drawn = WithStandIns(letters);
  // Text without replaced letters goes back as its own bytes, not as converted ones.
  return drawn == letters ? std::string(text) : drawn.toStdString();
}

TextMetrics QtTextMeasurer::Metrics(const LogFont& font) const {
  const QFontMetricsF m(ToQFont(font, 1.0));
  TextMetrics t;
  t.ascent = static_cast<int>(std::lround(m.ascent()));
  t.descent = static_cast<int>(std::lround(m.descent()));
  // Summed after rounding, so that the parts add up: 14.4 and 3.4 give 14 + 3 = 17.
  t.height = t.ascent + t.descent;
  t.externalLeading = static_cast<int>(std::lround(m.leading()));
  t.aveCharWidth = static_cast<int>(std::lround(m.averageCharWidth()));
  return t;
}

}  // namespace draw
