#pragma once
// Letters for the single-byte strings of the Illustrator file and the placeable metafile: a
// letter followed by a combining accent is put together as the one letter a code page may hold,
// and a writer names the letters its format could not hold, with the texts they stood in.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace graph {

// The letters with each base letter and the combining accents after it put together where
// Unicode has one letter for them ("e" and U+0301 as "é"); other letters unchanged.
std::u32string ComposedLetters(std::u32string_view letters);

class LostLetters {
 public:
  // `letter` of `text` was written as "?".
  void Add(const std::string& text, char32_t letter);
  bool Empty() const { return texts_.empty(); }
  // "2 texts hold letters that the FORMAT cannot hold; they are written as "?": Żaba (Ż),
  // 草地 (草, 地)", the first ten texts named; empty when none was lost.
  std::string Note(const std::string& formatName) const;

 private:
  std::vector<std::pair<std::string, std::u32string>> texts_;
};

}  // namespace graph
