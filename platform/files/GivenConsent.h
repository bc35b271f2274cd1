#pragma once
// A name the user has just agreed to have written (a save dialog asked the question of every
// write, WriteTarget.h), as it stood then. A later step that would ask the same question of the
// same name asks nothing while nothing there has changed: one choice, one question. A file
// made, written or replaced there since, or a link put, moved or removed, is asked about again.
#include <optional>
#include <string>

#include "files/DiskRecord.h"
#include "files/WriteTarget.h"

namespace platform {

class GivenConsent {
 public:
  GivenConsent() = default;  // covers no name
  // The user has just agreed to have `path` written, chosen in its own folder.
  explicit GivenConsent(const std::string& path);
  // Whether `path` is that name and it, its links and what they reach stand as they did.
  bool covers(const std::string& path) const;

 private:
  struct State {
    WriteTarget target;
    std::optional<DiskStamp> stamp;  // of the file the write would reach
    bool operator==(const State&) const = default;
  };
  static State stateOf(const std::string& path);

  std::optional<State> given_;
};

}  // namespace platform
