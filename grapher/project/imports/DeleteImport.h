#pragma once
// The data of the "Delete Imported Variables" dialog: the imported float variables listed by
// name with their ids, and the deletion of the chosen ones with the index variables that no
// remaining import uses.
#include <string>
#include <vector>

#include "project/imports/DataFile.h"
#include "project/UserMessages.h"

namespace grapher {

class DeleteImportDlg {
 public:
  static constexpr int kDialogId = 225;
  struct Entry {
    std::string name;
    int id;
  };

  DeleteImportDlg(ImportTarget& project, UserMessages& messages);

  const std::vector<Entry>& GetEntries() const { return entries_; }
  // Delete with the chosen list rows, after a question that names the project's graphs plotting
  // them, open or closed; true when the dialog closes.
  bool OnDelete(const std::vector<int>& selectedRows);

 private:
  std::string UsersText(const std::vector<int>& selectedRows) const;

  ImportTarget& project_;
  UserMessages& messages_;
  std::vector<Entry> entries_;
};

}  // namespace grapher
