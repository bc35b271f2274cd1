#pragma once
// The letters that the bytes of a text stand for, by the one rule of every program: each valid
// UTF-8 sequence is its character, and each byte that is part of none is a letter of Latin-1 (an
// older file's text). The rule holds byte run by byte run, so that a line that gathers the names
// of several files (a log, a print file, a model's terms) shows each name as it was written,
// whatever its neighbours. Unicode's rules (clusters, widths, categories) come from ICU, whole
// and of one version. Toolkit-free: what is shown, measured, printed, exported and cut reads
// text through it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::u32string textLetters(std::string_view bytes);
// Where each of those letters begins, by byte, and the text's size after the last.
std::vector<std::size_t> letterStarts(std::string_view bytes);
std::string utf8Of(std::u32string_view letters);
// Whether every byte of the text belongs to a valid UTF-8 sequence (no Latin-1 letter in it).
bool isUtf8(std::string_view bytes);

// A letter of no place of its own: a non-spacing or enclosing mark drawn over or around the
// letter before it (an accent, a vowel sign, a variant selector), a format character (a joiner,
// a direction mark, a zero-width space), a Hangul vowel or final written letter by letter after
// its initial, or an emoji's skin tone.
bool isCombiningLetter(char32_t letter);
// The cells a letter takes in a fixed-pitch line, by its East Asian Width: none for a combining
// letter, two for a wide or full-width one, one for any other.
std::size_t letterCells(char32_t letter);
// The cells the text takes in a fixed-pitch line (line ends take none).
std::size_t textColumns(std::string_view bytes);
// Where each whole letter begins, by byte, and the text's size after the last: Unicode's
// extended grapheme clusters (a letter with its marks and vowel signs, Thai and Lao AM with the
// consonant before, a flag's two letters, a Hangul syllable written letter by letter, an emoji
// sequence). A name is split only there.
std::vector<std::size_t> wholeLetterStarts(std::string_view bytes);
// The same whole letters of a text in UTF-16, as a toolkit holds it, by unit: a surrogate
// without its pair is a letter of its own.
std::vector<std::size_t> wholeLetterStarts(std::u16string_view units);
// Whether a letter is written right to left: its bidirectional class is that of Hebrew or of
// Arabic letters (digits and signs take their direction from the text around them).
bool isRightToLeftLetter(char32_t letter);
// Whether a letter may turn the letters around it about: a right-to-left letter or mark, a digit
// or number sign of Arabic numbers, or a control that embeds, overrides or isolates a direction
// or ends one.
bool turnsDirection(char32_t letter);
// The start of the text that takes at most `columns` cells, cut between whole letters (a letter
// keeps its marks; a letter that would pass the last cell is left out); the bytes are kept as
// they are.
std::string firstColumns(std::string_view bytes, std::size_t columns);

}  // namespace platform
