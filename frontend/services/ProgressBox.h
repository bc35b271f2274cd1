#pragma once
// The modeless progress box shown while the reader or the engine works.
#include <string>

namespace gradwin {

class ProgressBox {
 public:
  virtual ~ProgressBox() = default;
  // Shows the box at once with its heading and text.
  virtual void open(const std::string& heading, const std::string& text) = 0;
  virtual void close() = 0;
};

}  // namespace gradwin
