/*
 * Makes up labels that fit the eight columns of a label field. Species labels join a four-letter
 * genus, a point and a three-letter epithet, drawn from the caller's generator; sample labels are
 * plain numbering.
 */
#include "generator/Names.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "asciicase/AsciiCase.h"

namespace gradgen {
namespace {

constexpr std::string_view kConsonants = "bcdfglmnprstv";
constexpr std::string_view kVowels = "aeiou";

char pick(std::string_view letters, Rng& rng) {
  return letters[static_cast<std::size_t>(rng.below(static_cast<int>(letters.size())))];
}

std::string genus(Rng& rng) {
  // Braces evaluate their elements from left to right, so the letters are drawn in a fixed order
  // and a seed repeats its names.
  std::string name{pick(kConsonants, rng), pick(kVowels, rng), pick(kConsonants, rng),
                   pick(kVowels, rng)};
  name[0] = asciicase::upper(name[0]);
  return name;
}

std::string epithet(Rng& rng) {
  return {pick(kConsonants, rng), pick(kVowels, rng), pick(kConsonants, rng)};
}

int digits(int value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

}  // namespace

std::vector<std::string> speciesLabels(int count, Rng& rng) {
  // About two species per genus, some genera with several and some with one.
  std::vector<std::string> genera(static_cast<std::size_t>(count / 2 + 1));
  for (auto& name : genera) name = genus(rng);
  std::unordered_set<std::string> used;
  std::vector<std::string> labels;
  labels.reserve(static_cast<std::size_t>(count));
  while (static_cast<int>(labels.size()) < count) {
    const auto& name = genera[static_cast<std::size_t>(rng.below(static_cast<int>(genera.size())))];
    std::string label = name + "." + epithet(rng);
    // A repeated label is dropped and drawn again, so the labels are distinct and the number of
    // draws varies.
    if (used.insert(label).second) labels.push_back(std::move(label));
  }
  return labels;
}

std::vector<std::string> sampleLabels(int count) {
  // The width comes from the largest number, so the padding below is never negative and labels
  // sort in numeric order: 120 samples run from R001 to R120, five from R01 to R05.
  const int width = std::max(2, digits(count));
  std::vector<std::string> labels;
  labels.reserve(static_cast<std::size_t>(count));
  for (int number = 1; number <= count; ++number) {
    const std::string digitsText = std::to_string(number);
    labels.push_back("R" + std::string(static_cast<std::size_t>(width) - digitsText.size(), '0') + digitsText);
  }
  return labels;
}

}  // namespace gradgen
