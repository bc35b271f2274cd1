/*
 * Lets the user give single samples or species their own weights; the page id decides which of the
 * two is edited. Edits go to working_, a vector with one weight per item: setActive fills it from
 * the settings, the Add, Clear and Paste commands change it, and killActive writes it back. Paste
 * runs in two passes, so a table that fails any check leaves the working weights as they were.
 * setActive must run first, because the other methods take the valid item range from the size of
 * working_.
 */
#include "wizard/ItemWeightsPage.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"
#include "dialogue/ConDialogue.h"
#include "wizard/ItemPages.h"
#include "wizard/PageFlow.h"
#include "wizard/PageList.h"

namespace gradwin::wizard {
namespace {

// Splits at line feeds, drops one trailing carriage return per row and skips rows that are then
// empty. Row numbers in later messages therefore count only the rows kept: in "5\n\n7\n" the 7 is
// row 2.
std::vector<std::string> rowsOf(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  // The <= allows one pass at the very end of the text. For an empty text, end is 0, nothing is
  // kept, and start becomes 1, which stops the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(start, end - start);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (!row.empty()) rows.push_back(std::move(row));
    start = end + 1;
  }
  return rows;
}

// The format must hold exactly one %i, since row is the only argument. A longer result is cut to
// 159 characters.
std::string rowMessage(const char* format, int row) {
  char text[160];
  std::snprintf(text, sizeof text, format, row);
  return text;
}

}  // namespace

ItemWeightsPage::ItemWeightsPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  controlHelp_ = {{101, 1096}, {102, 1097}, {103, 1098}};
}

// The pointers lead into the project settings themselves, so writing through weights changes the
// project.
ItemWeightsPage::Items ItemWeightsPage::items() {
  ProjectSettings& s = settings();
  if (id() == kWeightSamples) return {s.nSamples, &s.sampleNames, &s.sampleWeights};
  return {s.nSpecies, &s.speciesNames, &s.speciesWeights};
}

// A names list shorter than the item count is allowed for: itemLabel then gets an empty name with
// the number.
std::string ItemWeightsPage::label(int item) {
  const auto* names = items().names;
  const std::size_t i = static_cast<std::size_t>(item);
  return itemLabel(item, i < names->size() ? (*names)[i] : std::string());
}

// Deleted and supplementary items both count as excluded. They are neither listed nor offered in
// Add, yet they keep their place in working_, so an index means the same item everywhere.
bool ItemWeightsPage::isExcluded(int item) const {
  const ProjectSettings& s = doc_.settings();
  if (id() == kWeightSamples) return contains(s.delSamples, item) || contains(s.supplSamples, item);
  return contains(s.delSpecies, item) || contains(s.supplSpecies, item);
}

// The working weights start from the stored ones, and start again whenever the species file
// or the number of items has changed since: no weight is ever read or written outside them.
void ItemWeightsPage::prepareWorkingWeights() {
  const Items it = items();
  const std::size_t n = static_cast<std::size_t>(std::max(it.count, 0));
  // Returning to the page with the same file and item count keeps the working weights as they are.
  // A change in either one discards them and reloads the stored weights.
  if (haveWorking_ && working_.size() == n && workingFile_ == settings().speciesFile) return;
  working_.assign(n, 1.0);
  // Items without a stored entry stay at 1, and stored entries whose index no longer fits are
  // passed over.
  for (const ItemWeight& w : *it.weights)
    if (w.index >= 0 && static_cast<std::size_t>(w.index) < n) working_[static_cast<std::size_t>(w.index)] = w.weight;
  workingFile_ = settings().speciesFile;
  haveWorking_ = true;
}

void ItemWeightsPage::showWeights() {
  Control& list = control(kWeights);
  list.items.clear();
  for (std::size_t i = 0; i < working_.size(); ++i) {
    const int item = static_cast<int>(i);
    // endsWeights decides here and in killActive which values are left out, so a weight it accepts
    // is neither shown nor stored.
    if (isExcluded(item) || engine::answers::endsWeights(working_[i])) continue;
    char weight[32];
    std::snprintf(weight, sizeof weight, " %g", working_[i]);
    // The row carries the item index as its data, because skipped items make the row position
    // differ from it. The %g text is rounded for display; working_ keeps the full value.
    list.items.push_back({item, label(item) + weight});
  }
  if (!list.items.empty()) list.items.front().selected = true;
}

