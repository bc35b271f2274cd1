#pragma once
// The clipboard as the selection dialogs use it: text in, text out. The shell gives it its
// platform form; tests hold the text.
#include <string>

namespace grapher {

class TextClipboard {
 public:
  virtual ~TextClipboard() = default;
  // False when the clipboard holds no text.
  virtual bool GetText(std::string& text) = 0;
  virtual bool PutText(const std::string& text) = 0;
};

}  // namespace grapher
