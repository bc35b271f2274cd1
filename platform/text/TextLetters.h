#pragma once
// The letters that the bytes of a text stand for, by the one rule of every program: each valid
// UTF-8 sequence is its character, and each byte that is part of none is a letter of Latin-1 (an
// older file's text). The rule holds byte run by byte run, so that a line that gathers the names
// of several files (a log, a print file, a model's terms) shows each name as it was written,
// whatever its neighbours. Toolkit-free: what is shown, measured, printed and exported reads text
// through it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::u32string textLetters(std::string_view bytes);
// Where each of those letters begins, by byte, and the text's size after the last.
std::vector<std::size_t> letterStarts(std::string_view bytes);
std::string utf8Of(std::u32string_view letters);

// A letter drawn over or around the one before it (a non-spacing or enclosing mark of any
// script: an accent, a vowel sign, a variant selector), or a letter of no width (a joiner, a
// direction mark), which takes no place of its own.
bool isCombiningLetter(char32_t letter);
// The cells a letter takes in a fixed-pitch line: none for one drawn over another, two for a
// wide letter (the East Asian wide and full-width ones, most emoji), one for any other.
std::size_t letterCells(char32_t letter);
// The cells the text takes in a fixed-pitch line (line ends take none).
std::size_t textColumns(std::string_view bytes);
// Where each whole letter begins, by byte, and the text's size after the last: a letter with
// the marks that belong to it (the combining letters drawn over it, the spacing vowel signs
// beside it) and a letter a joiner joins to it. A name is split only there.
std::vector<std::size_t> wholeLetterStarts(std::string_view bytes);
// The start of the text that takes at most `columns` cells, cut between whole letters (a letter
// keeps its marks; a letter that would pass the last cell is left out); the bytes are kept as
// they are.
std::string firstColumns(std::string_view bytes, std::size_t columns);

}  // namespace platform
