#pragma once
// What an operation that can fail gives back: that it worked, or the reason it did not, for the
// message that names what failed. A result left unread is a compile error (-Werror), so no
// failure goes unreported by an oversight.
#include <string>
#include <utility>

namespace platform {

class [[nodiscard]] Outcome {
 public:
  static Outcome success() { return Outcome(true, {}); }
  static Outcome failure(std::string reason) { return Outcome(false, std::move(reason)); }

  explicit operator bool() const { return succeeded_; }
  // Why it failed, in the lower layer's words ("write error: No space left on device").
  const std::string& reason() const { return reason_; }

 private:
  Outcome(bool succeeded, std::string reason) : succeeded_(succeeded), reason_(std::move(reason)) {}

  bool succeeded_;
  std::string reason_;
};

}  // namespace platform
