#include "project/commands/ImportClipboardDlg.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/Rounding.h"
#include "project/numeric/TextFields.h"
#include "project/ProjectLog.h"

namespace grapher {
namespace {

constexpr int kMostDataLines = 25000;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  const char* cursor = line.c_str();
  std::string field;
  while (NextField('\t', cursor, field)) fields.push_back(field);
  return fields;
}

// A cell that holds no value: empty, or NA as R and spreadsheets write a missing value.
bool IsMissingField(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  return first == std::string::npos || field.substr(first, field.find_last_not_of(' ') + 1 - first) == "NA";
}

}  // namespace

int CountTabFields(const std::string& line) { return static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1; }

std::vector<std::string> ClipboardLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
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

int ImportClipboardDlg::ItemCount(int itemType) const {
  const SolInfo& sol = project_.GetSolInfo();
  static const int kSections[4] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
  if (itemType < 0 || itemType > 3) return -1;
  const int section = kSections[itemType];
  if (itemType >= 2 && sol.axesPerItem[section] < 1) return -1;
  return sol.rowsPerItem[section];
}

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
    fields.back().resize(columns);
  }
  // A last line of empty fields is no row.
  if (std::all_of(fields.back().begin(), fields.back().end(), [](const std::string& f) { return f.empty(); }))
    fields.pop_back();
  rows_ = static_cast<int>(fields.size());

  columns_.clear();
  names_.clear();
  columnNumbers_.clear();
  notes_.clear();
  // A field's place: its line on the Clipboard (the header is line 1) and its column.
  const auto place = [](int r, int c) { return std::to_string(r + 2) + ", column " + std::to_string(c + 1); };
  std::string labelColumns;
  int labelCount = 0;
  int missing = 0;
  std::string firstMissing;
  for (int c = 0; c < columns; ++c) {
    std::vector<float> values;
    int numbers = 0;
    int columnMissing = 0;
    int firstColumnMissing = -1;
    int firstOther = -1;
    platform::PointGroupingColumns groupings;
    for (int r = 0; r < rows_; ++r) {
      const std::string& field = fields[r][c];
      groupings.note(0, static_cast<std::size_t>(r), field);
      // A field is a number only as a whole: "0,54" is no 0 and "2023-06-20" no 2023.
      std::optional<double> value = platform::wholeNumber(field);
      if (value && !std::isfinite(*value)) value.reset();
      if (value) {
        ++numbers;
      } else if (IsMissingField(field)) {
        if (columnMissing++ == 0) firstColumnMissing = r;
      } else if (const auto looks = platform::numberLookalike(field)) {
        // A number written otherwise is never read as another number, nor as a label.
        refusal_ = "Line " + place(r, c) + " of the data on the Clipboard holds \"" + field + "\", which " + *looks + ".";
        return false;
      } else if (firstOther < 0) {
        firstOther = r;
      }
      values.push_back(static_cast<float>(value.value_or(0.0)));
    }
    // A point that may group digits is read only where the column tells it is a decimal point.
    if (const auto doubt = groupings.doubt()) {
      refusal_ = "Line " + place(static_cast<int>(doubt->row), c) + " of the data on the Clipboard holds \"" +
                 doubt->text + "\", which " + doubt->readings + ".";
      return false;
    }
    // A column that holds not a single number is the items' labels, never a variable of zeros.
    if (rows_ > 0 && numbers == 0) {
      labelColumns += (labelColumns.empty() ? "" : ", ") + std::to_string(c + 1) +
                      (header[c].empty() ? "" : " (\"" + header[c] + "\")");
      ++labelCount;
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
    missing += columnMissing;
    columns_.push_back(std::move(values));
    names_.push_back(header[c]);
    columnNumbers_.push_back(c + 1);
  }
  const std::string labelsText =
      (labelCount > 1 ? "columns " : "column ") + labelColumns + (labelCount > 1 ? " hold" : " holds");
  if (columns_.empty()) {
    refusal_ = "No column of the data on the Clipboard holds a number: " + labelsText +
               " only labels. There is no variable to import.";
    return false;
  }
  // Told when the variables are imported, not before the user has chosen to import them.
  if (labelCount > 0) notes_.push_back("Clipboard " + labelsText + " no number: taken as the items' labels, not imported\r\n");
  if (missing > 0)
    notes_.push_back(std::to_string(missing) + (missing > 1 ? " fields" : " field") +
                     " on Clipboard empty or NA, a missing value, imported as 0 (the first in " + firstMissing + ")\r\n");

  columns = static_cast<int>(columns_.size());
  firstColumnLooksLikeItems_ = false;
  if (columns > 1 && rows_ > 0 && columns_[0][0] > 0.9999f) {
    firstColumnLooksLikeItems_ = true;
    const std::vector<float>& first = columns_[0];
    for (int r = 0; r < rows_ && firstColumnLooksLikeItems_; ++r) {
      // Item numbers are whole numbers, without units.
      if (std::fabs(first[r] - std::round(first[r])) > 0.00001f) firstColumnLooksLikeItems_ = false;
      if (r > 0 && first[r] <= first[r - 1])
        for (int e = 0; e < r; ++e)
          if (std::fabs(first[e] - first[r]) <= 0.00001f) firstColumnLooksLikeItems_ = false;
    }
  }
  indexColumn_ = firstColumnLooksLikeItems_;
  if (indexColumn_) {
    itemType_ = 1;
    return true;
  }
  for (int type : {1, 0, 2, 3}) {
    if (ItemCount(type) == rows_) {
      itemType_ = type;
      return true;
    }
  }
  return false;
}

