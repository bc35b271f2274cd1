#include "format/FormatWriter.h"

#include <algorithm>
#include <stdexcept>

#include "format/NumericEdit.h"
#include "text/TextCuts.h"

namespace fmtio {
namespace {

const char* itemType(const OutItem& item) {
  if (std::holds_alternative<long long>(item)) return "an integer";
  if (std::holds_alternative<double>(item)) return "a real";
  return "a text";
}

[[noreturn]] void mismatch(const Descriptor& d, const char* wanted, const OutItem& item) {
  throw std::invalid_argument(std::string(1, d.letter) + " editing needs " + wanted + ", not " + itemType(item));
}

// Interprets a format over the output items, record by record.
//
// Positions: the record is built in rec_, and pos_ is the column (0-based) where the next
// field goes. A field written at pos_ overwrites what is there and extends the record;
// columns between the end of the record and pos_ become blanks.
// - Tc only moves pos_ to column c (left or right); it extends nothing by itself, so a T
//   beyond the end with nothing written after it leaves the record as it was.
// - nX moves pos_ n columns to the right and, unlike T, extends the record with blanks up
//   to pos_ (it never overwrites characters already there). So "(1X)" gives a record
//   holding one blank: the engine writes "a line holding a single blank" that way.
class Writer {
 public:
  explicit Writer(std::span<const OutItem> items) : items_(items) {}

  std::vector<std::string> run(const Format& format) {
    if (!items_.empty() && !format.hasDataDescriptor())
      throw std::invalid_argument("output items left for a format without data descriptors");
    bool more = runList(format.items(), 0);
    // At the end of the format with items left: a new record, and control reverts to
    // the rightmost outer group (with its repeat count) or to the whole format.
    while (more && next_ < items_.size()) {
      std::size_t before = next_;
      endRecord();
      more = runList(format.items(), format.reversionIndex());
      if (more && next_ == before)
        throw std::invalid_argument("format reverts to a part without data descriptors");
    }
    records_.push_back(std::move(rec_));
    return std::move(records_);
  }

 private:
  // Runs the descriptors list[start..]; false when output stops (a data descriptor or a
  // colon met when no items remain).
  bool runList(const std::vector<Descriptor>& list, std::size_t start) {
    for (std::size_t i = start; i < list.size(); ++i) {
      const Descriptor& d = list[i];
      switch (d.kind) {
        case Descriptor::Kind::Group:
          for (int r = 0; r < d.repeat; ++r)
            if (!runList(d.children, 0)) return false;
          break;
        case Descriptor::Kind::Literal:
          put(d.literal);
          break;
        case Descriptor::Kind::Skip:
          pos_ += static_cast<std::size_t>(d.repeat);
          if (pos_ > rec_.size()) rec_.resize(pos_, ' ');
          break;
        case Descriptor::Kind::Tab:
          pos_ = static_cast<std::size_t>(d.width - 1);
          break;
        case Descriptor::Kind::Slash:
          endRecord();
          break;
        case Descriptor::Kind::Colon:
          if (next_ >= items_.size()) return false;
          break;
        case Descriptor::Kind::Integer:
        case Descriptor::Kind::Real:
        case Descriptor::Kind::Text:
          for (int r = 0; r < d.repeat; ++r) {
            if (next_ >= items_.size()) return false;
            edit(d, items_[next_++]);
          }
          break;
      }
    }
    return true;
  }

  void edit(const Descriptor& d, const OutItem& item) {
    switch (d.kind) {
      case Descriptor::Kind::Integer: {
        const long long* v = std::get_if<long long>(&item);
        if (!v) mismatch(d, "an integer", item);
        put(editInteger(*v, d.width, d.digits));
        return;
      }
      case Descriptor::Kind::Real: {
        if (d.letter == 'G') {
          if (const long long* n = std::get_if<long long>(&item)) {
            put(editInteger(*n, d.width));  // G with an integer item edits like Iw
            return;
          }
        }
        const double* v = std::get_if<double>(&item);
        if (!v) mismatch(d, d.letter == 'G' ? "a number" : "a real", item);
        switch (d.letter) {
          case 'F':
            put(editFixed(*v, d.width, d.digits));
            break;
          case 'E':
            put(editExponent(*v, d.width, d.digits, d.exponent, 'E'));
            break;
          case 'D':
            put(editExponent(*v, d.width, d.digits, -1, 'D'));
            break;
          default:
            put(editGeneral(*v, d.width, d.digits, d.exponent));
            break;
        }
        return;
      }
      default: {
        const std::string_view* s = std::get_if<std::string_view>(&item);
        if (!s) mismatch(d, "a text", item);
        if (d.width == 0) {
          put(*s);  // A: the text at its own length
        } else {
          // Aw: the leftmost w bytes of a longer text, cut between whole letters and blanks after
          // them to fill the field; a shorter text right-justified.
          auto w = static_cast<std::size_t>(d.width);
          if (s->size() >= w) {
            put(platform::fixedField(*s, w));
          } else {
            putBlanks(w - s->size());
            put(*s);
          }
        }
        return;
      }
    }
  }

  // Makes room for n characters at pos_ and returns where they go.
  char* reserveAt(std::size_t n) {
    if (rec_.size() < pos_ + n) rec_.resize(pos_ + n, ' ');
    char* at = rec_.data() + pos_;
    pos_ += n;
    return at;
  }
  void put(std::string_view text) { std::copy(text.begin(), text.end(), reserveAt(text.size())); }
  void putBlanks(std::size_t n) { std::fill_n(reserveAt(n), n, ' '); }

  void endRecord() {
    records_.push_back(std::move(rec_));
    rec_.clear();
    pos_ = 0;
  }

  std::span<const OutItem> items_;
  std::size_t next_ = 0;
  std::vector<std::string> records_;
  std::string rec_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> formatRecords(const Format& format, std::span<const OutItem> items) {
  return Writer(items).run(format);
}

std::string formatLines(const Format& format, std::span<const OutItem> items) {
  std::vector<std::string> records = formatRecords(format, items);
  std::size_t size = 0;
  for (const auto& r : records) size += r.size() + 1;
  std::string out;
  out.reserve(size);
  for (const auto& r : records) {
    out += r;
    out += '\n';
  }
  return out;
}

std::string write(std::string_view format, std::initializer_list<OutItem> items) {
  return formatLines(Format::compile(format), std::span<const OutItem>(items.begin(), items.size()));
}

std::string singleLine(std::string_view lines) {
  std::string text(lines);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace fmtio
