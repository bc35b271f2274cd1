/*
 * Turns format text into a tree of Descriptor values. Format::parse drops blanks outside quotes
 * and hands what follows the first parenthesis to a Parser, in which parseGroupBody and parseItem
 * call each other for nested groups while sharing one read position and one error text. It then
 * derives from the finished tree where control reverts and whether a data descriptor occurs;
 * Format::compile wraps it and throws on failure.
 */
#include "format/Format.h"

#include <cctype>
#include <stdexcept>

#include "asciicase/AsciiCase.h"

namespace fmtio {
namespace {

// Recursive-descent parser over the format text with blanks already removed.
class Parser {
 public:
  // Only a view is kept, so the text must outlive the parser.
  explicit Parser(std::string_view text) : text_(text) {}

  // Expects pos_ just past an opening parenthesis and leaves it just past the matching one. The
  // outer list is depth 1. After a failure out may hold some items already.
  bool parseGroupBody(std::vector<Descriptor>& out, int depth) {
    if (depth > kMaxNesting) return fail("groups nested too deeply");
    bool expectItem = true;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == ')') {
        ++pos_;
        return true;
      }
      if (c == ',') {
        ++pos_;
        expectItem = true;
        continue;
      }
      // Slash and colon need no comma around them.
      if (c == '/' || c == ':') {
        ++pos_;
        Descriptor d;
        d.kind = c == '/' ? Descriptor::Kind::Slash : Descriptor::Kind::Colon;
        out.push_back(d);
        expectItem = true;
        continue;
      }
      // A quote may follow an item directly, as in I5'x', but the item after a literal needs its
      // comma: 'x'I5 fails here.
      if (!expectItem && !(c == '\'' || c == '"')) return fail("missing comma");
      Descriptor d;
      if (!parseItem(d, depth)) return false;
      out.push_back(std::move(d));
      expectItem = false;
    }
    return fail("parentheses do not match");
  }

  std::size_t pos() const { return pos_; }
  const std::string& error() const { return error_; }
  // The first reason stays: when number() has reported a value too large, the caller's "needs a
  // width" does not replace it.
  bool fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }

 private:
  bool peekDigit() const { return pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])); }

  // Reads an unsigned number; false when none or larger than limit.
  bool number(int& value, int limit) {
    if (!peekDigit()) return false;
    long long v = 0;
    while (peekDigit()) {
      v = v * 10 + (text_[pos_++] - '0');
      // Testing at each digit stops a long run of digits before v can overflow.
      if (v > limit) return fail("number too large in format");
    }
    value = static_cast<int>(v);
    return true;
  }

  // Repeats are stored, not expanded: 3F8.2 becomes one Descriptor with repeat 3, width 8 and
  // digits 2.
  bool parseItem(Descriptor& d, int depth) {
    bool hasRepeat = false;
    if (peekDigit()) {
      if (!number(d.repeat, kMaxRepeat)) return false;
      hasRepeat = true;
      if (d.repeat == 0) return fail("zero repeat count");
    }
    if (pos_ >= text_.size()) return fail("format ends inside an item");
    const char c = asciicase::upper(text_[pos_]);
    if (c == '(') {
      ++pos_;
      d.kind = Descriptor::Kind::Group;
      return parseGroupBody(d.children, depth + 1);
    }
    if (c == '\'' || c == '"') {
      if (hasRepeat) return fail("repeat count before a literal");
      return parseLiteral(d, text_[pos_]);
    }
    ++pos_;
    d.letter = c;
    switch (c) {
      case 'X':
        if (!hasRepeat) d.repeat = 1;
        d.kind = Descriptor::Kind::Skip;
        return true;
      case 'T':
        if (hasRepeat) return fail("repeat count before T");
        d.kind = Descriptor::Kind::Tab;
        // Column 0 is refused because the reader and the writer subtract 1 to get an offset.
        if (!number(d.width, kMaxWidth) || d.width == 0) return fail("T needs a column");
        return true;
      case 'I':
        d.kind = Descriptor::Kind::Integer;
        if (!number(d.width, kMaxWidth) || d.width == 0) return fail("I needs a width");
        if (accept('.') && !number(d.digits, kMaxWidth)) return fail("I needs digits after the point");
        return true;
      case 'A':
        d.kind = Descriptor::Kind::Text;
        // Width 0 stands for a bare A, so a written A0 must fail.
        if (peekDigit() && (!number(d.width, kMaxWidth) || d.width == 0)) return fail("A needs a width");
        return true;
      case 'F':
      case 'E':
      case 'D':
      case 'G':
        d.kind = Descriptor::Kind::Real;
        if (!number(d.width, kMaxWidth) || d.width == 0) return fail("real descriptor needs a width");
        if (!accept('.') || !number(d.digits, kMaxWidth)) return fail("real descriptor needs decimals");
        // Letter case survives the blank removal, hence both tests. E12.4E3 gives exponent 3;
        // F8.2E3 stops at the second E for want of a comma.
        if ((c == 'E' || c == 'G') && (accept('E') || accept('e')) && (!number(d.exponent, 9) || d.exponent == 0))
          return fail("bad exponent width");
        return true;
      default:
        return fail(std::string("unknown edit descriptor ") + c);
    }
  }

  bool accept(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool parseLiteral(Descriptor& d, char quote) {
    d.kind = Descriptor::Kind::Literal;
    ++pos_;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == quote) {
        // A doubled quote stands for one: 'it''s' yields it's.
        if (pos_ < text_.size() && text_[pos_] == quote) {
          d.literal.push_back(quote);
          ++pos_;
          continue;
        }
        return true;
      }
      d.literal.push_back(c);
    }
    return fail("unterminated literal");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

bool containsData(const std::vector<Descriptor>& items) {
  for (const auto& d : items)
    if (d.isData() || (d.kind == Descriptor::Kind::Group && containsData(d.children))) return true;
  return false;
}

}  // namespace

std::optional<Format> Format::parse(std::string_view text, std::string* error) {
  // Blanks are insignificant outside literals; keep them inside.
  std::string compact;
  // Holds the quote that opened the literal, so the other kind inside it is plain text.
  char quote = 0;
  for (char c : text) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ' ' || c == '\t') {
      continue;
    }
    compact.push_back(c);
  }
  if (compact.empty() || compact[0] != '(') {
    if (error) *error = "format does not begin with a parenthesis";
    return std::nullopt;
  }
  Parser parser(std::string_view(compact).substr(1));
  Format f;
  if (!parser.parseGroupBody(f.items_, 1)) {
    if (error) *error = parser.error();
    return std::nullopt;
  }
  // The last outer group wins: (I5,2(F6.2),3(A4),I2) gives index 2.
  for (std::size_t i = 0; i < f.items_.size(); ++i)
    if (f.items_[i].kind == Descriptor::Kind::Group) f.reversion_ = i;
  f.hasData_ = containsData(f.items_);
  return f;
}

Format Format::compile(std::string_view text) {
  std::string error;
  auto f = parse(text, &error);
  if (!f) throw std::invalid_argument("bad format " + std::string(text) + ": " + error);
  // Moves the descriptor tree out instead of copying it.
  return *std::move(f);
}

}  // namespace fmtio