void ItemWeightsPage::setActive() {
  buttons_ = kButtonBack | kButtonNext;
  prepareWorkingWeights();
  control(kHeading).text = id() == kWeightSamples ? "WEIGHTED SAMPLES" : "WEIGHTED SPECIES";
  showWeights();
}

void ItemWeightsPage::clicked(int controlId) {
  if (controlId != kClear) return WizardPage::clicked(controlId);
  // The size stays the same, so indices remain valid. The stored weights change only when
  // killActive runs.
  working_.assign(working_.size(), 1.0);
  control(kWeights).items.clear();
}

std::optional<AddItems> ItemWeightsPage::startAdd() {
  std::vector<ListItem> candidates;
  // Items that already have a weight are offered again, so Add can also replace one.
  for (std::size_t i = 0; i < working_.size(); ++i)
    if (!isExcluded(static_cast<int>(i))) candidates.push_back({static_cast<int>(i), label(static_cast<int>(i))});
  if (candidates.empty()) return std::nullopt;
  return AddItems(std::move(candidates), 0.1);
}

void ItemWeightsPage::finishAdd(const AddItems& dialog) {
  if (dialog.chosen().empty()) return;
  // All chosen items get the same weight, and an index outside working_ is ignored.
  for (int item : dialog.chosen())
    if (item >= 0 && static_cast<std::size_t>(item) < working_.size()) working_[static_cast<std::size_t>(item)] = dialog.weight();
  showWeights();
}

// The check pass: every row whole, each problem ending the import with its message.
bool ItemWeightsPage::importable(const std::string& text, std::vector<ItemWeight>& rows) {
  // Returns false so that each check can refuse and leave in one statement. Without message boxes
  // the import is still refused, only silently.
  auto refuse = [this](const std::string& message) {
    if (boxes()) boxes()->show(message, kBoxExclamation, 0);
    return false;
  };
  const std::vector<std::string> lines = rowsOf(text);
  if (lines.empty()) return refuse("Invalid format on the Clipboard!");
  const std::size_t firstTab = lines[0].find('\t');
  // The first row settles the layout for the whole table: with a tab there, every row needs an
  // index and a weight.
  const bool twoColumns = firstTab != std::string::npos;
  if (twoColumns && lines[0].find('\t', firstTab + 1) != std::string::npos)
    return refuse("Invalid data: there are more than\r\n2 columns in the first row!");
  const int n = static_cast<int>(working_.size());
  platform::PointGroupingColumns groupings;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    std::string_view weightPart = lines[r];
    // In a one-column table the row number serves as the index, so row 3 weights the item at
    // position 2.
    int index = row;
    if (twoColumns) {
      const std::size_t tab = lines[r].find('\t');
      if (tab == std::string::npos) return refuse(rowMessage("Invalid data: row %i does not have two columns!", row));
      if (tab == 0) return refuse(rowMessage("Invalid data: the index in row %i is empty!", row));
      // A third column is no part of the weight, and no weight is taken without it.
      if (lines[r].find('\t', tab + 1) != std::string::npos)
        return refuse(rowMessage("Invalid data: there are more than\r\n2 columns in row %i!", row));
      // A pasted field is a number only as a whole: "2.5" or "2 a" is no index 2.
      groupings.note(0, r, lines[r].substr(0, tab));
      const std::optional<double> number = platform::wholeNumber(lines[r].substr(0, tab));
      if (!number || std::floor(*number) != *number)
        return refuse(rowMessage("Invalid data: the index in row %i is not a whole number!", row));
      // The range is tested on the double, since converting a value too large for int is
      // undefined. With n = 30, an index of 1e12 becomes 0 and is refused by the next check, while
      // 7 stays 7.
      index = *number < 1 || *number > n ? 0 : static_cast<int>(*number);
      if (index < 1 || index > n) {
        char message[160];
        std::snprintf(message, sizeof message, "Invalid data: index value in row %i\r\nis outside of valid range (1 to %i)!",
                      row, n);
        return refuse(message);
      }
      weightPart = std::string_view(lines[r]).substr(tab + 1);
    }
    if (weightPart.empty()) return refuse(rowMessage("Invalid data: the weight value in row %i is empty!", row));
    // "nan" and "inf" read as numbers, but the engine stops at them; "0,5" is no 0.
    const std::optional<double> number = platform::wholeNumber(std::string(weightPart));
    // NaN needs its own test because every comparison with it is false, so neither range check
    // below would stop it.
    if (!number || std::isnan(*number)) {
      const auto comma = platform::numberAdvice(std::string(weightPart));
      return refuse(rowMessage("Invalid data: the weight value in row %i is not a number!", row) +
                    (comma ? "\r\n" + *comma : std::string()));
    }
    const double weight = *number;
    if (weight < 0) return refuse(rowMessage("Invalid data: the weight value in row %i is negative!", row));
    if (weight > kMaxWeight) {
      char message[160];
      std::snprintf(message, sizeof message, "Invalid data: the weight value in row %i\r\nis outside of valid range (0 to %g)!",
                    row, kMaxWeight);
      return refuse(message);
    }
    // Indices are one-based in the table and zero-based in working_. The rows gathered so far
    // remain in the vector after a refusal, so the caller must not use them then.
    rows.push_back({index - 1, weight});
    groupings.note(1, r, std::string(weightPart));
  }
  // A point that may group digits is read only where its column tells it is a decimal point.
  if (const auto doubt = groupings.doubt())
    return refuse(rowMessage(doubt->column == 0 ? "Invalid data: the index in row %i" : "Invalid data: the weight value in row %i",
                             static_cast<int>(doubt->row) + 1) +
                  " could be read two ways:\r\n\"" + platform::wholeNumberText(doubt->text) + "\" " + doubt->readings + ".");
  // Only a one-column table must cover every item. A two-column one may name a few items, in any
  // order.
  if (!twoColumns && static_cast<int>(lines.size()) != n) {
    char message[200];
    std::snprintf(message, sizeof message,
                  "Invalid data: without indices, the number of rows\r\nmust be equal to number of %s, i.e. %i rows!",
                  id() == kWeightSamples ? "samples" : "species", n);
    return refuse(message);
  }
  return true;
}

