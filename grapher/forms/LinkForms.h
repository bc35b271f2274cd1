#pragma once
// The windows of the links between projects and graphs: "Manage Dependent Graphs" (142) and the
// file dialog through which a link finds a file that has moved.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "project/links/PersistentLink.h"
#include "project/links/ReEstablishDlg.h"
#include "project/UserMessages.h"

class QListWidget;
class QPushButton;

namespace gradplot {

class ManageGraphsForm : public QDialog {
 public:
  // The title names the project when its path is known; questions go to messages (the form's own
  // message boxes when none is given).
  ManageGraphsForm(grapher::ReEstablishDlg& model, QWidget* parent = nullptr,
                   grapher::UserMessages* messages = nullptr, const std::string& projectPath = std::string());
  QListWidget* List() const { return list_; }
  QPushButton* DeleteButton() const { return delete_; }
  void accept() override;

 private:
  void Fill();
  void StoreChecks();
  void OnDelete();

  grapher::ReEstablishDlg& model_;
  std::unique_ptr<grapher::UserMessages> ownMessages_;
  grapher::UserMessages& messages_;
  QListWidget* list_;
  QPushButton* delete_;
};

// Runs the form over the listed links; false on Cancel (the shell's ManageDependentGraphs).
bool ManageDependentGraphs(QWidget* parent, const std::vector<std::string>& names, std::vector<bool>& open,
                           std::vector<bool>& remove, const std::string& projectPath = std::string());

// A link opener's questions asked in windows: the open-file dialog with the link's title and
// filter, and the Yes/No question about a file of another name. The shell adds how a document
// of the link's kind is opened.
class QtLinkFinder : public grapher::LinkOpener {
 public:
  explicit QtLinkFinder(QWidget* parent = nullptr) : parent_(parent) {}
  bool FileExists(const std::string& path) override;
  bool FindFile(const std::string& title, const std::string& filter, const std::string& start,
                std::string& chosen) override;
  bool AskYesNo(const std::string& text, int helpId) override;

 private:
  QWidget* parent_;
};

}  // namespace gradplot
