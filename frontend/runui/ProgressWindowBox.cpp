#include "runui/ProgressWindowBox.h"

#include <QApplication>

namespace gradwin::runui {

ProgressWindowBox::ProgressWindowBox() = default;
ProgressWindowBox::~ProgressWindowBox() = default;

void ProgressWindowBox::open(const std::string& heading, const std::string& text) {
  window_ = std::make_unique<ProgressWindow>(QApplication::activeWindow(), QString::fromLatin1(heading),
                                             QString::fromLatin1(text));
  window_->show();
  window_->repaint();
}

void ProgressWindowBox::close() { window_.reset(); }

}  // namespace gradwin::runui
