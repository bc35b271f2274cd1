#include "text/TextLetters.h"

#include "text/LetterRanges.h"
#include "text/UnicodeMarks.h"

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

// Calls each(at, length, letter) for the letters of the text in turn, until it returns false: a
// valid UTF-8 sequence is one letter, and so is each byte that begins none (Latin-1).
template <typename EachLetter>
void forEachLetter(std::string_view bytes, EachLetter each) {
  for (std::size_t at = 0; at < bytes.size();) {
    const auto character = utf8At(bytes, at);
    const std::size_t length = character ? character->second : 1;
    if (!each(at, length, character ? character->first : char32_t{static_cast<unsigned char>(bytes[at])})) return;
    at += length;
  }
}

constexpr char32_t kZeroWidthJoiner = 0x200D;

// The cells a letter of a line takes; a line end none.
std::size_t cellsInLine(char32_t letter) { return letter == '\r' || letter == '\n' ? 0 : letterCells(letter); }

}  // namespace

std::u32string textLetters(std::string_view bytes) {
  std::u32string letters;
  letters.reserve(bytes.size());
  forEachLetter(bytes, [&](std::size_t, std::size_t, char32_t letter) {
    letters += letter;
    return true;
  });
  return letters;
}

std::vector<std::size_t> letterStarts(std::string_view bytes) {
  std::vector<std::size_t> starts;
  forEachLetter(bytes, [&](std::size_t at, std::size_t, char32_t) {
    starts.push_back(at);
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
  if (isNonSpacingMark(c)) return true;
  // Beside the marks: the vowels and finals of Hangul written letter by letter, the zero-width
  // spaces, joiners and direction marks, and the emoji skin tones.
  static constexpr LetterRange kRanges[] = {{0x1160, 0x11FF}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
                                      {0x2066, 0x2069}, {0xD7B0, 0xD7FF}, {0xFEFF, 0xFEFF}, {0x1F3FB, 0x1F3FF}};
  return inLetterRanges(c, kRanges);
}

std::size_t letterCells(char32_t c) {
  if (isCombiningLetter(c)) return 0;
  // The East Asian wide and full-width letters: Hangul, the CJK ideographs, kana and their
  // punctuation, the full-width forms, and the emoji shown as pictures.
  static constexpr LetterRange kWide[] = {
      {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
      {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
      {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
      {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
      {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
      {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
      {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
      {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
      {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
      {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
      {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F265},
      {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
      {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
  return inLetterRanges(c, kWide) ? 2 : 1;
}

std::size_t textColumns(std::string_view bytes) {
  std::size_t columns = 0;
  forEachLetter(bytes, [&](std::size_t, std::size_t, char32_t letter) {
    columns += cellsInLine(letter);
    return true;
  });
  return columns;
}

std::vector<std::size_t> wholeLetterStarts(std::string_view bytes) {
  std::vector<std::size_t> starts;
  char32_t before = 0;
  forEachLetter(bytes, [&](std::size_t at, std::size_t, char32_t letter) {
    const bool joins = !starts.empty() && (isCombiningLetter(letter) || isSpacingMark(letter) || before == kZeroWidthJoiner) &&
                       before != '\n' && before != '\r' && letter != '\n' && letter != '\r';
    if (!joins) starts.push_back(at);
    before = letter;
    return true;
  });
  starts.push_back(bytes.size());
  return starts;
}

std::string firstColumns(std::string_view bytes, std::size_t columns) {
  const std::vector<std::size_t> starts = wholeLetterStarts(bytes);
  std::size_t taken = 0;
  std::size_t cut = 0;
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const std::size_t cells = textColumns(bytes.substr(starts[k], starts[k + 1] - starts[k]));
    if (cells > 0 && taken + cells > columns) break;
    taken += cells;
    cut = starts[k + 1];
  }
  return std::string(bytes.substr(0, cut));
}

}  // namespace platform
