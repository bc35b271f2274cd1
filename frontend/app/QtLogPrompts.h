#pragma once
// The log's questions as the program's message boxes and file dialogs.
#include <QString>
#include <functional>

#include "log/LogPrompts.h"

class QWidget;

namespace gradwin {

class QtLogPrompts : public LogPrompts {
 public:
  QtLogPrompts(std::function<QWidget*()> owner, std::function<void(int)> openHelp)
      : owner_(std::move(owner)), openHelp_(std::move(openHelp)) {}

  LogAnswer show(const LogBox& box) override;
  std::optional<std::string> saveFileName(const LogSaveRequest& request) override;

 private:
  std::function<QWidget*()> owner_;
  std::function<void(int)> openHelp_;
  QString chosenFilter_;  // kept for the program's life, as the save dialog's settings are
};

// "Name (*.ext)|*.ext|..." as a file dialog's filter list.
QString dialogFilter(const std::string& filter);

}  // namespace gradwin
