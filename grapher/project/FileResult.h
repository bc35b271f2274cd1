#pragma once
// What an operation on a file came to: done, or failed with its reason. The type is
// [[nodiscard]], so a result left unread fails the warnings-as-errors build; CannotText turns a
// failure into the one message form the program shows for every file it could not handle.
#include <string>
#include <utility>

namespace grapher {

class [[nodiscard]] FileResult {
 public:
  static FileResult Done() { return FileResult(std::string(), true); }
  static FileResult Failed(std::string reason) { return FileResult(std::move(reason), false); }

  bool Ok() const { return ok_; }
  // Why it failed; empty when it was done.
  const std::string& Reason() const { return reason_; }

 private:
  FileResult(std::string reason, bool ok) : reason_(std::move(reason)), ok_(ok) {}
  std::string reason_;
  bool ok_;
};

// "Cannot <action> <file>: <reason>", e.g. "Cannot print to /tmp/a.pdf: Permission denied".
std::string CannotText(const std::string& action, const std::string& file, const std::string& reason);

}  // namespace grapher
