#pragma once
// The progress box the project model opens while the reader reads a data file: shown at
// once over the active window, although the reading thread does not return to its event
// loop until the file is read.
#include <memory>

#include "services/ProgressBox.h"
#include "runui/ProgressWindow.h"

namespace gradwin::runui {

class ProgressWindowBox : public ProgressBox {
 public:
  ProgressWindowBox();
  ~ProgressWindowBox() override;
  void open(const std::string& heading, const std::string& text) override;
  void close() override;

  // The box while it is open; null otherwise.
  ProgressWindow* window() const { return window_.get(); }

 private:
  std::unique_ptr<ProgressWindow> window_;
};

}  // namespace gradwin::runui
