#pragma once
// A parsed edit-descriptor format: a parenthesised list of descriptors with repeat
// counts and nested groups, as written in data-file format lines and in the engine's
// output formats. Parsing is shared by output editing and formatted input.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fmtio {

// Bounds that keep a hostile format line from asking for unbounded work.
inline constexpr int kMaxRepeat = 100000;
inline constexpr int kMaxWidth = 1000;
inline constexpr int kMaxNesting = 32;

struct Descriptor {
  enum class Kind {
    Integer,  // Iw, Iw.m
    Real,     // Fw.d, Ew.d, Ew.dEe, Dw.d, Gw.d, Gw.dEe (letter says which)
    Text,     // A, Aw
    Skip,     // nX
    Tab,      // Tc
    Slash,    // /
    Colon,    // :
    Literal,  // 'text' or "text"
    Group,    // r( ... )
  };
  Kind kind = Kind::Skip;
  int repeat = 1;
  char letter = 0;       // I, F, E, D, G or A (upper case)
  int width = 0;         // w; 0 for a bare A (length of the item)
  int digits = -1;       // d of Fw.d, m of Iw.m; -1 when absent
  int exponent = -1;     // e of Ew.dEe; -1 when absent
  std::string literal;   // text of a Literal
  std::vector<Descriptor> children;  // items of a Group

  bool isData() const { return kind == Kind::Integer || kind == Kind::Real || kind == Kind::Text; }
};

class Format {
 public:
  // Parses "(...)" (blanks ignored, any case). Text behind the closing parenthesis is
  // ignored. On failure returns nothing and, when error is given, says why.
  static std::optional<Format> parse(std::string_view text, std::string* error = nullptr);
  // For formats written into the program: a bad one is a programming error (throws).
  static Format compile(std::string_view text);

  const std::vector<Descriptor>& items() const { return items_; }
  // Index into items() where format control reverts when the list ends with items left:
  // the rightmost group of the outer level, or 0 when it has none.
  std::size_t reversionIndex() const { return reversion_; }
  bool hasDataDescriptor() const { return hasData_; }

 private:
  std::vector<Descriptor> items_;
  std::size_t reversion_ = 0;
  bool hasData_ = false;
};

}  // namespace fmtio
