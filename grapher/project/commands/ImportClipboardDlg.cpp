/*
 * Turns tab-separated Clipboard text into float variables and ties their rows to species, samples
 * or environmental variables of the project. CheckClipboardTable yields the field and line counts
 * that ParseText needs; ParseText fills the columns, names and notes and ends in ProposeRows,
 * which picks how rows are matched and a first item type. Two flags, indexColumn_ and byName_,
 * hold that choice, and Placement, the enabling tests and OnImport all read them; with both off,
 * rows are matched by count alone. OnImport checks the placement again before it adds anything to
 * the project. Failures leave their text in refusal_, except the early ones in ParseText, which
 * leave it empty.
 */
#include "project/commands/ImportClipboardDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/TextFields.h"
#include "project/ProjectLog.h"
#include "project/selections/ClassificationItems.h"
#include "project/summaries/IndicesHeader.h"

namespace grapher {
namespace {

// Data lines only: with the header, 25001 lines still pass.
constexpr int kMostDataLines = 25000;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  const char* cursor = line.c_str();
  std::string field;
  while (NextField('\t', cursor, field)) fields.push_back(field);
  return fields;
}

// Beyond what a variable stores: a float holds no magnitude above its largest, and below its
// smallest normal one it keeps fewer digits, down to none at all.
bool IsStoredAsFloat(double value) {
  const double size = std::fabs(value);
  return size == 0 || (size >= std::numeric_limits<float>::min() && size <= std::numeric_limits<float>::max());
}

// The limits are rounded for reading; IsStoredAsFloat compares with the exact ones.
constexpr const char* kBeyondFloat =
    "which is beyond what a variable stores: a value is 0 or of a size from 1.2e-38 to 3.4e+38.";

}  // namespace

// Tabs separate fields, so a line with two tabs has three fields even if all are empty.
int CountTabFields(const std::string& line) { return static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1; }

std::vector<std::string> ClipboardLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    // Either character ends a line and empty lines are dropped, so "\r\n" counts as one break.
    // Line numbers in the messages thus count the lines kept here. A line of tabs alone is not
    // empty and stays.
    if (c == '\r' || c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Returns false without a message when the text has no lines. The two counts are filled in as the
// check proceeds, so they mean something only when it returns true.
bool CheckClipboardTable(const std::string& text, int& headerFields, int& lineCount, UserMessages& messages) {
  const std::vector<std::string> lines = ClipboardLines(text);
  if (lines.empty()) return false;
  headerFields = CountTabFields(lines[0]);
  lineCount = 1;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int fields = CountTabFields(lines[i]);
    if (fields != headerFields) {
      // A copy whose trailing blanks were cut loses the empty cells that end its last line: that
      // row is data all the same, its missing fields empty.
      const bool lastCut = i + 1 == lines.size() && fields < headerFields;
      // Under a header of 4 fields, a last line of 2 passes and ParseText fills up the other two;
      // a last line of 5 is refused, as is a short line further up.
      if (!lastCut) {
        messages.Show("Number of fields in line " + std::to_string(i + 1) + " different from header (" +
                          std::to_string(headerFields) + ")",
                      UserMessages::Icon::Exclamation, 695);
        return false;
      }
    }
    ++lineCount;
    if (lineCount - 1 > kMostDataLines) {
      messages.Show("There are too many lines in the data on Clipboard!", UserMessages::Icon::Exclamation, 696);
      return false;
    }
  }
  if (lineCount < 2) {
    messages.Show("There is an insufficient number of lines on Clipboard!\r\nThe first line should be a header!",
                  UserMessages::Icon::Exclamation, 697);
    return false;
  }
  return true;
}

ImportClipboardDlg::ImportClipboardDlg(ProjectDoc& project) : project_(project) {}

// Gives -1 for a type the project does not have, which callers keep apart from a count of 0. The
// two kinds of variables count as absent when their section has no axes.
int ImportClipboardDlg::ItemCount(int itemType) const {
  const SolInfo& sol = project_.GetSolInfo();
  static const int kSections[4] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
  if (itemType < 0 || itemType > 3) return -1;
  const int section = kSections[itemType];
  if (itemType >= 2 && sol.axesPerItem[section] < 1) return -1;
  return sol.rowsPerItem[section];
}

