#pragma once
// Whatever the program or a library it loads writes to standard output goes to a file,
// which is removed again when the program ends.
#include <string>

namespace gradwin {

class StandardOutputCapture {
 public:
  // Standard output stays as it was when the file cannot be created.
  explicit StandardOutputCapture(std::string path);
  ~StandardOutputCapture();
  StandardOutputCapture(const StandardOutputCapture&) = delete;
  StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;

  bool active() const { return savedOutput_ >= 0; }

 private:
  std::string path_;
  int savedOutput_ = -1;
};

}  // namespace gradwin
