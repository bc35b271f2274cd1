/*
 * Owns at most one progress window: opening replaces an earlier one, closing destroys it, and
 * closing when none is open does nothing.
 */
#include "runui/ProgressWindowBox.h"

#include <QApplication>

#include "dialogs/DisplayText.h"

namespace gradwin::runui {

ProgressWindowBox::ProgressWindowBox() = default;
ProgressWindowBox::~ProgressWindowBox() = default;

void ProgressWindowBox::open(const std::string& heading, const std::string& text) {
  window_ = std::make_unique<ProgressWindow>(QApplication::activeWindow(), platform::displayText(heading),
                                             platform::displayText(text));
  window_->show();
  // Paints now, since show() alone leaves the drawing to the event loop.
  window_->repaint();
}

void ProgressWindowBox::close() { window_.reset(); }

}  // namespace gradwin::runui
