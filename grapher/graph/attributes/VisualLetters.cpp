#include "graph/attributes/VisualLetters.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace graph {
namespace {

std::u16string Utf16(std::u32string_view letters) {
  std::u16string units;
  units.reserve(letters.size());
  for (char32_t letter : letters) {
    UChar pair[2];
    std::int32_t n = 0;
    U16_APPEND_UNSAFE(pair, n, static_cast<UChar32>(letter));
    units.append(pair, static_cast<std::size_t>(n));
  }
  return units;
}

std::u32string Utf32(std::u16string_view units) {
  std::u32string letters;
  letters.reserve(units.size());
  const auto n = static_cast<std::int32_t>(units.size());
  for (std::int32_t i = 0; i < n;) {
    UChar32 letter = 0;
    U16_NEXT(units.data(), i, n, letter);
    letters += static_cast<char32_t>(letter);
  }
  return letters;
}

// The Arabic letters in their joined forms, in the text's own order; a lam and an alef become
// their one ligature. The library writes a mark (a damma, a shadda) as a spacing form of its
// own beside its letter; the letters are shaped with the marks among them, which they join
// across, and each mark then stays as written, drawn over the letter before it.
bool Shaped(std::u16string& units) {
  constexpr std::uint32_t kOptions = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_FIXED_SPACES_NEAR;
  const auto n = static_cast<std::int32_t>(units.size());
  std::u16string shaped(units.size(), u'\0');
  UErrorCode error = U_ZERO_ERROR;
  u_shapeArabic(units.data(), n, shaped.data(), n, kOptions, &error);
  if (U_FAILURE(error)) return false;
  std::u16string kept;
  kept.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (u_charType(units[i]) == U_NON_SPACING_MARK)
      kept += units[i];
    else if (shaped[i] != u' ' || units[i] == u' ')  // the room a ligature left is no blank of the text
      kept += shaped[i];
  }
  units = std::move(kept);
  return true;
}

struct CloseBidi {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

bool Reordered(std::u16string& units) {
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, CloseBidi> bidi(ubidi_open());
  if (!bidi) return false;
  const auto n = static_cast<std::int32_t>(units.size());
  // A label's line runs left to right, as the screen draws it.
  constexpr UBiDiLevel kLeftToRight = 0;
  ubidi_setPara(bidi.get(), units.data(), n, kLeftToRight, nullptr, &error);
  if (U_FAILURE(error)) return false;
  constexpr std::uint16_t kOptions = UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING | UBIDI_REMOVE_BIDI_CONTROLS;
  std::u16string visual(units.size(), u'\0');
  const std::int32_t size = ubidi_writeReordered(bidi.get(), visual.data(), n, kOptions, &error);
  if (U_FAILURE(error)) return false;
  visual.resize(static_cast<std::size_t>(size));
  units = std::move(visual);
  return true;
}

}  // namespace

std::u32string VisualLetters(std::u32string_view letters) {
  if (letters.empty()) return {};
  std::u16string units = Utf16(letters);
  // The library fails only when it runs out of memory; the text then stays in the order typed.
  if (!Shaped(units) || !Reordered(units)) return std::u32string(letters);
  return Utf32(units);
}

std::u32string LettersOfForm(char32_t letter) {
  const bool arabicForm = (letter >= 0xFB50 && letter <= 0xFDFF) || (letter >= 0xFE70 && letter <= 0xFEFF);
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* compatible = arabicForm ? unorm2_getNFKDInstance(&error) : nullptr;
  char16_t units[8];
  const std::int32_t n = compatible && U_SUCCESS(error)
                             ? unorm2_getDecomposition(compatible, static_cast<UChar32>(letter), units, 8, &error)
                             : -1;
  if (n <= 0 || U_FAILURE(error)) return std::u32string(1, letter);
  return Utf32(std::u16string_view(units, static_cast<std::size_t>(n)));
}

}  // namespace graph
