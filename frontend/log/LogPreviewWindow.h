#pragma once
// The print preview of a log: one or two pages, previous and next page, print and done. It
// takes the main window's place while it is open.
#include <QMainWindow>
#include <functional>

#include "log/LogPrintout.h"
#include "log/PreviewPages.h"

class QAction;
class QEventLoop;
class QLabel;

namespace gradwin {

class LogPreviewWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `printout` has been measured on the printer; `print` prints the log as the Print command
  // does, with its dialogs over the preview.
  LogPreviewWindow(const QString& caption, LogPrintout printout, std::function<void(QWidget& owner)> print);

  // Shows the preview over the main window's place, hides the main window until Done and
  // restores it afterwards.
  void runInPlaceOf(QWidget& mainWindow);

  const PreviewPages& pages() const { return pages_; }

  // The commands of the control bar, for tests.
  void previousPage();
  void nextPage();
  void onePage();
  void twoPages();
  void done();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class PageArea;
  void refresh();

  LogPrintout printout_;
  PreviewPages pages_;
  PageArea* area_;
  QAction* previous_;
  QAction* next_;
  QAction* one_;
  QAction* two_;
  QLabel* pageText_;
  QEventLoop* loop_ = nullptr;
};

}  // namespace gradwin
