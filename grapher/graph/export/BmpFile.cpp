/*
 * Turns a rendered image into the bytes of a BMP file and prepares the colours for the 8-bit form.
 * Both encoders start from Headers, which fixes the sizes and offsets that the bytes appended
 * after it must match. For 8 bits, GraphPalette gathers a document's colours, BitmapColourTable
 * extends such a list with greys and tints, and EncodeBmp8 maps each pixel to an entry of the
 * palette it is given.
 */
#include "graph/export/BmpFile.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "graph/document/GraphDoc.h"
#include "graph/drawing/ColorPalette.h"
#include "graph/export/LittleEndian.h"

namespace graph {
namespace {

// Bytes in a row, rounded up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
// 32 = 4 words, so 16 bytes for 15 bytes of pixels.
std::size_t Stride(int bitCount, int width) {
  return (static_cast<std::size_t>(bitCount) * width + 31) / 32 * 4;
}

std::string Headers(const PixelImage& image, int bitCount, int dpi) {
  const std::uint32_t colours = bitCount == 8 ? 256 : 0;
  const std::size_t imageSize = Stride(bitCount, image.width) * image.height;
  // File header, info header and 4 bytes per table entry: the pixels begin at byte 54 with 24 bits
  // and at 1078 with 8.
  const std::uint32_t offset = 14 + 40 + 4 * colours;
  const std::uint32_t perMetre = PixelsPerMetre(dpi);
  std::string out;
  out.reserve(offset + imageSize);
  out += "BM";
  Put32(out, static_cast<std::uint32_t>(offset + imageSize));
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(image.width));
  // A positive height means bottom-up rows, which is why both encoders start at the last row.
  Put32(out, static_cast<std::uint32_t>(image.height));
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(bitCount));
  Put32(out, 0);  // no compression
  Put32(out, static_cast<std::uint32_t>(imageSize));
  Put32(out, perMetre);
  Put32(out, perMetre);
  Put32(out, colours);
  Put32(out, 0);
  return out;
}

}  // namespace

std::string EncodeBmp24(const PixelImage& image, int dpi) {
  std::string out = Headers(image, 24, dpi);
  const std::size_t pad = Stride(24, image.width) - static_cast<std::size_t>(image.width) * 3;
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint32_t* p = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      const char bgr[3] = {static_cast<char>(BlueOf(p[x])), static_cast<char>(GreenOf(p[x])),
                           static_cast<char>(RedOf(p[x]))};
      out.append(bgr, 3);
    }
    out.append(pad, '\0');
  }
  return out;
}

std::string EncodeBmp8(const PixelImage& image, int dpi, const std::vector<draw::ColorRef>& palette) {
  std::string out = Headers(image, 8, dpi);
  const std::size_t used = std::min<std::size_t>(palette.size(), 256);
  // All 256 entries are written however short the palette is, because the pixel offset in the
  // headers counts them all.
  for (std::size_t i = 0; i < 256; ++i) {
    const draw::ColorRef c = i < used ? palette[i] : 0;
    out += static_cast<char>(draw::BlueOf(c));
    out += static_cast<char>(draw::GreenOf(c));
    out += static_cast<char>(draw::RedOf(c));
    out += '\0';
  }
  // Remembers the result for each distinct colour, so the search through the palette runs once per
  // colour and not once per pixel.
  std::unordered_map<std::uint32_t, std::uint8_t> nearest;
  const auto indexOf = [&](std::uint32_t pixel) {
    const std::uint32_t key = pixel & 0xFFFFFF;
    if (auto it = nearest.find(key); it != nearest.end()) return it->second;
    std::uint8_t best = 0;
    // -1 means no candidate yet. On a tie the earlier entry stays, and the black filler entries
    // are not searched; with an empty palette every pixel gets index 0, which is black.
    int bestDistance = -1;
    for (std::size_t i = 0; i < used; ++i) {
      const int dr = RedOf(pixel) - draw::RedOf(palette[i]);
      const int dg = GreenOf(pixel) - draw::GreenOf(palette[i]);
      const int db = BlueOf(pixel) - draw::BlueOf(palette[i]);
      const int d = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = static_cast<std::uint8_t>(i);
      }
    }
    nearest.emplace(key, best);
    return best;
  };
  const std::size_t pad = Stride(8, image.width) - static_cast<std::size_t>(image.width);
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint32_t* p = image.Row(y);
    for (int x = 0; x < image.width; ++x) out += static_cast<char>(indexOf(p[x]));
    out.append(pad, '\0');
  }
  return out;
}

std::vector<draw::ColorRef> GraphPalette(const GraphDoc& doc) {
  std::vector<draw::ColorRef> colours;
  doc.CollectColors(colours);
  ColorPalette palette;
  for (draw::ColorRef c : colours) palette.AddColor(c & 0x00FFFFFF);
  palette.CreatePalette();
  return palette.Palette();
}

std::vector<draw::ColorRef> BitmapColourTable(const std::vector<draw::ColorRef>& graphColours) {
  constexpr std::size_t kSize = 256, kGreys = 32;
  std::vector<draw::ColorRef> table;
  const auto add = [&table](draw::ColorRef c) {
    c &= 0x00FFFFFF;
    // Duplicates and whatever comes after the 256th entry are dropped, so the order of the add
    // calls is the order of priority.
    if (table.size() < kSize && std::find(table.begin(), table.end(), c) == table.end()) table.push_back(c);
  };
  for (draw::ColorRef c : graphColours) add(c);
  for (std::size_t i = 0; i < kGreys; ++i) {
    // Rounds to the nearest level: step 1 gives (255 + 15) / 31 = 8, and step 31 gives 255.
    const int v = static_cast<int>((i * 255 + (kGreys - 1) / 2) / (kGreys - 1));
    add(draw::Rgb(v, v, v));
  }
  const auto towardsWhite = [](int channel, int quarters) { return channel + (255 - channel) * quarters / 4; };
  // The half blend comes first, then the quarter and the three quarters: a channel of 100 gives
  // 177, 138 and 216.
  for (draw::ColorRef c : graphColours)
    for (int quarters : {2, 1, 3})
      add(draw::Rgb(towardsWhite(draw::RedOf(c), quarters), towardsWhite(draw::GreenOf(c), quarters),
                    towardsWhite(draw::BlueOf(c), quarters)));
  // The table may hold fewer than 256 colours; EncodeBmp8 fills up the rest.
  return table;
}

}  // namespace graph
