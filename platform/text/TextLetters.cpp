#include "text/TextLetters.h"

#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The character that a valid UTF-8 sequence at `at` encodes, and its length; nothing for an
// ill-formed one (a stray or missing continuation byte, an over-long form, a surrogate or a
// value beyond U+10FFFF), as the toolkit's decoder refuses them too.
std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, value = lead & 0x1F, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, value = lead & 0x0F, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, value = lead & 0x07, least = 0x10000;
  else return std::nullopt;
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return std::pair{value, length};
}

// Where each letter of one line begins, by byte, with a past-the-end entry; the letters too when
// asked for.
std::vector<std::size_t> lineLetters(std::string_view line, std::u32string* letters) {
  std::vector<std::size_t> starts;
  std::u32string decoded;
  bool utf8 = true;
  for (std::size_t at = 0; at < line.size();) {
    const auto character = utf8At(line, at);
    if (!character) {
      utf8 = false;
      break;
    }
    starts.push_back(at);
    decoded += character->first;
    at += character->second;
  }
  if (!utf8) {
    starts.clear();
    decoded.clear();
    for (std::size_t at = 0; at < line.size(); ++at) {
      starts.push_back(at);
      decoded += static_cast<char32_t>(static_cast<unsigned char>(line[at]));
    }
  }
  starts.push_back(line.size());
  if (letters) *letters += decoded;
  return starts;
}

template <typename EachLine>
void forEachLine(std::string_view bytes, EachLine each) {
  std::size_t from = 0;
  while (from < bytes.size()) {
    const std::size_t end = bytes.find('\n', from);
    const std::size_t to = end == std::string_view::npos ? bytes.size() : end + 1;
    if (!each(from, bytes.substr(from, to - from))) return;
    from = to;
  }
}

}  // namespace

std::u32string textLetters(std::string_view bytes) {
  std::u32string letters;
  letters.reserve(bytes.size());
  forEachLine(bytes, [&](std::size_t, std::string_view line) {
    lineLetters(line, &letters);
    return true;
  });
  return letters;
}

std::vector<std::size_t> letterStarts(std::string_view bytes) {
  std::vector<std::size_t> starts;
  forEachLine(bytes, [&](std::size_t from, std::string_view line) {
    const std::vector<std::size_t> inLine = lineLetters(line, nullptr);
    for (std::size_t i = 0; i + 1 < inLine.size(); ++i) starts.push_back(from + inLine[i]);
    return true;
  });
  starts.push_back(bytes.size());
  return starts;
}

std::string utf8Of(std::u32string_view letters) {
  std::string out;
  out.reserve(letters.size());
  for (char32_t c : letters) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool isCombiningLetter(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  // Combining diacritical marks of the Latin, Greek, Cyrillic, Hebrew and Arabic scripts and the
  // general ones, the zero-width joiners and the variation selectors.
  static constexpr Range kRanges[] = {
      {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
      {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
      {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x1AB0, 0x1AFF},
      {0x1DC0, 0x1DFF}, {0x200B, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
      {0x1F3FB, 0x1F3FF}, {0xE0100, 0xE01EF}};
  for (const Range& r : kRanges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

std::size_t textColumns(std::string_view bytes) {
  std::size_t columns = 0;
  for (char32_t c : textLetters(bytes))
    if (!isCombiningLetter(c) && c != '\r' && c != '\n') ++columns;
  return columns;
}

std::string firstColumns(std::string_view bytes, std::size_t columns) {
  std::size_t taken = 0;
  std::size_t cut = 0;
  forEachLine(bytes, [&](std::size_t from, std::string_view line) {
    std::u32string letters;
    const std::vector<std::size_t> starts = lineLetters(line, &letters);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const bool own = !isCombiningLetter(letters[i]) && letters[i] != '\r' && letters[i] != '\n';
      if (own && taken == columns) return false;
      if (own) ++taken;
      cut = from + starts[i + 1];
    }
    return true;
  });
  return std::string(bytes.substr(0, cut));
}

}  // namespace platform
