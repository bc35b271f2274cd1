#include "datafilewriter/LabelText.h"

#include "text/TextCuts.h"
#include "format/ListedItems.h"

namespace datafile {
namespace {

constexpr std::size_t kListed = 10;  // the first few are named; the rest are counted

std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A name as the note shows it: whole, unless too long for a box.
std::string shown(const std::string& name) {
  constexpr std::size_t kShownBytes = 64;
  if (name.size() <= kShownBytes) return name;
  return name.substr(0, platform::wholeLettersWithin(name, kShownBytes)) + "...";
}

// "2 labels were" + what befell them + "Pampeliška to Pampeli and ...".
std::string namedLabelsNote(const std::vector<std::pair<std::string, std::string>>& labels, const char* what) {
  if (labels.empty()) return {};
  std::vector<std::string> items;
  for (const auto& [name, label] : labels) items.push_back(shown(name) + " to " + label);
  return std::to_string(labels.size()) + (labels.size() == 1 ? " label was" : " labels were") + what +
         fmtio::listed(items, kListed) + ".";
}

}  // namespace

std::string labelText(std::string_view name) {
  return std::string(withoutTrailingBlanks(name.substr(0, platform::wholeLettersWithin(name, kLabelBytes))));
}

std::string cutLabelsNote(const std::vector<std::pair<std::string, std::string>>& cut) {
  return namedLabelsNote(cut, " cut to the 8 bytes a data file keeps of a label: ");
}

std::string numberedLabelsNote(const std::vector<std::pair<std::string, std::string>>& numbered) {
  return namedLabelsNote(numbered, " numbered, as a label before it has the same first 8 characters: ");
}

}  // namespace datafile
