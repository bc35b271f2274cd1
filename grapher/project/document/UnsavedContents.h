#pragma once
// Tells which kinds of a document's contents changed since it was last saved or opened, by a
// fingerprint of each kind's stored form, so that the question before closing can name what No
// would discard.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grapher {

class Archive;

class UnsavedContents {
 public:
  struct Kind {
    std::string name;                    // as the question names it: "classifications"
    std::function<void(Archive&)> store;  // writes the kind's contents into a storing archive
  };

  explicit UnsavedContents(std::vector<Kind> kinds);

  // The contents as they are now are the saved ones.
  void MarkSaved();
  // The names of the kinds whose stored form differs from the saved one, in the kinds' order.
  std::vector<std::string> Changed() const;

 private:
  std::uint64_t Fingerprint(const Kind& kind) const;

  std::vector<Kind> kinds_;
  std::vector<std::uint64_t> saved_;
};

// "a", "a and b", "a, b and c".
std::string JoinedNames(const std::vector<std::string>& names);

}  // namespace grapher
