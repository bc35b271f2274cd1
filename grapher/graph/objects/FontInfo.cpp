/*
 * Picks a PostScript font name and a set of approximate letter widths for a screen font, measures
 * strings with those widths, and escapes text for a PostScript-style string. MapFontName yields
 * the name and the metrics record together, so a caller can write the one and measure with the
 * other. GetTextWidth then works on the record's own table without any device. The records are
 * constants shared by all callers.
 */
#include "graph/objects/FontInfo.h"

#include <cstdio>
#include <cstring>

#include "asciicase/AsciiCase.h"

namespace graph {

namespace {

// Advance widths of characters 32 to 123 in 1/256 of the font size. The table gives space,
// digits, capitals (W and M wider), lower case (m and w wider, i j l f t narrower) and signs.
constexpr unsigned char kHelveticaWidths[92] = {70, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 100, 100, 100, 100, 100, 100, 100, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 240, 180, 180, 180, 180, 180, 180, 180, 180, 180, 240, 180, 180, 180, 100, 100, 100, 100, 100, 100, 140, 140, 140, 140, 140, 70, 140, 140, 70, 70, 140, 70, 230, 140, 140, 140, 140, 140, 140, 70, 140, 140, 230, 140, 140, 140, 100};
constexpr unsigned char kHelveticaBoldWidths[92] = {70, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 90, 90, 90, 90, 90, 90, 90, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 240, 170, 170, 170, 170, 170, 170, 170, 170, 170, 240, 170, 170, 170, 90, 90, 90, 90, 90, 90, 140, 140, 140, 140, 140, 60, 140, 140, 60, 60, 140, 60, 210, 140, 140, 140, 140, 140, 140, 60, 140, 140, 210, 140, 140, 140, 90};
constexpr unsigned char kTimesRomanWidths[92] = {60, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 90, 90, 90, 90, 90, 90, 90, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 230, 170, 170, 170, 170, 170, 170, 170, 170, 170, 230, 170, 170, 170, 90, 90, 90, 90, 90, 90, 130, 130, 130, 130, 130, 70, 130, 130, 70, 70, 130, 70, 200, 130, 130, 130, 130, 130, 130, 70, 130, 130, 200, 130, 130, 130, 90};
constexpr unsigned char kTimesItalicWidths[92] = {60, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 100, 100, 100, 100, 100, 100, 100, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 255, 180, 180, 180, 180, 180, 180, 180, 180, 180, 255, 180, 180, 180, 100, 100, 100, 100, 100, 100, 130, 130, 130, 130, 130, 70, 130, 130, 70, 70, 130, 70, 210, 130, 130, 130, 130, 130, 130, 70, 130, 130, 210, 130, 130, 130, 100};
constexpr unsigned char kTimesBoldWidths[92] = {60, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 100, 100, 100, 100, 100, 100, 100, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 210, 160, 160, 160, 160, 160, 160, 160, 160, 160, 210, 160, 160, 160, 100, 100, 100, 100, 100, 100, 130, 130, 130, 130, 130, 70, 130, 130, 70, 70, 130, 70, 180, 130, 130, 130, 130, 130, 130, 70, 130, 130, 180, 130, 130, 130, 100};
constexpr unsigned char kTimesBoldItalicWidths[92] = {60, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 120, 120, 120, 120, 120, 120, 120, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 240, 180, 180, 180, 180, 180, 180, 180, 180, 180, 240, 180, 180, 180, 120, 120, 120, 120, 120, 120, 110, 110, 110, 110, 110, 70, 110, 110, 70, 70, 110, 70, 200, 110, 110, 110, 110, 110, 110, 70, 110, 110, 200, 110, 110, 110, 120};
constexpr unsigned char kCourierWidths[92] = {60, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 120, 120, 120, 120, 120, 120, 120, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 200, 180, 180, 180, 180, 180, 180, 180, 180, 180, 200, 180, 180, 180, 120, 120, 120, 120, 120, 120, 160, 160, 160, 160, 160, 80, 160, 160, 80, 80, 160, 80, 150, 160, 160, 160, 160, 160, 160, 80, 160, 160, 150, 160, 160, 160, 120};
constexpr unsigned char kSymbolWidths[92] = {150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150};

// Each record takes its table, the width for bytes outside the table, and the height, the last two
// also in 1/256 of the font size. At size 12 a height of 278 gives 12 / 256 * 278, about 13.03.
const FontInfo kHelvetica(kHelveticaWidths, 140, 278);
const FontInfo kHelveticaBold(kHelveticaBoldWidths, 130, 278);
const FontInfo kTimesRoman(kTimesRomanWidths, 130, 273);
const FontInfo kTimesItalic(kTimesItalicWidths, 140, 273);
const FontInfo kTimesBold(kTimesBoldWidths, 130, 268);
const FontInfo kTimesBoldItalic(kTimesBoldItalicWidths, 130, 273);
const FontInfo kCourier(kCourierWidths, 140, 293);
const FontInfo kSymbol(kSymbolWidths, 150, 278);

}  // namespace

// Taking the table by reference to an array of exactly 92 makes a table of another length a
// compile error.
FontInfo::FontInfo(const unsigned char (&widths)[92], int defaultWidth, int height)
    : defaultWidth_(defaultWidth), height_(height) {
  // The record holds its own copy of the widths, so it does not depend on the source array
  // afterwards.
  std::memcpy(widths_, widths, sizeof widths_);
}

// The reference returned is to one of the constants above, so the caller must not free it and may
// keep it. psName is overwritten on every path.
const FontInfo& FontInfo::MapFontName(const draw::LogFont& font, std::string& psName) {
  // Lower-cased once so that the searches below ignore case; they look for a part of the name, so
  // "Times New Roman" matches "times".
  const std::string face = asciicase::lower(font.Face());
  const bool bold = font.weight >= 700;
  // Just the value 1 counts as italic here.
  const bool italic = font.italic == 1;
  // The tests run in order and the first match wins, so a face containing both "times" and
  // "symbol" is treated as Times. Each of the four Times styles has its own widths.
  if (face.find("times") != std::string::npos || face.find("garamond") != std::string::npos) {
    psName = bold ? (italic ? "Times-BoldItalic" : "Times-Bold") : (italic ? "Times-Italic" : "Times-Roman");
    return bold ? (italic ? kTimesBoldItalic : kTimesBold) : (italic ? kTimesItalic : kTimesRoman);
  }
  // The style changes the name but not the metrics: "Courier New" at weight 700 gives
  // "Courier-Bold" with the same record as plain Courier.
  if (face.find("courier") != std::string::npos) {
    psName = bold ? (italic ? "Courier-BoldOblique" : "Courier-Bold") : (italic ? "Courier-Oblique" : "Courier");
    return kCourier;
  }
  // Weight and italic are ignored for this face.
  if (face.find("symbol") != std::string::npos) {
    psName = "SymbolMT";
    return kSymbol;
  }
  // Fallback for any other face, an empty one included. Oblique styles share the widths of their
  // upright ones.
  psName = bold ? (italic ? "Helvetica-BoldOblique" : "Helvetica-Bold") : (italic ? "Helvetica-Oblique" : "Helvetica");
  return bold ? kHelveticaBold : kHelvetica;
}

float FontInfo::GetTextWidth(const std::string& text, float size) const {
  int sum = 0;
  // The bytes are read as unsigned, so those from 128 on cannot give a negative index; they, and
  // 124 to 127 and control bytes, take the default width.
  for (unsigned char c : text) sum += c >= 32 && c <= 123 ? widths_[c - 32] : defaultWidth_;
  // "Wi" in Helvetica sums to 240 + 70 = 310, which at size 12 is 12 / 256 * 310, about 14.53. An
  // empty string is 0 wide.
  return size / 256 * sum;
}

std::string EscapeAIText(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Tab and newline are let through here to reach their own short escapes below; other control
    // bytes, such as a carriage return, become octal.
    if (c >= 127 || (c < 32 && c != '\t' && c != '\n')) {
      char buf[8];
      // Always three digits, so that a digit following in the text is not read as part of the
      // escape: byte 233 becomes \351. With the backslash and the terminator this takes 5 of the 8
      // bytes.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '(' || c == ')' || c == '\\') {
      // A bare parenthesis or backslash could end the string early or start an escape.
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace graph
