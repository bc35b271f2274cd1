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

// How well a reading fits its line: the labels that begin where a word of the line begins,
// and what it leaves wrong (labels past the line's end, text past the last label and, in
// bytes, characters that a label's end cuts).
struct Fit {
  std::size_t aligned = 0;
  std::size_t faults = 0;
};

Fit fitOf(std::string_view text, const LabelFields& fields, bool inBytes) {
  Fit fit;
  const std::size_t count = fields.size() - 1;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t begin = fields[k];
    if (begin >= text.size()) ++fit.faults;
    else if (!isBlank(text[begin]) && (begin == 0 || isBlank(text[begin - 1]))) ++fit.aligned;
  }
  if (text.find_first_not_of(" \t", fields[count]) != std::string_view::npos) ++fit.faults;
  if (inBytes)
    for (std::size_t k = 1; k <= count; ++k)
      if (k * kLabelWidth < text.size() && fields[k] != k * kLabelWidth) ++fit.faults;
  return fit;
}

}  // namespace

LabelFields labelFields(std::string_view text, std::size_t count, bool& byCharacters) {
  LabelFields bytes = byteFields(text, count);
  byCharacters = false;
  const auto starts = fmtio::characterStarts(text);
  if (!starts || starts->size() == text.size()) return bytes;
  LabelFields characters = characterFields(*starts, text.size(), count);
  if (std::equal(bytes.begin(), bytes.end() - 1, characters.begin())) return bytes;
  const Fit inBytes = fitOf(text, bytes, true), inCharacters = fitOf(text, characters, false);
  byCharacters = inCharacters.aligned > inBytes.aligned ||
                 (inCharacters.aligned == inBytes.aligned && inCharacters.faults < inBytes.faults);
  return byCharacters ? characters : bytes;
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
