#pragma once
// The texts that callers pass to the reader libraries: fixed areas of characters, blank-
// padded and not terminated, of at most 512 characters.
#include <string>
#include <string_view>

namespace readerentry {

inline constexpr int kTextArea = 512;

// The file name in a caller's area: up to the first NUL, without trailing blanks, read no
// further than the length passed and kTextArea.
std::string callerFileName(const char* area, int length);

// Puts a message in a caller's area: one leading blank, then the text, cut between whole letters
// and blank-padded over the length passed (at most kTextArea bytes).
void putCallerMessage(char* area, int length, std::string_view text);

}  // namespace readerentry
