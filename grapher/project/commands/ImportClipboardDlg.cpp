#include "project/commands/ImportClipboardDlg.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "dialogs/FieldValidation.h"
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
    if (CountTabFields(lines[i]) != headerFields) {
      if (i + 1 == lines.size()) break;
      messages.Show("Number of fields in line " + std::to_string(i + 1) + " different from header (" +
                        std::to_string(headerFields) + ")",
                    UserMessages::Icon::Exclamation, 695);
      return false;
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
  std::string labelColumns;
  int labelCount = 0;
  int unreadable = 0;
  int firstLine = 0;
  int firstColumn = 0;
  for (int c = 0; c < columns; ++c) {
    std::vector<float> values;
    int unread = 0;
    int firstUnread = 0;
    for (int r = 0; r < rows_; ++r) {
      const std::string& field = fields[r][c];
      // A field is a number only as a whole: "0,54" is no 0 and "2023-06-20" no 2023.
      std::optional<double> value = platform::wholeNumber(field);
      if (value && !std::isfinite(*value)) value.reset();
      if (!value)
        if (const auto comma = platform::decimalCommaMessage(field)) {
          refusal_ = "Line " + std::to_string(r + 2) + ", column " + std::to_string(c + 1) +
                     " of the data on the Clipboard holds \"" + field + "\", which is not a number.\r\n" + *comma;
          return false;
        }
      if (!value && ++unread == 1) firstUnread = r + 2;
      values.push_back(static_cast<float>(value.value_or(0.0)));
    }
    // A column that holds not a single number is the items' labels, never a variable of zeros.
    if (rows_ > 0 && unread == rows_) {
      labelColumns += (labelColumns.empty() ? "" : ", ") + std::to_string(c + 1) +
                      (header[c].empty() ? "" : " (\"" + header[c] + "\")");
      ++labelCount;
      continue;
    }
    if (unread > 0 && unreadable == 0) {
      firstLine = firstUnread;
      firstColumn = c + 1;
    }
    unreadable += unread;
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
  if (labelCount > 0)
    AddToProjectLog(project_.ProjectLog(),
                    "Clipboard " + labelsText + " no number: taken as the items' labels, not imported\r\n",
                    kLogSkipped);
  if (unreadable > 0)
    AddToProjectLog(project_.ProjectLog(),
                    std::to_string(unreadable) +
                        " empty or non-numeric fields on Clipboard were read as 0 (the first in line " +
                        std::to_string(firstLine) + ", column " + std::to_string(firstColumn) + ")\r\n",
                    kLogSkipped);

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
