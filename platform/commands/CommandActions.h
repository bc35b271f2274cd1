#pragma once
// The actions of a main window's commands, kept by command id: each belongs to the window, so
// its shortcut works without a menu, shows in its menu when it has one, and is found again by
// the tool bar and by the updates of what is enabled.
#include <QKeySequence>
#include <QString>
#include <functional>
#include <map>
#include <utility>

class QAction;
class QMenu;
class QWidget;

namespace platform {

class CommandActions {
 public:
  explicit CommandActions(QWidget& window) : window_(window) {}

  // A command without `run` stays disabled; `menu` may be null.
  QAction* add(QMenu* menu, int id, const QString& text, const QKeySequence& keys, std::function<void()> run);
  // Null for an id never added.
  QAction* find(int id) const;
  // Runs after every command, so that what the commands offer follows its effect at once.
  void setAfterEach(std::function<void()> update) { afterEach_ = std::move(update); }

 private:
  QWidget& window_;
  std::map<int, QAction*> actions_;
  std::function<void()> afterEach_;
};

}  // namespace platform
