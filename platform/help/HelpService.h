#pragma once
// WinHelp's place in the suite: a program's help opened at its contents or at the topic of a
// context id, in one help window per program; an id without a topic says so.
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>

#include "help/HelpTopics.h"
#include "help/HelpWindow.h"

namespace platform {


class HelpService : public QObject {
  Q_OBJECT
 public:
  // `folder` holds the topics (see HelpTopics); `title` names the help window.
  HelpService(std::filesystem::path folder, QString title, QObject* parent = nullptr);
  ~HelpService() override;

  // The folder "help/<program>" beside the running program.
  static std::filesystem::path besideProgram(const std::string& program);

  void showContents();
  void showContext(unsigned long contextId);
  // Closes the help window, as a program does when it ends.
  void quit();

  // The window while it is open, for tests and screenshots.
  HelpWindow* window() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpWindow* openWindow();
  void ownBy(QWidget* owner);

  HelpTopics topics_;
  QString title_;
  QPointer<HelpWindow> window_;
};

}  // namespace platform