// Here lines includes the header, so at least 2 are needed. Earlier results are cleared only once
// rows are found, and a refusal further down can leave the columns partly filled, so the members
// are to be used only after true.
bool ImportClipboardDlg::ParseText(int columns, int lines, const std::string& text) {
  refusal_.clear();
  if (columns <= 0 || lines <= 1 || text.empty()) return false;
  const std::vector<std::string> textLines = ClipboardLines(text);
  if (textLines.size() < static_cast<std::size_t>(lines)) return false;
  std::vector<std::string> header = Fields(textLines[0]);
  header.resize(columns);
  std::vector<std::vector<std::string>> fields;
  for (int r = 1; r < lines; ++r) {
    fields.push_back(Fields(textLines[r]));
    // Gives the rows one width, so that fields[r][c] and row[0] below exist even for a last line
    // whose empty cells were cut.
    fields.back().resize(columns);
  }
  // A last line of empty fields is no row.
  if (std::all_of(fields.back().begin(), fields.back().end(), [](const std::string& f) { return f.empty(); }))
    fields.pop_back();
  rows_ = static_cast<int>(fields.size());
  if (rows_ == 0) return false;

  columns_.clear();
  names_.clear();
  columnNumbers_.clear();
  notes_.clear();
  labelColumns_.clear();
  header_ = header;
  firstFields_.clear();
  for (const std::vector<std::string>& row : fields) firstFields_.push_back(row[0]);
  // A field's place: its line on the Clipboard (the header is line 1) and its column.
  const auto place = [](int r, int c) { return std::to_string(r + 2) + ", column " + std::to_string(c + 1); };
  int missing = 0;
  std::string firstMissing;
  for (int c = 0; c < columns; ++c) {
    std::vector<float> values;
    int numbers = 0;
    int columnMissing = 0;
    int firstColumnMissing = -1;
    // Text cannot be refused on sight, since the column may turn out to be labels; its first row
    // is remembered and judged when the whole column is read.
    int firstOther = -1;
    platform::PointGroupingColumns groupings;
    for (int r = 0; r < rows_; ++r) {
      const std::string& field = fields[r][c];
      groupings.note(0, static_cast<std::size_t>(r), field);
      // A field is a number only as a whole: "0,54" is no 0 and "2023-06-20" no 2023.
      std::optional<double> value = platform::wholeNumber(field);
      // A value that is not finite counts as no number, and is dropped before the range test so
      // that it is not reported as too large.
      if (value && !std::isfinite(*value)) value.reset();
      if (value && !IsStoredAsFloat(*value)) {
        refusal_ = "Line " + place(r, c) + " of the data on the Clipboard holds \"" + field + "\", " + kBeyondFloat;
        return false;
      }
      if (value) {
        ++numbers;
      } else if (IsMissingField(field)) {
        // The count rises on each missing field, but the row is kept only for the first.
        if (columnMissing++ == 0) firstColumnMissing = r;
      } else if (const auto looks = platform::numberLookalike(field)) {
        // A number written otherwise is never read as another number, nor as a label.
        refusal_ = "Line " + place(r, c) + " of the data on the Clipboard holds \"" + field + "\", which " + *looks + ".";
        return false;
      } else if (firstOther < 0) {
        firstOther = r;
      }
      // One value is added per row, 0 where there is no number, so the column keeps the length
      // rows_ and its values stay in line with the index.
      values.push_back(static_cast<float>(value.value_or(0.0)));
    }
    // A point that may group digits is read only where the column tells it is a decimal point.
    if (const auto doubt = groupings.doubt()) {
      refusal_ = "Line " + place(static_cast<int>(doubt->row), c) + " of the data on the Clipboard holds \"" +
                 doubt->text + "\", which " + doubt->readings + ".";
      return false;
    }
    // A column that holds not a single number is the items' labels, never a variable of zeros.
    if (numbers == 0) {
      // A column of nothing but empty or NA fields also ends here, as it holds no number.
      labelColumns_.push_back(c);
      continue;
    }
    if (firstOther >= 0) {
      refusal_ = "Line " + place(firstOther, c) + " of the data on the Clipboard holds \"" + fields[firstOther][c] +
                 "\", which is not a number.\r\nA field of a column of numbers is a number, or empty or NA where "
                 "the value is missing.";
      return false;
    }
    // Missing values count in the variables only: a column of labels has no values to miss.
    if (columnMissing > 0 && missing == 0) firstMissing = "line " + place(firstColumnMissing, c);
    // Added after the test above, so the place reported is in the leftmost column with a gap, even
    // if another column has one on an earlier line.
    missing += columnMissing;
    columns_.push_back(std::move(values));
    names_.push_back(header[c]);
    // Columns of labels are skipped, so positions in columns_ and names_ differ from Clipboard
    // columns; this keeps the 1-based original. With labels in column 1, the first variable has
    // number 2.
    columnNumbers_.push_back(c + 1);
  }
  if (columns_.empty()) {
    refusal_ = "No column of the data on the Clipboard holds a number: " + LabelColumnsText(false) +
               " only labels. There is no variable to import.";
    return false;
  }
  if (missing > 0)
    notes_.push_back(std::to_string(missing) + (missing > 1 ? " fields" : " field") +
                     " on Clipboard empty or NA, a missing value, imported as 0 (the first in " + firstMissing + ")\r\n");
  return ProposeRows();
}

