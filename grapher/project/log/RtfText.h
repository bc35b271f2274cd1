#pragma once
// Text inside a rich-text document: the control characters escaped, line breaks as paragraph
// marks, bytes beyond ASCII as hexadecimal escapes of the ANSI code page.
#include <string>

namespace grapher {

void AppendRtfText(std::string& out, const std::string& text);

}  // namespace grapher
