#include "project/log/RtfText.h"

#include <cstdint>
#include <cstdio>

#include "text/TextLetters.h"

namespace grapher {
namespace {

void AppendRtfEscape(std::string& out, char32_t c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(c));
  out += hex;
}

}  // namespace

void AppendRtfText(std::string& out, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The "\n" alone makes the paragraph mark, so "\r\n" gives one "\par" and not two.
    if (c == '\r') continue;
    if (c == '\n') {
      out += "\\par\n";
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x80) {
      AppendRtfEscape(out, c);
    } else {
      out += static_cast<char>(c);
    }
  }
}

void AppendRtfLetters(std::string& out, const std::string& text) {
  for (char32_t c : platform::textLetters(text)) {
    // U+0080 to U+009F take the Unicode route, as an ANSI code page may give those bytes other
    // characters.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      AppendRtfText(out, std::string(1, static_cast<char>(c)));
      continue;
    }
    // Signed 16-bit units, a letter beyond U+FFFF as its surrogate pair.
    const auto unicode = [&](unsigned unit) { out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?"; };
    if (c < 0x10000) {
      unicode(static_cast<unsigned>(c));
    } else {
      // U+1F600 becomes 0xD83D and 0xDE00, written as -10179 and -8704.
      unicode(0xD800 + ((static_cast<unsigned>(c) - 0x10000) >> 10));
      unicode(0xDC00 + ((static_cast<unsigned>(c) - 0x10000) & 0x3FF));
    }
  }
}

}  // namespace grapher
