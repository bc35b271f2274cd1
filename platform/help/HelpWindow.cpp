/*
 * Shows either a help file or a plain message in the same text browser, so each call replaces what
 * the last one showed.
 */
#include "help/HelpWindow.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

HelpWindow::HelpWindow(const QString& title, QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setWindowTitle(title);
  browser_->setOpenExternalLinks(false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so its click arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(buttons);
  resize(520, 420);
}

void HelpWindow::showFile(const QString& path) {
  // Set before the source, because loading the page looks up its supporting files there.
  browser_->setSearchPaths({QFileInfo(path).absolutePath()});
  browser_->setSource(QUrl::fromLocalFile(path));
}

void HelpWindow::showText(const QString& text) { browser_->setPlainText(text); }

QString HelpWindow::shownText() const { return browser_->toPlainText(); }

}  // namespace platform