// Tries the ways of matching from the surest to the weakest: the header of a copied index column,
// names, index numbers, then the row count. It needs at least one column of numbers, which
// ParseText has made sure of.
bool ImportClipboardDlg::ProposeRows() {
  firstIsNumber_ = columnNumbers_.front() == 1;
  const bool firstIsLabels = !labelColumns_.empty() && labelColumns_.front() == 0;
  // A first column of numbers can place rows only if another column of numbers is left to import.
  const bool numbersCanPlace = firstIsNumber_ && columns_.size() > 1;
  indexColumn_ = false;
  byName_ = false;
  itemType_ = -1;
  // The program's own copy says whose indices its numbers are: they go back onto those items.
  if (const std::optional<int> copied = numbersCanPlace ? ItemTypeOfIndicesHeader(header_[0]) : std::nullopt) {
    indexColumn_ = true;
    itemType_ = *copied;
    if (ItemCount(itemType_) < 0) {
      refusal_ = "The first column of the data on the Clipboard holds " + ItemTypeNoun(itemType_) +
                 " indices, and this project has no " + ItemTypeNoun(itemType_, true) + ".";
      return false;
    }
    // The header has settled the type, so a row that does not fit refuses the table instead of
    // trying another way.
    refusal_ = Placement(itemType_).refusal;
    return refusal_.empty();
  }
  // Names place the rows on the items of the type whose labels they all are.
  static constexpr int kProposalOrder[] = {1, 0, 2, 3};
  // The first type that takes all rows wins, so labels or numbers shared by samples and species go
  // to the samples.
  if (firstIsLabels || numbersCanPlace) {
    // Set before the loop because Placement reads this flag to decide how to match.
    byName_ = true;
    RowPlacement closest;
    bool sameRow = true;  // every type stops at the same row
    for (int type : kProposalOrder) {
      if (ItemCount(type) < 0) continue;
      RowPlacement placed = Placement(type);
      if (placed.refusedRow < 0) {
        itemType_ = type;
        return true;
      }
      // The first type tried has nothing to compare with. If samples stop at row 4 and species at
      // row 0, sameRow turns false and the samples' refusal is kept as the closest.
      sameRow = sameRow && (closest.refusedRow < 0 || placed.refusedRow == closest.refusedRow);
      if (placed.refusedRow > closest.refusedRow) closest = std::move(placed);
    }
    // Labels that match no type end the attempt here, while a first column of numbers may still be
    // indices and goes on.
    if (firstIsLabels) {
      // Named for the type that placed the most rows; a row no type places is no one item's.
      refusal_ = !sameRow || IsMissingField(firstFields_[closest.refusedRow])
                     ? closest.refusal
                          : FirstColumnOf(closest.refusedRow) + " holds \"" + firstFields_[closest.refusedRow] +
                                "\", which names no one item of this project: each row is placed on the species, "
                                "sample or variable whose label its first column holds.";
      return false;
    }
    byName_ = false;
  }
  // Whole numbers that are all item numbers of one type are proposed as that type's indices.
  if (numbersCanPlace) {
    // As with the names, Placement needs the flag during the trial, and it is taken back if no
    // type fits.
    indexColumn_ = true;
    for (int type : kProposalOrder) {
      if (ItemCount(type) >= 0 && Placement(type).refusedRow < 0) {
        itemType_ = type;
        return true;
      }
    }
    indexColumn_ = false;
  }
  // Both flags are off by now, so the rows would go onto the items in order. rows_ is at least 1,
  // hence an absent type with its -1 never matches.
  for (int type : kProposalOrder) {
    if (ItemCount(type) == rows_) {
      itemType_ = type;
      return true;
    }
  }
  refusal_ = "The " + std::to_string(rows_) + " rows of the data on the Clipboard fit no items of this project (" +
             ItemCountsText() + "): their first column neither names nor numbers the items of one type, and they are " +
             "as many as no item type's items.";
  return false;
}

