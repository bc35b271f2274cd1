#pragma once
// The clipboard import of variables: the command's check of the pasted table, and the data of
// "Import data from Clipboard" (dialog 224), which reads the table, places its rows on the items
// its first column names or numbers (or, when it does neither, on the items of the type they are
// as many as, in order), and adds the columns as imported variables.
#include <string>
#include <vector>

#include "project/commands/ClipboardRows.h"
#include "project/UserMessages.h"

namespace grapher {

class ProjectDoc;

// The number of tab characters + 1.
int CountTabFields(const std::string& line);
// The lines of a clipboard text, split at CR and LF, empty ones skipped.
std::vector<std::string> ClipboardLines(const std::string& text);
// The command's check: every data line has the header's field count (but the last may have
// fewer: its missing fields are empty), at least one and at most 25,000 data lines. Shows the
// reason and returns false.
bool CheckClipboardTable(const std::string& text, int& headerFields, int& lineCount, UserMessages& messages);

class ImportClipboardDlg {
 public:
  static constexpr int kDialogId = 224;

  explicit ImportClipboardDlg(ProjectDoc& project);
  // Reads the table; a field is a number only as a whole (platform::wholeNumber) and within what
  // a variable stores (a float). A column that holds not a single number is taken as the items'
  // labels, not as a variable; in the others a field is a number or, empty or NA, a missing value
  // imported as 0. Both are told in the log when the variables are imported.
  // The first column places the rows, and the item type proposed is the one it fits: numbers
  // headed as the program's own copies head them (IndicesHeader) are that type's indices; a
  // column of names, or of numbers that are all labels of one type, is matched to the labels;
  // other whole numbers that are all item numbers of one type are proposed as its indices.
  // Otherwise the rows are the items of the type they are as many as, in order.
  // False when the table does not fit the project, or a field is neither (a number written
  // otherwise, "1,000" or "12%", in any column); GetRefusal() then says why, naming the line
  // that fits no item or the field's place and what it holds.
  bool ParseText(int columns, int lines, const std::string& text);
  const std::string& GetRefusal() const { return refusal_; }

  bool IsIndexColumn() const { return indexColumn_; }
  void SetIndexColumn(bool indexColumn) { indexColumn_ = indexColumn; }
  int GetItemType() const { return itemType_; }
  void SetItemType(int itemType) { itemType_ = itemType; }
  // True when the first column's names place the rows (unless it is ticked as indices).
  bool IsNameColumn() const { return byName_; }
  bool IsIndexCheckEnabled() const { return firstIsNumber_ && columns_.size() > 1; }
  bool IsItemTypeEnabled(int itemType) const;
  bool IsImportEnabled() const;
  const std::vector<std::string>& GetNames() const { return names_; }
  int GetRowCount() const { return rows_; }
  std::string RenameTitle(int position) const;
  void Rename(int position, const std::string& name);
  // False, with GetRefusal() naming the line, when a row places on no item of the chosen type.
  bool OnImport();

 private:
  int ItemCount(int itemType) const;  // -1 when the project has no such items
  // The rows' items of the type by the first column's names or indices; none refused when the
  // rows are placed by their order.
  RowPlacement Placement(int itemType) const;
  bool FirstColumnPlacesRows() const { return indexColumn_ || (byName_ && firstIsNumber_); }
  // "30 samples, 32 species, ..." for the types the project has.
  std::string ItemCountsText() const;
  // "column 1 ("Name") holds", "columns 2, 3 hold" for the columns of labels, empty for none.
  std::string LabelColumnsText(bool withoutFirst) const;
  // After the columns are read: the first column's reading and the item type, or the refusal.
  bool ProposeRows();

  ProjectDoc& project_;
  bool indexColumn_ = false;
  int itemType_ = -1;
  std::vector<std::vector<float>> columns_;
  std::vector<std::string> names_;
  std::vector<int> columnNumbers_;  // each variable's column on the clipboard, from 1
  std::string refusal_;
  std::vector<std::string> notes_;  // the log's lines on the table, written by the import
  std::vector<int> labelColumns_;   // the columns (from 0) that hold no number
  std::vector<std::string> header_;
  std::vector<std::string> firstFields_;  // the first column's field of each row
  int rows_ = 0;
  bool firstIsNumber_ = false;  // the first column is a column of numbers
  bool byName_ = false;
};

}  // namespace grapher
