#include "log/LimitedLog.h"

#include <algorithm>

#include "text/TextCuts.h"

namespace gradwin {
namespace {

constexpr std::size_t kNoticeLeastNew = 260;
constexpr std::size_t kAskLeast = 2048;
constexpr std::size_t kToldMoreThanOld = 128;

OldCutNotice noticeOfOldCut(std::size_t oldSize, std::size_t newSize) {
  if (newSize < kNoticeLeastNew) return OldCutNotice::None;
  if (newSize >= kAskLeast && oldSize >= kAskLeast) return OldCutNotice::AskSaveFirst;
  return oldSize > kToldMoreThanOld ? OldCutNotice::ToldTruncated : OldCutNotice::None;
}

// The old text's last `keep` characters, moved on to the next line start.
std::string_view oldTail(std::string_view oldText, std::size_t keep) {
  const auto lineEnd = oldText.find('\n', oldText.size() - keep);
  return lineEnd == std::string_view::npos ? std::string_view() : oldText.substr(lineEnd + 1);
}

}  // namespace

LimitedAppend composeLimitedLog(std::string_view oldText, std::string_view newText) {
  const std::size_t o = oldText.size();
  const std::size_t n = newText.size();
  const std::size_t m = kCutMark.size();
  const std::size_t k = std::min(n, kLogLimit - m);
  std::size_t j = std::min(o, kLogLimit - k - m);
  if (j < o && j < kLeastOldPart) j = 0;

  LimitedAppend result;
  if (k < n) {
    const std::size_t h = (k - m) / 2;
    const std::size_t e = h + n + m - k;
    if (e >= n || h >= e) {
      result.placed = false;
      return result;
    }
  }

  result.text.reserve(k + j + 2 * m);
  if (j < o) {
    result.oldCut = true;
    result.notice = noticeOfOldCut(o, n);
    result.text += kCutMark;
    result.text += oldTail(oldText, j);
  } else {
    result.text += oldText;
  }

  if (k < n) {
    result.newCut = true;
    const std::size_t h = (k - m) / 2;
    const std::size_t e = h + n + m - k;
    // Cut between whole letters, so that a head without a line end keeps its letters whole; a
    // line end always ends a whole letter, so the last one within is kept as before.
    std::string_view head = newText.substr(0, platform::wholeLettersWithin(newText, h));
    if (const auto lastLineFeed = head.rfind('\n'); lastLineFeed != std::string_view::npos)
      head = head.substr(0, lastLineFeed + 1);
    result.text += head;
    result.text += kCutMark;
    if (const auto tailStart = newText.find('\n', e); tailStart != std::string_view::npos)
      result.text += newText.substr(tailStart + 1);
  } else {
    result.text += newText;
  }
  return result;
}

}  // namespace gradwin