// When rows are matched by count there is nothing to place, and the empty result carries no
// refusal; callers must then compare ItemCount with rows_ themselves.
RowPlacement ImportClipboardDlg::Placement(int itemType) const {
  TypeItems items;
  items.itemType = itemType;
  if (!indexColumn_ && !byName_) return {};
  if (ItemCount(itemType) < 0 || !ClassificationItems(project_, itemType, items.numbers, items.labels)) {
    RowPlacement none;
    // Row 0 marks the result as refused, so an absent type is never mistaken for one that took all
    // rows.
    none.refusedRow = 0;
    none.refusal = "This project has no " + ItemTypeNoun(itemType, true) + ".";
    return none;
  }
  return indexColumn_ ? PlaceByIndices(firstFields_, items) : PlaceByNames(firstFields_, items);
}

std::string ImportClipboardDlg::ItemCountsText() const {
  std::string text;
  for (int type : {1, 0, 2, 3}) {
    const int count = ItemCount(type);
    if (count >= 0)
      text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + ItemTypeNoun(type, count != 1);
  }
  return text;
}

// Gives a subject with its verb for the caller to finish, such as: columns 1 ("Site"), 3 hold. The
// result is empty when there is nothing to list; withoutFirst leaves out the first column when its
// labels already place the rows.
std::string ImportClipboardDlg::LabelColumnsText(bool withoutFirst) const {
  std::string listed;
  int count = 0;
  for (int c : labelColumns_) {
    if (withoutFirst && c == 0) continue;
    listed += (listed.empty() ? "" : ", ") + std::to_string(c + 1) +
              (header_[c].empty() ? "" : " (\"" + header_[c] + "\")");
    ++count;
  }
  if (count == 0) return std::string();
  return (count > 1 ? "columns " : "column ") + listed + (count > 1 ? " hold" : " holds");
}

// Index mode offers all types the project has, without testing the rows; by name, a type must take
// every row, and by count it must have exactly as many items.
bool ImportClipboardDlg::IsItemTypeEnabled(int itemType) const {
  const int count = ItemCount(itemType);
  if (indexColumn_) return count >= 0;
  if (byName_) return count >= 0 && Placement(itemType).refusedRow < 0;
  return count >= 0 && count == rows_;
}

bool ImportClipboardDlg::IsImportEnabled() const {
  // A type whose numbers do not fit can still be chosen, and OnImport then explains which row
  // fails.
  if (indexColumn_) return true;
  for (int type = 0; type < 4; ++type)
    if (IsItemTypeEnabled(type)) return true;
  return false;
}

