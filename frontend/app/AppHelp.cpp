/*
 * Shows help pages from one folder in a single browser window, made when the first existing page
 * is asked for and reused while it stays open. The topic calls end in show(), which returns false
 * for a missing file and then leaves the window as it was.
 */
#include "AppHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "AppMessageBox.h"

namespace gradwin {

// The window has no parent to delete it, so closing it here is what frees it.
AppHelp::~AppHelp() { close(); }

QString AppHelp::besideProgram() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/gradwin"));
}

bool AppHelp::show(const QString& file) {
  const QString path = QDir(folder_).filePath(file);
  if (!QFileInfo::exists(path)) return false;
  if (!window_) {
    window_ = new QTextBrowser;
    // Closing deletes the window and the QPointer then turns null, so the next show() builds a new
    // one.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setWindowTitle(QStringLiteral("Gradix for Windows Help"));
    window_->setSearchPaths({folder_});
    window_->resize(520, 420);
  }
  window_->setSource(QUrl::fromLocalFile(path));
  window_->show();
  window_->raise();
  used_ = true;
  return true;
}

void AppHelp::showContents() { show(QStringLiteral("index.html")); }

bool AppHelp::showContext(int contextId) {
  if (show(QString::number(contextId) + ".html")) return true;
  // An id without a topic still opens the help, at a page that says so.
  show(QStringLiteral("none.html"));
  return false;
}

bool AppHelp::popup(int contextId, QWidget* owner) {
  if (contextId != 0) return showContext(contextId);
  AppMessageBox box(owner, LogBox{kNoInformation, LogButtons::Ok, LogIcon::Information, 0, 0}, {});
  box.run();
  return false;
}

void AppHelp::close() {
  if (window_) window_->close();
}

}  // namespace gradwin
