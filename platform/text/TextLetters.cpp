#include "text/TextLetters.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>

namespace platform {
namespace {

// Calls each(at, length, letter) for the letters of the text in turn: a valid UTF-8 sequence is
// one letter, and so is each byte that begins none (Latin-1). ICU decodes: an ill-formed
// sequence (a stray or missing continuation byte, an over-long form, a surrogate, a value past
// U+10FFFF) gives its first byte alone, and the next letter begins at the byte after it.
template <typename EachLetter>
void forEachLetter(std::string_view bytes, EachLetter each) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  for (std::int32_t at = 0; at < length;) {
    std::int32_t next = at;
    UChar32 c = 0;
    U8_NEXT(s, next, length, c);
    if (c < 0) c = s[at], next = at + 1;
    each(static_cast<std::size_t>(at), static_cast<char32_t>(c));
    at = next;
  }
}

// The break iterator of extended grapheme clusters, one a thread (making one costs far more
// than using it); null when ICU has none to give.
icu::BreakIterator* clusterIterator() {
  thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return iterator.get();
}

// The cells a letter of a line takes; a line end none.
std::size_t cellsInLine(char32_t letter) { return letter == '\r' || letter == '\n' ? 0 : letterCells(letter); }

}  // namespace

std::u32string textLetters(std::string_view bytes) {
  std::u32string letters;
  letters.reserve(bytes.size());
  forEachLetter(bytes, [&](std::size_t, char32_t letter) { letters += letter; });
  return letters;
}

std::vector<std::size_t> letterStarts(std::string_view bytes) {
  std::vector<std::size_t> starts;
  forEachLetter(bytes, [&](std::size_t at, char32_t) { starts.push_back(at); });
  starts.push_back(bytes.size());
  return starts;
}

std::string utf8Of(std::u32string_view letters) {
  std::string out;
  out.reserve(letters.size());
  for (const char32_t c : letters) {
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool failed = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(c), failed);
    if (failed) continue;  // no character: a surrogate or a value past U+10FFFF
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
  }
  return out;
}

bool isUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(s, at, length, c);
    if (c < 0) return false;
  }
  return true;
}

bool isCombiningLetter(char32_t letter) {
  const auto c = static_cast<UChar32>(letter);
  const auto category = u_charType(c);
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR) return true;
  const auto hangul = u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE);
  return hangul == U_HST_VOWEL_JAMO || hangul == U_HST_TRAILING_JAMO || u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER);
}

std::size_t letterCells(char32_t letter) {
  if (isCombiningLetter(letter)) return 0;
  const auto width = u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

std::size_t textColumns(std::string_view bytes) {
  std::size_t columns = 0;
  forEachLetter(bytes, [&](std::size_t, char32_t letter) { columns += cellsInLine(letter); });
  return columns;
}

std::vector<std::size_t> wholeLetterStarts(std::string_view bytes) {
  // The letters in UTF-16, as ICU iterates them, and the byte where each unit's letter begins.
  std::u16string units;
  std::vector<std::size_t> byteOfUnit;
  forEachLetter(bytes, [&](std::size_t at, char32_t letter) {
    char16_t pair[U16_MAX_LENGTH];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(pair, length, static_cast<UChar32>(letter));
    units.append(pair, static_cast<std::size_t>(length));
    byteOfUnit.resize(units.size(), at);
  });
  byteOfUnit.push_back(bytes.size());
  std::vector<std::size_t> starts = wholeLetterStarts(units);
  for (std::size_t& start : starts) start = byteOfUnit[start];
  return starts;
}

std::vector<std::size_t> wholeLetterStarts(std::u16string_view units) {
  icu::BreakIterator* clusters = clusterIterator();
  std::vector<std::size_t> starts;
  if (!clusters) {
    // Without ICU's rules each code point stands alone.
    for (std::size_t at = 0; at < units.size(); ++at)
      if (at == 0 || !U16_IS_TRAIL(units[at]) || !U16_IS_LEAD(units[at - 1])) starts.push_back(at);
    starts.push_back(units.size());
    return starts;
  }
  // Read in place, not copied.
  const icu::UnicodeString text(false, units.data(), static_cast<std::int32_t>(units.size()));
  clusters->setText(text);
  for (std::int32_t at = clusters->first(); at != icu::BreakIterator::DONE; at = clusters->next())
    starts.push_back(static_cast<std::size_t>(at));
  if (starts.empty() || starts.back() != units.size()) starts.push_back(units.size());
  return starts;
}

bool isRightToLeftLetter(char32_t letter) {
  const auto direction = u_charDirection(static_cast<UChar32>(letter));
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool turnsDirection(char32_t letter) {
  switch (u_charDirection(static_cast<UChar32>(letter))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT:
    case U_LEFT_TO_RIGHT_ISOLATE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_FIRST_STRONG_ISOLATE:
    case U_POP_DIRECTIONAL_ISOLATE:
      return true;
    default:
      return false;
  }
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
