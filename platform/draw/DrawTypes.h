#pragma once
// Value types of the drawing interface: device points and rectangles, colours, pens, brushes,
// fonts and text metrics, in the shapes the graph model was designed around.

#include <array>
#include <cstdint>
#include <string>

namespace draw {

// A colour as 0x00BBGGRR; the top byte carries flags such as palette-relative.
using ColorRef = std::uint32_t;
inline constexpr ColorRef kPaletteRelative = 0x02000000;

constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  bool operator==(const Size&) const = default;
};

// Right and bottom edges are exclusive, as on the devices the model draws on.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Rect&) const = default;
  Rect Normalized() const;
  bool IsEmpty() const { return right <= left || bottom <= top; }
};

enum PenStyle : int { kPenSolid = 0, kPenDash = 1, kPenDot = 2, kPenNull = 5 };

// A cosmetic pen (width 0: one device pixel) or a pen whose width is in logical units.
// Geometric pens end flat and join mitered; the others end and join round.
struct Pen {
  int style = kPenSolid;
  int width = 0;
  ColorRef color = 0;
  bool geometric = false;
  bool operator==(const Pen&) const = default;
};

// 16 rows of 16 pixels, the most significant bit leftmost; a 0-bit takes the text colour and a
// 1-bit the background colour of the context.
using PatternBits = std::array<std::uint16_t, 16>;

struct Brush {
  enum class Kind { kSolid, kHollow, kPattern };
  Kind kind = Kind::kHollow;
  ColorRef color = 0;
  PatternBits pattern{};
  bool operator==(const Brush&) const = default;
  static Brush Solid(ColorRef color) { return {Kind::kSolid, color, {}}; }
  static Brush Hollow() { return {}; }
  static Brush Pattern(const PatternBits& bits) { return {Kind::kPattern, 0, bits}; }
};

// The 60-byte logical font record: a negative height is the character height, a positive one
// the cell height; escapement is in tenths of a degree, counter-clockwise.
struct LogFont {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};
  bool operator==(const LogFont&) const = default;

  std::string Face() const;
  // Copies at most 31 characters, so the name always ends with a NUL.
  void SetFace(const std::string& face);
};
static_assert(sizeof(LogFont) == 60);

struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  bool operator==(const TextMetrics&) const = default;
};

// Text-alignment flags: horizontal (flags & 6) and vertical (flags & 0x18).
enum TextAlign : unsigned {
  kAlignLeft = 0,
  kAlignRight = 2,
  kAlignCenter = 6,
  kAlignTop = 0,
  kAlignBottom = 8,
  kAlignBaseline = 24,
};
inline constexpr unsigned kAlignHorizontalMask = 6;
inline constexpr unsigned kAlignVerticalMask = 0x18;

enum BkMode : int { kTransparent = 1, kOpaque = 2 };

}  // namespace draw
