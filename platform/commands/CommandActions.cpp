#include "CommandActions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace platform {

QAction* CommandActions::add(QMenu* menu, int id, const QString& text, const QKeySequence& keys,
                             std::function<void()> run) {
  auto* action = new QAction(text, &window_);
  if (!keys.isEmpty()) action->setShortcut(keys);
  if (run)
    QObject::connect(action, &QAction::triggered, &window_, std::move(run));
  else
    action->setEnabled(false);
  if (menu) menu->addAction(action);
  window_.addAction(action);
  actions_[id] = action;
  return action;
}

QAction* CommandActions::find(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

}  // namespace platform
