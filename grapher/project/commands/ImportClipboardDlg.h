#pragma once
// The clipboard import of variables: the command's check of the pasted table, and the data of
// "Import data from Clipboard" (dialog 224), which reads the table, guesses whether its first
// column holds item numbers and to which item type its rows belong, and adds the columns as
// imported variables.
#include <string>
#include <vector>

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
  // Reads the table; a field is a number only as a whole (platform::wholeNumber). A column that
  // holds not a single number is taken as the items' labels, not as a variable; in the others a
  // field is a number or, empty or NA, a missing value imported as 0. Both are told in the log
  // when the variables are imported. False when the table does not fit the project, or a field
  // is neither (a number written otherwise, "1,000" or "12%", in any column); GetRefusal() then
  // says why, naming the field's place and what it holds, where the command's general message
  // would not.
  bool ParseText(int columns, int lines, const std::string& text);
  const std::string& GetRefusal() const { return refusal_; }

  bool IsIndexColumn() const { return indexColumn_; }
  void SetIndexColumn(bool indexColumn) { indexColumn_ = indexColumn; }
  int GetItemType() const { return itemType_; }
  void SetItemType(int itemType) { itemType_ = itemType; }
  bool IsIndexCheckEnabled() const { return firstColumnLooksLikeItems_; }
  bool IsItemTypeEnabled(int itemType) const;
  bool IsImportEnabled() const;
  const std::vector<std::string>& GetNames() const { return names_; }
  int GetRowCount() const { return rows_; }
  std::string RenameTitle(int position) const;
  void Rename(int position, const std::string& name);
  bool OnImport();

 private:
  int ItemCount(int itemType) const;  // -1 when the project has no such items

  ProjectDoc& project_;
  bool indexColumn_ = false;
  int itemType_ = -1;
  std::vector<std::vector<float>> columns_;
  std::vector<std::string> names_;
  std::vector<int> columnNumbers_;  // each variable's column on the clipboard, from 1
  std::string refusal_;
  std::vector<std::string> notes_;  // the log's lines on the table, written by the import
  int rows_ = 0;
  bool firstColumnLooksLikeItems_ = false;
};

}  // namespace grapher
