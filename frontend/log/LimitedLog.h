#pragma once
// The log's size limit for platforms whose edit window holds only about 64 KB: old and new
// text are cut at line boundaries and each cut is marked. Off on this platform, kept as a pure
// function so its rules stay checked.
#include <cstddef>
#include <string>
#include <string_view>

namespace gradwin {

inline constexpr std::size_t kLogLimit = 57343;
inline constexpr std::string_view kCutMark = "!!\r\n!![SKIPPED TEXT]\r\n!!\r\n";
inline constexpr std::size_t kLeastOldPart = 1024;

// What the user is told when the old text is cut.
enum class OldCutNotice { None, AskSaveFirst, ToldTruncated };

struct LimitedAppend {
  std::string text;  // the whole log after the append
  bool oldCut = false;
  bool newCut = false;
  OldCutNotice notice = OldCutNotice::None;
  bool placed = true;  // false: the cut of the new text could not be placed; the log stays as it was
};

LimitedAppend composeLimitedLog(std::string_view oldText, std::string_view newText);

}  // namespace gradwin
