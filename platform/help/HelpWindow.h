#pragma once
// The help window: one topic at a time in a text browser, links followed within the folder.
#include <QDialog>

class QTextBrowser;

namespace platform {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  HelpWindow(const QString& title, QWidget* parent = nullptr);

  void showFile(const QString& path);
  void showText(const QString& text);
  QString shownText() const;

 private:
  QTextBrowser* browser_;
};

}  // namespace platform
