#include "LabelFields.h"

#include <algorithm>

#include "format/CharacterBoundary.h"

namespace datafile {
namespace {

// Where the text from a label's first byte on begins: past the rest of a character that
// the label before left out.
std::size_t pastCutCharacter(std::string_view text, std::size_t begin) {
  if (begin == 0 || begin >= text.size() ||
      fmtio::wholeCharacters(text.substr(begin - kLabelWidth), kLabelWidth) == kLabelWidth)
    return begin;
  while (begin < text.size() && fmtio::isContinuationByte(text[begin])) ++begin;
  return begin;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// 8 bytes a label, as the programs write them: a label begins past the rest of a character
// that the label before left out.
LabelFields byteFields(std::string_view text, std::size_t count) {
  LabelFields fields;
  for (std::size_t k = 0; k <= count; ++k)
    fields.push_back(std::min(text.size(), pastCutCharacter(text, k * kLabelWidth)));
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

// The line reads whole by characters: nothing stands past the last label, and no label that the
// line holds by bytes lies past its end by characters (a name longer than its label, of letters of
// several bytes, is no padding by characters).
bool wholeByCharacters(std::string_view text, const LabelFields& bytes, const LabelFields& characters) {
  const auto within = [&text](const LabelFields& fields) {
    return std::count_if(fields.begin(), fields.end() - 1, [&text](std::size_t begin) { return begin < text.size(); });
  };
  return nothingPast(text, characters) && within(characters) >= within(bytes);
}

}  // namespace

LabelFields labelFields(std::string_view text, std::size_t count, bool& byCharacters) {
  LabelFields bytes = byteFields(text, count);
  byCharacters = false;
  const auto starts = fmtio::characterStarts(text);
  if (!starts || starts->size() == text.size() || wholeByBytes(text, bytes, starts->size())) return bytes;
  LabelFields characters = characterFields(*starts, text.size(), count);
  if (std::equal(bytes.begin(), bytes.end() - 1, characters.begin()) || !wholeByCharacters(text, bytes, characters))
    return bytes;
  byCharacters = true;
  return characters;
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
