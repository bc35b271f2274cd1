#include "graph/describe/InterpretationRtf.h"

#include <cstdio>

#include "project/log/RtfText.h"

namespace graph {
namespace {

using Kind = InterpretationBlock::Kind;

// Fonts: 0 Times New Roman, 1 Arial. Colour 1: the heading's blue. Sizes in half-points, from
// the dialog's 256 and 192 twips.
std::string ParagraphStart(Kind kind) {
  switch (kind) {
    case Kind::kHeading: return "\\pard\\qc\\li0\\plain\\f1\\fs26\\b\\cf1 ";
    case Kind::kBoldPlain: return "\\pard\\ql\\li460\\plain\\f0\\fs19\\b ";
    case Kind::kBullet: return "\\pard\\ql\\fi-360\\li460\\plain\\f0\\fs19 \\'95\\tab ";
    case Kind::kPlain: break;
  }
  return "\\pard\\ql\\li460\\plain\\f0\\fs19 ";
}

void AppendPicture(std::string& out, const RtfPicture& picture) {
  // Shown at 96 pixels per inch: 15 twips a pixel.
  out += "\\pard\\ql\\li460{\\pict\\pngblip\\picw" + std::to_string(picture.width) + "\\pich" +
         std::to_string(picture.height) + "\\picwgoal" + std::to_string(picture.width * 15) + "\\pichgoal" +
         std::to_string(picture.height * 15) + "\n";
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < picture.png.size(); ++i) {
    const auto byte = static_cast<unsigned char>(picture.png[i]);
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
    if (i % 64 == 63) out += '\n';
  }
  out += "}\\par\n";
}

}  // namespace

std::string InterpretationRtf(const std::vector<InterpretationBlock>& blocks, const std::map<int, RtfPicture>& pictures) {
  std::string out =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\n"
      "{\\colortbl ;\\red8\\green8\\blue220;}\n"
      "\\viewkind4\\uc1\n";
  for (const InterpretationBlock& block : blocks) {
    out += ParagraphStart(block.kind);
    grapher::AppendRtfLetters(out, block.text);
    if (const auto picture = pictures.find(block.picture); block.picture != 0 && picture != pictures.end())
      AppendPicture(out, picture->second);
  }
  return out + "}\n";
}

std::string InterpretationPlainText(const std::vector<InterpretationBlock>& blocks) {
  std::string text;
  for (const InterpretationBlock& block : blocks)
    for (char c : block.text)
      if (c != '\r') text += c;
  return text;
}

}  // namespace graph
