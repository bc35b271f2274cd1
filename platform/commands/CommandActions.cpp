#include "commands/CommandActions.h"

#include <QAction>
#include <QMenu>
#include <QPixmapCache>
#include <QWidget>

namespace platform {

namespace {

// Qt caches the pixmaps it draws icons with under keys of each icon's own, so the icons of every
// dialog ever shown (a file dialog has a dozen) stay in the cache, never found again, until its
// 10 MB are full. A command's dialogs are closed when it returns: the cache is emptied then and
// refills with what the open windows paint.
void forgetClosedDialogsPixmaps() { QPixmapCache::clear(); }

}  // namespace

QAction* CommandActions::add(QMenu* menu, int id, const QString& text, const QKeySequence& keys,
                             std::function<void()> run) {
  auto* action = new QAction(text, &window_);
  if (!keys.isEmpty()) action->setShortcut(keys);
  if (run)
    QObject::connect(action, &QAction::triggered, &window_, [this, run = std::move(run)] {
      run();
      if (afterEach_) afterEach_();
      forgetClosedDialogsPixmaps();
    });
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
