/*
 * Matches the first column of a pasted table to project items, either by label or by number, and
 * words the refusal when a row fits none. Both placers go through the rows in order and stop at
 * the first bad one, so a refused result still holds the items placed before it. Callers must
 * therefore test refusedRow, not whether items is empty.
 */
#include "project/commands/ClipboardRows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "dialogs/FieldValidation.h"
#include "project/imports/TxtParser.h"

namespace grapher {
namespace {

// The placement comes in by value and goes back with the rows placed so far, because callers
// compare how far different item types got.
RowPlacement Refused(RowPlacement placement, int row, std::string reason) {
  placement.refusedRow = row;
  placement.refusal = FirstColumnOf(row) + " " + reason;
  return placement;
}

// The row that already took the item, -1 when none.
int EarlierRow(const std::vector<int>& placed, int item) {
  const auto at = std::find(placed.begin(), placed.end(), item);
  return at == placed.end() ? -1 : static_cast<int>(at - placed.begin());
}

// A lone quote character is shorter than two and stays as it is, and quotes inside the name are
// kept.
std::string Unquoted(const std::string& text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

std::string FirstColumnOf(int row) {
  return "Line " + std::to_string(row + 2) + ", column 1 of the data on the Clipboard";
}

bool IsMissingField(const std::string& field) {
  const std::string text = TrimSpaces(field);
  return text.empty() || text == "NA";
}

std::string ItemTypeNoun(int itemType, bool plural) {
  // The order follows the item type numbers 0 to 3; "species" is its own plural, hence no "s" for
  // type 0.
  static const char* const kNouns[] = {"species", "sample", "environmental variable", "supplementary variable"};
  if (itemType < 0 || itemType > 3) return plural ? "items" : "item";
  return std::string(kNouns[itemType]) + (plural && itemType > 0 ? "s" : "");
}

RowPlacement PlaceByNames(const std::vector<std::string>& firstFields, const TypeItems& items) {
  // A label may belong to several items, so all their numbers are kept and the ambiguity is
  // refused only if a row uses that label.
  std::map<std::string, std::vector<int>> numbersOf;
  for (std::size_t i = 0; i < items.numbers.size() && i < items.labels.size(); ++i)
    numbersOf[TrimSpaces(items.labels[i])].push_back(items.numbers[i]);
  const std::string noun = ItemTypeNoun(items.itemType);
  RowPlacement placement;
  for (std::size_t r = 0; r < firstFields.size(); ++r) {
    const int row = static_cast<int>(r);
    // Tested before the quotes come off: a bare NA is missing, while "NA" in quotes can still
    // match an item labelled NA.
    if (IsMissingField(firstFields[r]))
      return Refused(placement, row, "holds no name: each row is placed on the " + noun + " its first column names.");
    const std::string name = Unquoted(TrimSpaces(firstFields[r]));
    const auto found = numbersOf.find(name);
    const std::string holds = "holds \"" + firstFields[r] + "\", which ";
    if (found == numbersOf.end())
      return Refused(placement, row, holds + "is the label of no " + noun + " of this project.");
    if (found->second.size() > 1)
      return Refused(placement, row, holds + "is the label of more than one " + noun + " of this project.");
    const int item = found->second.front();
    if (const int earlier = EarlierRow(placement.items, item); earlier >= 0)
      return Refused(placement, row, holds + "names the same " + noun + " as line " + std::to_string(earlier + 2) + ".");
    placement.items.push_back(item);
  }
  return placement;
}

RowPlacement PlaceByIndices(const std::vector<std::string>& firstFields, const TypeItems& items) {
  const std::string noun = ItemTypeNoun(items.itemType);
  RowPlacement placement;
  for (std::size_t r = 0; r < firstFields.size(); ++r) {
    const int row = static_cast<int>(r);
    if (IsMissingField(firstFields[r]))
      return Refused(placement, row,
                     "holds no index (it is empty or NA): each row is placed on the " + noun + " its index numbers.");
    const std::optional<double> value = platform::wholeNumber(firstFields[r]);
    // The upper limit keeps the cast to int in range, and the floor comparison turns away
    // fractions such as 2.5 as well as NaN.
    if (!value || *value < 1 || *value > 1e9 || *value != std::floor(*value))
      return Refused(placement, row,
                     "holds \"" + firstFields[r] + "\", which is no index: an index is a whole number from 1.");
    const int item = static_cast<int>(*value);
    const std::string holds = "holds index " + std::to_string(item) + ", ";
    if (std::find(items.numbers.begin(), items.numbers.end(), item) == items.numbers.end())
      return Refused(placement, row, holds + "which numbers no " + noun + " of this project.");
    if (const int earlier = EarlierRow(placement.items, item); earlier >= 0)
      return Refused(placement, row,
                     holds + "as line " + std::to_string(earlier + 2) + " does: each " + noun + " takes one row.");
    placement.items.push_back(item);
  }
  return placement;
}

}  // namespace grapher
