#pragma once
// The project's data commands: item lists, nominal variables, classifications, series, groups,
// imports and their deletion, PRC scores and the export of sample statistics, with the rules
// that enable them. The dialogs they open come from the shell (ProjectDialogs).
#include <optional>
#include <string>
#include <vector>

#include "project/CommandIds.h"
#include "project/imports/DataFile.h"
#include "project/UserMessages.h"

namespace grapher {

class ProjectDoc;
class ObjectsList;
class ImportClipboardDlg;
class ImportPRCDlg;
class DeleteImportDlg;

class ProjectDialogs : public ListSelectDialog {
 public:
  virtual bool EditObjectsList(ObjectsList& list, ProjectDoc& project) = 0;  // 146
  virtual bool RunClassifications(ProjectDoc& project, int itemType) = 0;    // 191
  virtual bool RunSeriesCollections(ProjectDoc& project, int itemType) = 0;  // 201
  virtual bool RunGroups(ProjectDoc& project, int itemType) = 0;             // 178
  virtual bool RunImportPRC(ImportPRCDlg& dialog) = 0;                       // 236
  virtual bool RunImportClipboard(ImportClipboardDlg& dialog) = 0;           // 224
  virtual bool RunDeleteImport(DeleteImportDlg& dialog) = 0;                 // 225
  // "Import Data File", opening in the given folder (the project's).
  virtual bool ChooseDataFile(const std::string& folder, std::string& path) = 0;
  virtual bool GetClipboardText(std::string& text) = 0;
  virtual bool PutClipboardText(const std::string& text) = 0;
  virtual void RefreshTreeView() = 0;
};

class ProjectCommands {
 public:
  ProjectCommands(ProjectDoc& project, ProjectDialogs& dialogs, UserMessages& messages);
  bool IsEnabled(int command) const;
  bool Execute(int command);

  // The sample statistics the export offers: names and codes (group statistics add the index).
  std::vector<std::pair<std::string, int>> AvailableStatistics() const;
  // "Sample indices" and the statistics' names, then per sample its number and values ("%.6f" trimmed);
  // nothing when the user cancels their computing.
  std::optional<std::string> StatisticsText(const std::vector<int>& codes) const;

 private:
  bool EditList(ObjectsList& list);
  bool ImportFromClipboard();
  bool ImportFromDataFile();
  // Notes in the log what an import brought: its file, how many of the project's samples it
  // covers when not all, and the names it had to change.
  void LogImport(const DataFile& file);
  bool ExportStatistics();

  ProjectDoc& project_;
  ProjectDialogs& dialogs_;
  UserMessages& messages_;
};

}  // namespace grapher
