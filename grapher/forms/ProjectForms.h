#pragma once
// The project's data dialogs: "Import data from Clipboard" (224) and "Create PRC Scores" (236),
// and the activity log's view.
#include <QDialog>
#include <QTextEdit>

#include <cstddef>
#include <utility>

#include "project/commands/ImportClipboardDlg.h"
#include "project/commands/ImportPRCDlg.h"
#include "project/log/LogDoc.h"

class QAction;
class QEvent;
class QKeyEvent;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class NumberEdit;
}

namespace gradplot {

class ImportClipboardForm : public QDialog {
 public:
  ImportClipboardForm(grapher::ImportClipboardDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  void UpdateButtons();

  grapher::ImportClipboardDlg& model_;
  QRadioButton* types_[4];
  QCheckBox* index_;
  QListWidget* names_;
  QPushButton* rename_;
  QPushButton* import_;
};

class ImportPRCForm : public QDialog {
 public:
  ImportPRCForm(grapher::ImportPRCDlg& model, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  platform::NumberEdit* Curves() const { return curves_; }
  QLineEdit* LogPath() const { return path_; }
  void accept() override;

 private:
  grapher::ImportPRCDlg& model_;
  QListWidget* list_;
  platform::NumberEdit* curves_;
  QLineEdit* path_;
};

// The log's text with each entry in its type's face, effects and colour, indented after its
// first line, and each new entry as it is added. The user selects text and edits it only through
// the commands, which change the log and show it again.
class LogView : public QTextEdit {
 public:
  explicit LogView(QWidget* parent = nullptr);
  ~LogView() override;
  void Show(grapher::LogDoc& log);
  void Append(const grapher::LogEntry& entry);

  void Cut();
  void Copy();
  // The clipboard's text only, never its formats.
  void Paste();
  void Delete();
  void SelectAll() { selectAll(); }
  QAction* CutAction() const { return cut_; }
  QAction* PasteAction() const { return paste_; }
  QAction* DeleteAction() const { return delete_; }
  QAction* SelectAllAction() const { return selectAll_; }

 protected:
  // While the view has the focus its commands take their keys, which the main window's commands
  // of the same keys would otherwise make ambiguous.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAction* CommandOfKey(const QKeyEvent& key) const;
  QAction* AddCommand(const QString& text, const QList<QKeySequence>& keys, void (LogView::*command)());
  void UpdateCommands();
  // The selection as offsets into the log's text.
  std::pair<std::size_t, std::size_t> Selection() const;
  void Redisplay(int caret);

  grapher::LogDoc* log_ = nullptr;
  QAction* cut_;
  QAction* copy_;
  QAction* paste_;
  QAction* delete_;
  QAction* selectAll_;
};

}  // namespace gradplot
