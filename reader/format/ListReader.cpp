#include "format/ListReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "format/FieldParse.h"

namespace fmtio {
namespace {

// Bounds r in "r*v": larger counts are no data anyone writes and only ask for work.
constexpr long long kMaxListRepeat = 1000000000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Takes "r*" off the front of a token into repeat (1 without it); false when r is no count.
bool splitRepeat(std::string_view& token, long long& repeat) {
  repeat = 1;
  const std::size_t star = token.find('*');
  if (star == std::string_view::npos) return true;
  auto [p, ec] = std::from_chars(token.data(), token.data() + star, repeat);
  if (ec != std::errc() || p != token.data() + star || repeat < 1 || repeat > kMaxListRepeat) return false;
  token.remove_prefix(star + 1);
  return true;
}

class ListReading {
 public:
  ListReading(LineSource& source, const InputList& items) : source_(source), items_(items) {}

  ReadStatus run(ListRest* rest) {
    if (rest) *rest = ListRest{};
    if (items_.size() == 0) return source_.next(line_) ? ReadStatus::Ok : ReadStatus::EndOfFile;
    bool afterValue = false;  // a comma after a value (line ends included) only separates
    while (next_ < items_.size()) {
      if (!haveLine_) {
        if (!source_.next(line_)) return ReadStatus::EndOfFile;
        haveLine_ = true;
        pos_ = 0;
      }
      while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) {
        haveLine_ = false;
        continue;
      }
      char c = line_[pos_];
      if (c == '/') {
        if (rest) rest->afterSlash = trimmed(pos_ + 1);
        return ReadStatus::Ok;
      }
      if (c == ',') {
        ++pos_;
        if (!afterValue) ++next_;  // an empty value: the item keeps what it held
        afterValue = false;
        continue;
      }
      std::size_t end = pos_;
      while (end < line_.size() && !isBlank(line_[end]) && line_[end] != ',' && line_[end] != '/') ++end;
      if (!take(std::string_view(line_).substr(pos_, end - pos_))) return ReadStatus::Error;
      pos_ = end;
      afterValue = true;
    }
    if (rest && haveLine_) rest->valuesPast = unusedRepeats_ + valuesAfter(pos_);
    return ReadStatus::Ok;
  }

 private:
  std::string trimmed(std::size_t from) const {
    const std::size_t first = line_.find_first_not_of(" \t", from);
    if (first == std::string::npos) return {};
    return line_.substr(first, line_.find_last_not_of(" \t") - first + 1);
  }

  // The values on the rest of the line from `from`, up to a "/": behind a complete read it
  // begins a note.
  std::size_t valuesAfter(std::size_t from) const {
    std::size_t count = 0;
    std::size_t pos = from;
    for (;;) {
      while (pos < line_.size() && (isBlank(line_[pos]) || line_[pos] == ',')) ++pos;
      if (pos >= line_.size() || line_[pos] == '/') return count;
      std::size_t end = pos;
      while (end < line_.size() && !isBlank(line_[end]) && line_[end] != ',' && line_[end] != '/') ++end;
      std::string_view token = std::string_view(line_).substr(pos, end - pos);
      long long repeat = 1;
      count += splitRepeat(token, repeat) ? static_cast<std::size_t>(repeat) : 1;
      pos = end;
    }
  }

  bool take(std::string_view token) {
    long long repeat = 1;
    if (!splitRepeat(token, repeat)) return false;
    const long long room = static_cast<long long>(items_.size() - next_);
    unusedRepeats_ = static_cast<std::size_t>(std::max(0LL, repeat - room));
    if (token.empty()) {  // "r*": r empty values
      next_ += static_cast<std::size_t>(std::min(repeat, room));
      return true;
    }
    for (long long r = 0; r < repeat && next_ < items_.size(); ++r)
      if (!store(token)) return false;
    return true;
  }

  bool store(std::string_view token) {
    switch (items_.kindAt(next_)) {
      case InputList::Kind::Integer: {
        long long v = 0;
        if (!parseIntegerField(token, v) || v < INT_MIN || v > INT_MAX) return false;
        items_.setInteger(next_++, v);
        return true;
      }
      case InputList::Kind::Real:
      case InputList::Kind::Double: {
        double v = 0.0;
        if (!parseRealField(token, 0, v) || !std::isfinite(v)) return false;
        if (items_.kindAt(next_) == InputList::Kind::Real && std::fabs(v) > FLT_MAX) return false;
        items_.setReal(next_++, v);
        return true;
      }
      case InputList::Kind::Text:
        items_.setText(next_++, token.data(), token.size());
        return true;
    }
    return false;
  }

  LineSource& source_;
  const InputList& items_;
  std::string line_;
  bool haveLine_ = false;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
  std::size_t unusedRepeats_ = 0;  // copies of the last "r*v" beyond the last item
};

}  // namespace

ReadStatus readList(LineSource& source, const InputList& items, ListRest* rest) {
  return ListReading(source, items).run(rest);
}

}  // namespace fmtio
