#pragma once
// The log window's text: a fixed-pitch editor showing the project's log. Appends arrive from
// the log document; the user's edits go back to it.
#include <QPlainTextEdit>

#include "log/LogDocument.h"

namespace gradwin {

class LogSearchDialog;

class LogView : public QPlainTextEdit {
  Q_OBJECT
 public:
  // `screenFontSize`: the character height in pixels.
  LogView(LogDocument& log, int screenFontSize, QWidget* parent = nullptr);
  ~LogView() override;

  LogDocument& log() { return log_; }
  // Scrolls so that the line (from 0) stands at the top of the window.
  void showLineAtTop(std::size_t line);

 public slots:
  void find();
  void replace();
  // Next match of the last search; true when one was found.
  bool findNext();

 protected:
  // What is copied or dragged is the log's text, without the marks the view sets names apart by.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void showChange(LogDocument::Change change, std::string_view appended);
  void keepLastLinesInView();
  void openSearch(bool withReplace);
  void replaceSelectionAndGoOn(const QString& with);
  void replaceEveryMatch(const QString& with);

  LogDocument& log_;
  bool showing_ = false;  // our own change of the text, not the user's edit
  LogSearchDialog* search_ = nullptr;
};

}  // namespace gradwin
