#pragma once
// Text from files shown on a terminal: a title or label may hold bytes that a terminal takes
// as commands (ESC sequences set the window title, colour, clear or hide what follows). They
// are shown escaped, "\x1b", so that the user sees what the file holds; files keep the bytes.
#include <string>
#include <string_view>

namespace fmtio {

// The text with every control character but tab and line end written as "\xNN": C0 controls,
// DEL, C1 controls as single bytes and as UTF-8 (U+0080 to U+009F). Other UTF-8 and Latin-1
// letters pass unchanged; an over-long or out-of-range UTF-8 sequence is taken byte by byte.
std::string terminalSafe(std::string_view text);
// A name (of a file, a link's target) put into a line: as terminalSafe, and its line ends too
// are written "\x0a", so that a name cannot start a line of its own that seems the program's.
std::string terminalSafeName(std::string_view name);

}  // namespace fmtio
