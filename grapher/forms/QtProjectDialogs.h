#pragma once
// The project's dialogs in windows: what the data commands, the groups, the classifications and
// the series open, the clipboard, and the "Project Settings" sheet. The shell makes one with
// MakeProjectDialogs and hands it to the project commands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/commands/ProjectCommands.h"
#include "project/selections/ClassificationsManager.h"
#include "project/selections/SelectionDialogs.h"
#include "project/selections/TextClipboard.h"

class QWidget;

namespace grapher {
class ProjectDoc;
}

namespace gradplot {

// The platform clipboard as text.
class QtTextClipboard : public grapher::TextClipboard {
 public:
  bool GetText(std::string& text) override;
  bool PutText(const std::string& text) override;
};

class QtProjectDialogs : public grapher::ProjectDialogs,
                         public grapher::SelectionDialogs,
                         public grapher::ClassificationDialogs {
 public:
  // refreshTree: shows the project's tree view again after an import or a deletion.
  QtProjectDialogs(QWidget* parent, grapher::UserMessages& messages, std::function<void()> refreshTree);

  // ListSelectDialog: "Select From List".
  bool Run(const std::string& title, const std::string& prompt, const std::vector<std::string>& names,
           std::vector<bool>& checked) override;
  // ProjectDialogs.
  bool EditObjectsList(grapher::ObjectsList& list, grapher::ProjectDoc& project) override;
  bool RunClassifications(grapher::ProjectDoc& project, int itemType) override;
  bool RunSeriesCollections(grapher::ProjectDoc& project, int itemType) override;
  bool RunGroups(grapher::ProjectDoc& project, int itemType) override;
  bool RunImportPRC(grapher::ImportPRCDlg& dialog) override;
  bool RunImportClipboard(grapher::ImportClipboardDlg& dialog) override;
  bool RunDeleteImport(grapher::DeleteImportDlg& dialog) override;
  bool ChooseDataFile(const std::string& folder, std::string& path) override;
  bool GetClipboardText(std::string& text) override;
  bool PutClipboardText(const std::string& text) override;
  void RefreshTreeView() override;
  // SelectionDialogs.
  bool EditMembers(grapher::ObjectsList& list, const grapher::SelectionProject& project) override;
  bool DefineGroupByRule(grapher::ObjectsGroup& group, const grapher::SelectionProject& project) override;
  bool PromptText(std::string& text, const std::string& prompt, const std::string& title) override;
  bool AskYesNo(const std::string& text, int helpId) override;
  // ClassificationDialogs, for the project whose classifications are being managed.
  bool ClassifyFromData(grapher::CClassInfo& classes, int itemType) override;
  bool ClassifyByHand(grapher::CClassInfo& classes, const std::vector<std::string>& labels) override;
  int ChooseGroup(const std::vector<std::string>& names) override;

  // "Project Settings" (command 32801): true on OK; the project is marked modified when a stored
  // value or a chosen group changed, and the legend choice becomes the program's default.
  bool RunProjectSettings(grapher::ProjectDoc& project, std::function<void(bool, int)> legendDefaults);

 private:
  QWidget* parent_;
  grapher::UserMessages& messages_;
  std::function<void()> refreshTree_;
  QtTextClipboard clipboard_;
  grapher::ProjectDoc* project_ = nullptr;  // while its classifications are managed
  std::vector<int> classItems_;
};

std::unique_ptr<QtProjectDialogs> MakeProjectDialogs(QWidget* parent, grapher::UserMessages& messages,
                                                     std::function<void()> refreshTree);

}  // namespace gradplot