void ItemWeightsPage::paste(const std::optional<std::string>& clipboard) {
  const char* question =
      "This command imports weights from Clipboard\r\neither as two columns (index, followed by weight)\r\nseparated by "
      "TAB or as one column of weights.\r\nPress OK if the weights are available on Clipboard\r\n or press CANCEL to "
      "abandone this operation!";
  // Without message boxes the question cannot be confirmed, so nothing is imported.
  if (!boxes() || boxes()->show(question, kBoxOkCancel | kBoxExclamation, 0) != kButtonOk) return;
  if (!clipboard) {
    boxes()->show("Text format not available on Clipboard!", kBoxExclamation, 0);
    return;
  }
  if (clipboard->empty()) {
    boxes()->show("Error reading text from Clipboard!", kBoxExclamation, 0);
    return;
  }
  // The rows are collected apart from working_ and applied only after the whole text has passed.
  // By then each index is known to lie within working_.
  std::vector<ItemWeight> rows;
  if (!importable(*clipboard, rows)) return;
  // A later row overrides an earlier one; excluded items are weighted too but not listed.
  for (const ItemWeight& w : rows) working_[static_cast<std::size_t>(w.index)] = w.weight;
  showWeights();
  boxes()->show("Weights successfully imported!", kBoxInformation, 0);
}

// Rebuilds the stored list from scratch, so entries for reset or vanished items disappear. Weights
// of excluded items are stored too. Returning false lets the page close.
bool ItemWeightsPage::killActive() {
  std::vector<ItemWeight>& stored = *items().weights;
  stored.clear();
  for (std::size_t i = 0; i < working_.size(); ++i)
    if (!engine::answers::endsWeights(working_[i])) stored.push_back({static_cast<int>(i), working_[i]});
  return false;
}

int ItemWeightsPage::wizBack() { return nextEditingPage(id(), settings(), false); }

int ItemWeightsPage::wizNext() { return nextEditingPage(id(), settings(), true); }

}  // namespace gradwin::wizard
