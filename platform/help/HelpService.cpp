#include "HelpService.h"

#include <QFile>

#include "HelpWindow.h"
#include "ProgramFolder.h"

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
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_;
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
