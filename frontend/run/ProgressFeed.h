#pragma once
// The progress texts of a run as the progress box shows them: each text cut to what the box
// holds, and every tenth one bringing the box to the front again.
#include <string>

namespace gradwin::run {

inline constexpr const char* kRunHeading = "RUNNING GRADIX";
inline constexpr const char* kWorkingText = "Working ...";
inline constexpr std::size_t kProgressTextLength = 254;

struct ProgressUpdate {
  std::string text;
  bool toFront = false;
};

class ProgressFeed {
 public:
  ProgressUpdate next(const std::string& text);

 private:
  int count_ = 0;
};

}  // namespace gradwin::run
