/*
 * Shows progress on a scale of 0 to 1000, driven entirely by the calls to Update. There is no
 * timer, so the box can appear only during such a call, once the time since construction reaches
 * showAfter.
 */
#include "app/FileProgressBox.h"
#include "dialogs/PlainText.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>


namespace gradplot {

FileProgressBox::FileProgressBox(const QString& text, QWidget* parent, std::chrono::milliseconds showAfter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bar_(new QProgressBar),
      showAfter_(showAfter) {
  setWindowTitle(QApplication::applicationName());
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(platform::plainLabel(text));
  bar_->setRange(0, 1000);
  bar_->setValue(0);
  bar_->setMinimumWidth(320);
  layout->addWidget(bar_);
  running_.start();
}

void FileProgressBox::Update(std::uint64_t done, std::uint64_t total) {
  // An empty job counts as finished, which also avoids dividing by zero; 1 of 3 gives 333.
  const int value = total == 0 ? 1000 : static_cast<int>(std::min<std::uint64_t>(done, total) * 1000 / total);
  if (!isVisible() && running_.elapsed() >= showAfter_.count()) show();
  if (value == bar_->value() && isVisible()) return;
  bar_->setValue(value);
  // Leaving out user input keeps clicks and keys from starting other work inside this call.
  if (isVisible()) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace gradplot
