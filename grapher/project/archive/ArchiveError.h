#pragma once
// The one exception a stored file raises when it cannot be read: its kind tells the caller why.
#include <stdexcept>
#include <string>

namespace grapher {

class ArchiveError : public std::runtime_error {
 public:
  enum class Kind { EndOfFile, BadClass, BadSchema, BadIndex, BadCount, BadValue };

  ArchiveError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  // A stored value that its class refuses.
  explicit ArchiveError(const std::string& what) : ArchiveError(Kind::BadValue, what) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace grapher
