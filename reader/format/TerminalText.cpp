#include "format/TerminalText.h"

#include <cstdio>

namespace fmtio {
namespace {

void appendEscaped(std::string& shown, unsigned char c) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
  shown += escaped;
}

// The bytes a second byte may take after `lead`: narrower than 80-BF where a wider range would
// spell a character over-long (a C1 control hidden as E0 82 9B), a surrogate or one past U+10FFFF.
struct SecondByte {
  unsigned char low = 0x80, high = 0xBF;
};

SecondByte secondByteAfter(unsigned char lead) {
  switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {};
  }
}

// The length of a well-formed UTF-8 sequence at `at`, 0 when there is none.
std::size_t utf8Length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || at + length > text.size()) return 0;
  const SecondByte second = secondByteAfter(lead);
  if (const auto next = static_cast<unsigned char>(text[at + 1]); next < second.low || next > second.high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

bool isControl(unsigned char c, bool lineEnds) {
  return (c < 0x20 && c != '\t' && (lineEnds || c != '\n')) || (c >= 0x7F && c <= 0x9F);
}

std::string escaped(std::string_view text, bool lineEnds) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (const std::size_t length = utf8Length(text, at); length > 0) {
      // U+0080 to U+009F, the C1 controls, are 0xC2 0x80-0x9F.
      const auto next = static_cast<unsigned char>(text[at + 1]);
      if (c == 0xC2 && next <= 0x9F) {
        appendEscaped(shown, c);
        appendEscaped(shown, next);
      } else {
        shown.append(text.substr(at, length));
      }
      at += length;
      continue;
    }
    if (isControl(c, lineEnds)) appendEscaped(shown, c);
    else shown += static_cast<char>(c);
    ++at;
  }
  return shown;
}

}  // namespace

std::string terminalSafe(std::string_view text) { return escaped(text, false); }

std::string terminalSafeName(std::string_view name) { return escaped(name, true); }

}  // namespace fmtio
