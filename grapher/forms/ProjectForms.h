#pragma once
// The project's data dialogs: "Import data from Clipboard" (224) and "Create PRC Scores" (236),
// and the activity log's view.
#include <QDialog>
#include <QTextEdit>

#include "commands/ImportClipboardDlg.h"
#include "commands/ImportPRCDlg.h"
#include "log/LogDoc.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace gradplot {

class ImportClipboardForm : public QDialog {
 public:
  ImportClipboardForm(grapher::CImportClipboardDlg& model, QWidget* parent = nullptr);
  QCheckBox* IndexCheck() const { return index_; }
  QRadioButton* TypeButton(int itemType) const { return types_[itemType]; }
  void accept() override;

 private:
  void UpdateButtons();

  grapher::CImportClipboardDlg& model_;
  QRadioButton* types_[4];
  QCheckBox* index_;
  QListWidget* names_;
  QPushButton* rename_;
  QPushButton* import_;
};

class ImportPRCForm : public QDialog {
 public:
  ImportPRCForm(grapher::CImportPRCDlg& model, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  QSpinBox* Curves() const { return curves_; }
  QLineEdit* LogPath() const { return path_; }
  void accept() override;

 private:
  grapher::CImportPRCDlg& model_;
  QListWidget* list_;
  QSpinBox* curves_;
  QLineEdit* path_;
};

// The log's text with each entry in its type's face, effects and colour, indented after its
// first line.
class LogView : public QTextEdit {
 public:
  explicit LogView(QWidget* parent = nullptr);
  void Show(const grapher::CLogDoc& log);
  void Append(const grapher::LogEntry& entry);
};

}  // namespace gradplot