std::string ImportClipboardDlg::RenameTitle(int position) const {
  // When the first column places the rows, position 0 is the index and position 1 is "Variable 1";
  // otherwise position 0 is.
  return "Variable " + std::to_string(position + (FirstColumnPlacesRows() ? 0 : 1));
}

void ImportClipboardDlg::Rename(int position, const std::string& name) {
  if (position >= 0 && position < static_cast<int>(names_.size())) names_[position] = name;
}

// All refusals come before the first change to the project, so false leaves its log and imported
// collection as they were.
bool ImportClipboardDlg::OnImport() {
  refusal_.clear();
  if (itemType_ < 0 || itemType_ > 3 || ItemCount(itemType_) < 0) {
    refusal_ = "Choose the items the rows of the data on the Clipboard refer to.";
    return false;
  }
  std::vector<int> index;
  std::string indexName;
  const std::string second = names_.size() > 1 ? names_[1] : std::string();
  const SolInfo& sol = project_.GetSolInfo();
  static const int kSections[4] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
  const int typeIndexId = sol.indexVariablePerItem[kSections[itemType_]];
  // A copy, so the notes added below do not pile up in notes_ if the import is run again.
  std::vector<std::string> notes = notes_;
  if (indexColumn_ || byName_) {
    // Placed anew because the type may no longer be the one ProposeRows tested.
    RowPlacement placed = Placement(itemType_);
    if (placed.refusedRow >= 0) {
      refusal_ = placed.refusal;
      return false;
    }
    index = std::move(placed.items);
    if (indexColumn_) {
      // With an empty first header and a second column named pH, the index is called "pH.Index".
      indexName = !names_[0].empty() ? names_[0] : second.empty() ? "Import.Index" : second + ".Index";
    } else {
      // Uses header_ and not names_, because a first column of labels has no entry in names_.
      indexName = !header_[0].empty() ? header_[0] + ".Index"
                                      : "Imported." + project_.GetSolution().GetVariableName(typeIndexId);
      notes.push_back("Clipboard rows placed on the " + ItemTypeNoun(itemType_, true) +
                      " their first column names\r\n");
    }
  } else {
    if (ItemCount(itemType_) != rows_) {
      refusal_ = "The " + std::to_string(rows_) + " rows of the data on the Clipboard are not as many as the " +
                 ItemTypeNoun(itemType_, true) + " of this project (" + std::to_string(ItemCount(itemType_)) + ").";
      return false;
    }
    // Without a key column, the rows take the item numbers of the project's own index variable for
    // this type, in its order, which is why the counts had to agree.
    project_.GetSolution().GetIndexValues(typeIndexId, index);
    indexName = names_[0].empty() ? "Imported." + project_.GetSolution().GetVariableName(typeIndexId) : names_[0] + ".Index";
  }
  // Told when the variables are imported, not before the user has chosen to import them.
  const std::string labels = LabelColumnsText(byName_ && !indexColumn_);
  if (!labels.empty()) notes.insert(notes.begin(), "Clipboard " + labels + " no number: taken as the items' labels, not imported\r\n");
  for (const std::string& note : notes) AddToProjectLog(project_.ProjectLog(), note, kLogSkipped);
  CVarCollection& imported = project_.GetImportedCollection();
  // The item type goes above the low 16 bits: samples, type 1, add 65536 to the kind.
  imported.SetType(CVarCollection::kImported + (itemType_ << 16));
  const int indexId = imported.AddIndexVariable(index, indexName);
  // Starts at 1 when the first column serves as the index, so it is not imported a second time as
  // a variable.
  for (std::size_t c = FirstColumnPlacesRows() ? 1 : 0; c < columns_.size(); ++c) {
    // An unnamed variable is called after its Clipboard column: the third column gives
    // "Variable.3" even when the first holds labels.
    const std::string name = names_[c].empty() ? "Variable." + std::to_string(columnNumbers_[c]) : names_[c];
    const int id = imported.AddFloatVariable(columns_[c], name);
    // The variables share the one index added above, and each is paired with it.
    project_.GetImportedPairs().Add({id, indexId});
  }
  project_.SetModified();
  return true;
}

}  // namespace grapher
