#pragma once
// The project's data commands: item lists, nominal variables, classifications, series, groups,
// imports and their deletion, PRC scores and the export of sample statistics, with the rules
// that enable them. The dialogs they open come from the shell (ProjectDialogs).
#include <string>
#include <vector>

#include "project/CommandIds.h"
#include "project/imports/DataFile.h"
#include "project/UserMessages.h"

namespace grapher {

class CProjectDoc;
class CObjectsList;
class CImportClipboardDlg;
class CImportPRCDlg;
class CDeleteImportDlg;

class ProjectDialogs : public ListSelectDialog {
 public:
  virtual bool EditObjectsList(CObjectsList& list, CProjectDoc& project) = 0;  // 146
  virtual bool RunClassifications(CProjectDoc& project, int itemType) = 0;    // 191
  virtual bool RunSeriesCollections(CProjectDoc& project, int itemType) = 0;  // 201
  virtual bool RunGroups(CProjectDoc& project, int itemType) = 0;             // 178
  virtual bool RunImportPRC(CImportPRCDlg& dialog) = 0;                       // 236
  virtual bool RunImportClipboard(CImportClipboardDlg& dialog) = 0;           // 224
  virtual bool RunDeleteImport(CDeleteImportDlg& dialog) = 0;                 // 225
  virtual bool ChooseDataFile(std::string& path) = 0;                         // "Import Data File"
  virtual bool GetClipboardText(std::string& text) = 0;
  virtual bool PutClipboardText(const std::string& text) = 0;
  virtual void RefreshTreeView() = 0;
};

class CProjectCommands {
 public:
  CProjectCommands(CProjectDoc& project, ProjectDialogs& dialogs, UserMessages& messages);
  bool IsEnabled(int command) const;
  bool Execute(int command);

  // The sample statistics the export offers: names and codes (group statistics add the index).
  std::vector<std::pair<std::string, int>> AvailableStatistics() const;
  // "Indices" and the statistics' names, then per sample its number and values ("%.6f" trimmed).
  std::string StatisticsText(const std::vector<int>& codes) const;

 private:
  bool EditList(CObjectsList& list);
  bool ImportFromClipboard();
  bool ImportFromDataFile();
  bool ExportStatistics();

  CProjectDoc& project_;
  ProjectDialogs& dialogs_;
  UserMessages& messages_;
};

}  // namespace grapher