bool ImportClipboardDlg::IsItemTypeEnabled(int itemType) const {
  const int count = ItemCount(itemType);
  if (indexColumn_) return itemType <= 1 || count >= 0;
  return count >= 0 && count == rows_;
}

bool ImportClipboardDlg::IsImportEnabled() const {
  if (indexColumn_) return true;
  for (int type = 0; type < 4; ++type)
    if (IsItemTypeEnabled(type)) return true;
  return false;
}

std::string ImportClipboardDlg::RenameTitle(int position) const {
  return "Variable " + std::to_string(position + (indexColumn_ ? 0 : 1));
}

void ImportClipboardDlg::Rename(int position, const std::string& name) {
  if (position >= 0 && position < static_cast<int>(names_.size())) names_[position] = name;
}

bool ImportClipboardDlg::OnImport() {
  if (itemType_ < 0 || itemType_ > 3 || !IsItemTypeEnabled(itemType_)) return false;
  std::vector<int> index;
  std::string indexName;
  const std::string second = names_.size() > 1 ? names_[1] : std::string();
  if (indexColumn_) {
    for (float v : columns_[0]) index.push_back(static_cast<int>(RoundNearest(v)));
    indexName = !names_[0].empty() ? names_[0] : second.empty() ? "Import.Index" : second + ".Index";
  } else {
    const SolInfo& sol = project_.GetSolInfo();
    static const int kSections[4] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
    const int indexId = sol.indexVariablePerItem[kSections[itemType_]];
    project_.GetSolution().GetIndexValues(indexId, index);
    indexName = names_[0].empty() ? "Imported." + project_.GetSolution().GetVariableName(indexId) : names_[0] + ".Index";
  }
  for (const std::string& note : notes_) AddToProjectLog(project_.ProjectLog(), note, kLogSkipped);
  CVarCollection& imported = project_.GetImportedCollection();
  imported.SetType(CVarCollection::kImported + (itemType_ << 16));
  const int indexId = imported.AddIndexVariable(index, indexName);
  for (std::size_t c = indexColumn_ ? 1 : 0; c < columns_.size(); ++c) {
    const std::string name = names_[c].empty() ? "Variable." + std::to_string(columnNumbers_[c]) : names_[c];
    const int id = imported.AddFloatVariable(columns_[c], name);
    project_.GetImportedPairs().Add({id, indexId});
  }
  project_.SetModified();
  return true;
}

}  // namespace grapher
