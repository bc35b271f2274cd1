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

}  // namespace

std::string labelText(std::string_view name) {
  return std::string(withoutTrailingBlanks(name.substr(0, platform::wholeLettersWithin(name, kLabelBytes))));
}

std::vector<std::pair<std::string, std::string>> cutLabels(const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> cut;
  for (const std::string& name : names)
    if (const std::string_view text = withoutTrailingBlanks(name); labelText(name) != text)
      cut.emplace_back(std::string(text), labelText(name));
  return cut;
}

std::string cutLabelsNote(const std::vector<std::pair<std::string, std::string>>& cut) {
  if (cut.empty()) return {};
  std::vector<std::string> items;
  for (const auto& [name, label] : cut) items.push_back(shown(name) + " to " + label);
  return std::to_string(cut.size()) + (cut.size() == 1 ? " label was" : " labels were") +
         " cut to the 8 bytes a data file keeps of a label: " + fmtio::listed(items, kListed) + ".";
}

}  // namespace datafile
