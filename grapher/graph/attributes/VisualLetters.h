#pragma once
// The letters of a text in the order a reader sees them from left to right, as the screen lays
// out a label's line: right-to-left runs turned round, mirrored brackets, Arabic letters in the
// forms they take joined to their neighbours. Formats that draw a string's letters one after
// the other, left to right, write these.

#include <string>
#include <string_view>

namespace graph {

// The text's letters (by the programs' one rule) in visual order, in a line that runs left to
// right; a combining accent stays after its letter, and the marks that only steer the order
// are dropped.
std::u32string VisualLetters(std::u32string_view letters);

// The letters a joined Arabic form stands for (a lam-alef ligature two); any other letter itself.
std::u32string LettersOfForm(char32_t letter);

}  // namespace graph
