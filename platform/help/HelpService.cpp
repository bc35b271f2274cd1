#include "help/HelpService.h"

#include <QApplication>
#include <QEvent>
#include <QFile>

#include "help/HelpWindow.h"
#include "library/ProgramFolder.h"

namespace platform {

HelpService::HelpService(std::filesystem::path folder, QString title, QObject* parent)
    : QObject(parent), topics_(HelpTopics::load(folder)), title_(std::move(title)) {}

HelpService::~HelpService() { quit(); }

std::filesystem::path HelpService::besideProgram(const std::string& program) {
  return programFolder() / "help" / program;
}

HelpWindow* HelpService::openWindow() {
  if (!window_) {
    window_ = new HelpWindow(title_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (QWidget* modal = QApplication::activeModalWidget()) ownBy(modal);
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_;
}

// A modal dialog blocks every window but its own: while one runs, the help window is one of
// its windows, so that it can be read, moved and closed; when the dialog goes, the window goes
// back to the dialog's owner (or the desktop) and stays open.
void HelpService::ownBy(QWidget* owner) {
  if (window_->parentWidget() == owner) return;
  if (QWidget* old = window_->parentWidget()) old->removeEventFilter(this);
  const QRect geometry = window_->geometry();
  const bool visible = window_->isVisible();
  window_->setParent(owner, window_->windowFlags() | Qt::Window);
  window_->setGeometry(geometry);
  if (owner) owner->installEventFilter(this);
  if (visible) window_->show();
}

bool HelpService::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && window_ && watched == window_->parentWidget()) {
    QWidget* next = window_->parentWidget()->parentWidget();
    ownBy(next && next->isVisible() && next->window()->isModal() ? next->window() : nullptr);
  }
  return QObject::eventFilter(watched, event);
}

void HelpService::showContents() {
  const std::filesystem::path contents = topics_.contents();
  if (std::filesystem::exists(contents))
    openWindow()->showFile(QFile::decodeName(contents.c_str()));
  else
    openWindow()->showText(kNoHelpInformation);
}

void HelpService::showContext(unsigned long contextId) {
  if (const auto topic = topics_.topic(contextId))
    openWindow()->showFile(QFile::decodeName(topic->c_str()));
  else
    openWindow()->showText(kNoHelpInformation);
}

void HelpService::quit() {
  if (window_) window_->close();
}

}  // namespace platform
