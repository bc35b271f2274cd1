/*
 * Keeps the log as a row of typed entries whose texts, joined end to end, form the text that is
 * shown and edited. Offsets are bytes into that joined text. An edit first splits entries at its
 * bounds with SplitAt and then erases or inserts whole entries, so the untouched parts keep their
 * types. OffsetOfShown turns a place in the view into such an offset. The log is stored as RTF,
 * and both loading and storing clear the modified mark.
 */
#include "project/log/LogDoc.h"

#include <algorithm>
#include <cstddef>

#include "project/archive/Archive.h"
#include "project/log/LogRtf.h"
#include "text/TextLetters.h"

namespace grapher {
namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

// Without a clock of the caller's, the local system time is used.
LogDoc::LogDoc(Clock clock) : clock_(clock ? std::move(clock) : Clock(LocalNow)) {}

std::string LogDoc::TimeStamp(const std::tm& time) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  // The remainders keep the table index in range even for odd input: a weekday of -1 becomes 6,
  // "Sat". Minutes get two digits and hours do not, as in 9:07.
  std::snprintf(text, sizeof text, "[%s %i %s %i, %i:%02i] ", kDays[(time.tm_wday % 7 + 7) % 7], time.tm_mday,
                kMonths[(time.tm_mon % 12 + 12) % 12], time.tm_year + 1900, time.tm_hour, time.tm_min);
  return text;
}

// False means there is no view or the type is unknown. A message whose kind is switched off in the
// options still gives true, though nothing is added.
bool LogDoc::AddMessage(const std::string& text, LogType type, bool timeStamp) {
  if (!hasView_ || !IsLogType(type)) return false;
  const bool wanted = type == kLogGraph ? options_.logGraphs : type == kLogNote ? options_.logSettings : options_.logProblems;
  if (!wanted) return true;
  entries_.push_back({(timeStamp ? TimeStamp(clock_()) : std::string()) + text, type});
  if (entryAdded_) entryAdded_(entries_.back());
  return true;
}

bool LogDoc::SetProjectDoc(void* project) {
  project_ = project;
  return true;
}

void LogDoc::SetEntries(std::vector<LogEntry> entries) {
  entries_ = std::move(entries);
  modified_ = true;
}

std::string LogDoc::GetText() const {
  std::string text;
  for (const LogEntry& entry : entries_) text += entry.text;
  return text;
}

std::size_t LogDoc::Clamp(std::size_t offset) const { return std::min(offset, GetText().size()); }

std::string LogDoc::GetText(std::size_t from, std::size_t to) const {
  from = Clamp(from);
  to = Clamp(to);
  // The ends may come in either order, as from a selection made backwards.
  if (from > to) std::swap(from, to);
  return GetText().substr(from, to - from);
}

// Returns the index of the entry that begins at the offset, cutting one in two if needed. With
// "abc" and "de", offset 4 leaves "abc", "d", "e" and returns 2; offset 3 cuts nothing and returns
// 1. The end of the text gives the entry count.
std::size_t LogDoc::SplitAt(std::size_t offset) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::size_t length = entries_[i].text.size();
    if (offset == start) return i;
    if (offset < start + length) {
      LogEntry tail{entries_[i].text.substr(offset - start), entries_[i].type};
      entries_[i].text.resize(offset - start);
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return i + 1;
    }
    start += length;
  }
  return entries_.size();
}

void LogDoc::DeleteText(std::size_t from, std::size_t to) {
  from = Clamp(from);
  to = Clamp(to);
  if (from > to) std::swap(from, to);
  if (from == to) return;
  // The start is split first: a split at the later offset inserts behind it, so first stays valid.
  // The other way round, last could be one too small.
  const std::size_t first = SplitAt(from);
  const std::size_t last = SplitAt(to);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(first),
                 entries_.begin() + static_cast<std::ptrdiff_t>(last));
  modified_ = true;
}

void LogDoc::InsertText(std::size_t at, const std::string& text) {
  if (text.empty()) return;
  // Text put inside an entry cuts it in two, and the new entry of type 0 goes between the halves.
  const std::size_t index = SplitAt(Clamp(at));
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), LogEntry{text, 0});
  modified_ = true;
}

// In "a\r\nb", shown place 1 is offset 1, before the pair, and place 2 is offset 3, after it. A
// place beyond the end gives the end of the text.
std::size_t LogDoc::OffsetOfShown(std::size_t shown) const {
  const std::string text = GetText();
  const std::u32string letters = platform::textLetters(text);
  const std::vector<std::size_t> starts = platform::letterStarts(text);
  std::size_t i = 0;
  for (; i < letters.size() && shown > 0; ++i) {
    // The "\r" of a "\r\n" pair is not shown on its own; a letter beyond U+FFFF takes two
    // places of the view.
    if (letters[i] == '\r' && i + 1 < letters.size() && letters[i + 1] == '\n') continue;
    // The minimum stops the unsigned count from wrapping when the place falls inside a letter that
    // takes two; the result is then the offset after that letter.
    shown -= std::min<std::size_t>(shown, letters[i] > 0xFFFF ? 2 : 1);
  }
  // i can equal the number of letters, so starts needs a final entry for the end of the text.
  return starts[i];
}

void LogDoc::SerializeLog(Archive& archive) {
  if (archive.IsStoring()) {
    std::string rtf = WriteLogRtf(entries_);
    archive.IoBytes(reinterpret_cast<std::uint8_t*>(rtf.data()), rtf.size());
  } else {
    // No length is stored, so loading takes all that remains in the archive; the log has to be its
    // last content.
    std::string rtf(archive.Remaining(), '\0');
    archive.IoBytes(reinterpret_cast<std::uint8_t*>(rtf.data()), rtf.size());
    entries_ = ReadLogRtf(rtf);
  }
  modified_ = false;
}

}  // namespace grapher
