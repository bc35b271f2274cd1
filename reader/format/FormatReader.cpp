#include "format/FormatReader.h"

#include <cfloat>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "format/FieldParse.h"

namespace fmtio {
namespace {

bool suffixHasData(const std::vector<Descriptor>& items, std::size_t from) {
  for (std::size_t i = from; i < items.size(); ++i) {
    const Descriptor& d = items[i];
    if (d.isData()) return true;
    if (d.kind == Descriptor::Kind::Group && suffixHasData(d.children, 0)) return true;
  }
  return false;
}

constexpr std::size_t kStepsPerItem = 64;

class Reading {
 public:
  Reading(LineSource& source, const InputList& items, std::vector<UnreadText>* unread)
      : source_(source), items_(items), unread_(unread),
        stepLimit_(source.spareFormatSteps + kStepsPerItem * items.size()) {}

  // The steps beyond those that the items pay for come out of the input's spare steps.
  ~Reading() {
    const std::size_t paid = kStepsPerItem * items_.size();
    if (steps_ > paid) source_.spareFormatSteps -= std::min(steps_ - paid, source_.spareFormatSteps);
  }

  enum class Flow { Continue, Stop, Fail };

  ReadStatus run(const Format& format) {
    if (!nextLine()) return status_;
    const auto& top = format.items();
    if (items_.size() > 0 && !format.hasDataDescriptor()) return ReadStatus::Error;
    std::size_t start = 0;
    for (;;) {
      Flow flow = walk(top, start);
      if (flow == Flow::Fail) return status_;
      if (flow == Flow::Stop || next_ >= items_.size()) {
        noteUnreadText();
        return ReadStatus::Ok;
      }
      // Items remain at the end of the format: revert on a new line. A reversion part
      // without data descriptors could never fill them.
      start = format.reversionIndex();
      if (!suffixHasData(top, start)) return ReadStatus::Error;
      if (!nextLine()) return status_;
    }
  }

 private:
  Flow walk(const std::vector<Descriptor>& list, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) {
      const Descriptor& d = list[i];
      for (int r = 0; r < d.repeat; ++r) {
        if (++steps_ > stepLimit_) return fail(ReadStatus::Error);
        Flow flow = step(d);
        if (flow != Flow::Continue) return flow;
      }
    }
    return Flow::Continue;
  }

  Flow step(const Descriptor& d) {
    using K = Descriptor::Kind;
    switch (d.kind) {
      case K::Group:
        return walk(d.children, 0);
      case K::Skip:
        column_ += 1;
        reach_ = std::max(reach_, column_);
        return Flow::Continue;
      case K::Tab:
        column_ = static_cast<std::size_t>(d.width) - 1;
        return Flow::Continue;
      case K::Slash:
        return nextLine() ? Flow::Continue : Flow::Fail;
      case K::Colon:
        return next_ >= items_.size() ? Flow::Stop : Flow::Continue;
      case K::Literal:
        return fail(ReadStatus::Error);
      case K::Integer:
      case K::Real:
      case K::Text:
        if (next_ >= items_.size()) return Flow::Stop;
        return readItem(d) ? Flow::Continue : fail(ReadStatus::Error);
    }
    return Flow::Continue;
  }

  bool readItem(const Descriptor& d) {
    using IK = InputList::Kind;
    const IK kind = items_.kindAt(next_);
    if (d.kind == Descriptor::Kind::Text) {
      if (kind != IK::Text) return false;
      std::size_t length = items_.textLengthAt(next_);
      std::size_t width = d.width > 0 ? static_cast<std::size_t>(d.width) : length;
      std::string_view f = field(width);
      // A field wider than the item keeps its rightmost characters.
      std::size_t skip = width > length ? width - length : 0;
      items_.setText(next_++, f.data() + skip, f.size() - skip);
      return true;
    }
    std::string_view f = field(static_cast<std::size_t>(d.width));
    if (kind == IK::Integer) {
      long long v = 0;
      if (d.kind == Descriptor::Kind::Real && d.letter != 'G') return false;
      if (!parseIntegerField(f, v) || v < INT_MIN || v > INT_MAX) return false;
      items_.setInteger(next_++, v);
      return true;
    }
    if (kind != IK::Real && kind != IK::Double) return false;
    double v = 0.0;
    if (d.kind == Descriptor::Kind::Integer) {
      // An I field may fill a real: reversion of a format like (I5,10F6.2) reaches the I
      // again on continuation lines, whose first field then holds a value.
      long long n = 0;
      if (!parseIntegerField(f, n)) return false;
      v = static_cast<double>(n);
    } else if (!parseRealField(f, d.digits, v) || !std::isfinite(v)) {
      return false;
    }
    if (kind == IK::Real && std::fabs(v) > FLT_MAX) return false;
    items_.setReal(next_++, v);
    return true;
  }

  // The next `width` columns of the line, blank-filled past its end.
  std::string_view field(std::size_t width) {
    const std::size_t start = column_;
    column_ += width;
    reach_ = std::max(reach_, column_);
    if (column_ <= line_.size()) return std::string_view(line_).substr(start, width);
    padded_.assign(width, ' ');
    if (start < line_.size()) padded_.replace(0, line_.size() - start, line_, start);
    return padded_;
  }

  bool nextLine() {
    if (lines_ > 0) noteUnreadText();
    if (!source_.next(line_)) {
      status_ = ReadStatus::EndOfFile;
      return false;
    }
    ++lines_;
    column_ = 0;
    reach_ = 0;
    return true;
  }

  // The text of the current line past the last column the format reached.
  void noteUnreadText() {
    if (!unread_ || reach_ >= line_.size()) return;
    const std::size_t first = line_.find_first_not_of(" \t", reach_);
    if (first == std::string::npos) return;
    const std::size_t last = line_.find_last_not_of(" \t");
    unread_->push_back({lines_ - 1, line_.substr(first, last - first + 1)});
  }

  Flow fail(ReadStatus status) {
    status_ = status;
    return Flow::Fail;
  }

  LineSource& source_;
  const InputList& items_;
  std::vector<UnreadText>* unread_;
  std::size_t stepLimit_;
  std::size_t steps_ = 0;
  std::size_t next_ = 0;
  std::string line_;
  std::string padded_;
  std::size_t column_ = 0;
  std::size_t reach_ = 0;  // the furthest column the format reached on the line
  std::size_t lines_ = 0;  // the lines of the group taken so far
  ReadStatus status_ = ReadStatus::Ok;
};

}  // namespace

ReadStatus readFormatted(const Format& format, LineSource& source, const InputList& items,
                         std::vector<UnreadText>* unread) {
  return Reading(source, items, unread).run(format);
}

}  // namespace fmtio
