#include "LabelFields.h"

#include <algorithm>
#include <vector>

#include "text/TextLetters.h"

namespace datafile {
namespace {

// Where the text from a label's first byte on begins: past the rest of a character whose UTF-8
// bytes the label before cut at its 8th byte. Nothing else crosses a label's end: each label is
// a field of its own, so a label ending in a virama, a joiner or a mark and one beginning with a
// mark are read as written, whatever a letter of their two texts together would be.
// characterStarts ends with the text's size, where every label past the text begins.
std::size_t pastCutCharacter(const std::vector<std::size_t>& characterStarts, std::size_t begin) {
  return *std::lower_bound(characterStarts.begin(), characterStarts.end(), std::min(begin, characterStarts.back()));
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// 8 bytes a label, as the programs write them: a label begins past the rest of a character
// that the label before left out.
LabelFields byteFields(const std::vector<std::size_t>& characterStarts, std::size_t count) {
  LabelFields fields;
  for (std::size_t k = 0; k <= count; ++k) fields.push_back(pastCutCharacter(characterStarts, k * kLabelWidth));
  return fields;
}

// 8 characters a label, as tools that pad labels by characters write UTF-8.
LabelFields characterFields(const std::vector<std::size_t>& starts, std::size_t size, std::size_t count) {
  LabelFields fields;
  for (std::size_t k = 0; k <= count; ++k)
    fields.push_back(k * kLabelWidth < starts.size() ? starts[k * kLabelWidth] : size);
  return fields;
}

// Nothing but blanks past the last label's field.
bool nothingPast(std::string_view text, const LabelFields& fields) {
  return text.find_first_not_of(" \t", fields.back()) == std::string_view::npos;
}

// The line reads whole by bytes: no label's end cuts a character and nothing stands past the last
// label. Blanks past it count as something where the line holds exactly `count` labels of 8
// characters: they pad its last label by characters.
bool wholeByBytes(std::string_view text, const LabelFields& bytes, std::size_t characters) {
  const std::size_t count = bytes.size() - 1;
  for (std::size_t k = 1; k <= count; ++k)
    if (k * kLabelWidth < text.size() && bytes[k] != k * kLabelWidth) return false;
  const std::size_t end = count * kLabelWidth;
  return nothingPast(text, bytes) && (text.size() <= end || characters != end);
}

// Each label begins with its name, as a padding writes it: none begins with a blank but one
// blank throughout (whose name is empty).
bool namesBeginLabels(std::string_view text, const LabelFields& fields) {
  for (std::size_t k = 0; k + 1 < fields.size(); ++k) {
    const std::string_view label = text.substr(fields[k], fields[k + 1] - fields[k]);
    if (!label.empty() && label.front() == ' ' && label.find_first_not_of(' ') != std::string_view::npos)
      return false;
  }
  return true;
}

// A label padded by characters holds its name and the blanks after it: no run of blanks within
// it (two or more, more than a name of two words holds) is followed by more text.
bool paddedAfterItsName(std::string_view label) {
  const std::size_t run = label.find("  ");
  return run == std::string_view::npos || label.find_first_not_of(' ', run) == std::string_view::npos;
}

// The line reads whole by characters: nothing stands past the last label, no label that the
// line holds by bytes lies past its end by characters (a name longer than its label, of letters
// of several bytes, is no padding by characters), each label holds its name and then blanks, and
// the line ends where a padding by characters would end it: with its last label of 8 characters,
// or on a letter (the blanks after it left off).
bool wholeByCharacters(std::string_view text, const LabelFields& bytes, const LabelFields& characters,
                       std::size_t characterCount) {
  const auto within = [&text](const LabelFields& fields) {
    return std::count_if(fields.begin(), fields.end() - 1, [&text](std::size_t begin) { return begin < text.size(); });
  };
  const std::size_t count = characters.size() - 1;
  for (std::size_t k = 0; k < count; ++k)
    if (!paddedAfterItsName(text.substr(characters[k], characters[k + 1] - characters[k]))) return false;
  const bool endsAsPadded = characterCount >= count * kLabelWidth || text.empty() || !isBlank(text.back());
  return nothingPast(text, characters) && within(characters) >= within(bytes) && endsAsPadded;
}

}  // namespace

LinePlacing placeLabels(std::string_view text, std::size_t count) {
  LinePlacing placing;
  std::vector<std::size_t> starts = platform::letterStarts(text);
  placing.bytes = byteFields(starts, count);
  placing.characters = placing.bytes;
  if (!platform::isUtf8(text)) return placing;
  starts.pop_back();
  if (starts.size() == text.size()) return placing;
  const LabelFields characters = characterFields(starts, text.size(), count);
  if (characters == placing.bytes) return placing;
  placing.characters = characters;
  const bool bytes = wholeByBytes(text, placing.bytes, starts.size()) && namesBeginLabels(text, placing.bytes);
  const bool byCharacters =
      wholeByCharacters(text, placing.bytes, characters, starts.size()) && namesBeginLabels(text, characters);
  placing.padding = bytes ? (byCharacters ? LinePadding::Either : LinePadding::Bytes)
                          : (byCharacters ? LinePadding::Characters : LinePadding::Neither);
  return placing;
}

std::string_view nameRunningOn(std::string_view text, const LabelFields& fields, std::size_t k) {
  const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
  const std::size_t begin = fields[k];
  if (k == 0 || begin >= text.size() || !small(text[begin - 1]) || !small(text[begin])) return {};
  const std::size_t end = std::min(fields[k + 1], text.size());
  std::size_t wordEnd = begin;
  while (wordEnd < end && !isBlank(text[wordEnd])) ++wordEnd;
  std::size_t next = wordEnd;
  while (next < end && isBlank(text[next])) ++next;
  std::size_t wordBegin = begin;
  while (wordBegin > 0 && !isBlank(text[wordBegin - 1])) --wordBegin;
  if (next >= end && wordBegin <= fields[k - 1]) return {};
  return text.substr(wordBegin, wordEnd - wordBegin);
}

}  // namespace datafile
