#include "format/TerminalText.h"

#include <cstdio>
#include <vector>

#include "text/TextLetters.h"

namespace fmtio {
namespace {

void appendEscaped(std::string& shown, unsigned char c) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
  shown += escaped;
}

// C0 controls, DEL and C1 controls, whether a C1 control is written in UTF-8 or as its byte.
bool isControl(char32_t letter, bool lineEnds) {
  return (letter < 0x20 && letter != '\t' && (lineEnds || letter != '\n')) || (letter >= 0x7F && letter <= 0x9F);
}

std::string escaped(std::string_view text, bool lineEnds) {
  // The text module decodes: an over-long or out-of-range sequence gives its bytes one by one.
  const std::u32string letters = platform::textLetters(text);
  const std::vector<std::size_t> starts = platform::letterStarts(text);
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const std::string_view bytes = text.substr(starts[k], starts[k + 1] - starts[k]);
    if (!isControl(letters[k], lineEnds)) {
      shown += bytes;
      continue;
    }
    for (const char byte : bytes) appendEscaped(shown, static_cast<unsigned char>(byte));
  }
  return shown;
}

}  // namespace

std::string terminalSafe(std::string_view text) { return escaped(text, false); }

std::string terminalSafeName(std::string_view name) { return escaped(name, true); }

}  // namespace fmtio
