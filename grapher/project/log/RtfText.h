#pragma once
// Text inside a rich-text document: the control characters escaped, line breaks as paragraph
// marks, bytes beyond ASCII as hexadecimal escapes of the ANSI code page, so that the bytes read
// back as they were.
#include <string>

namespace grapher {

void AppendRtfText(std::string& out, const std::string& text);
// The same for a document other programs read: the text's letters (by the programs' one rule),
// Latin-1 ones as escapes of the ANSI code page and all others as Unicode escapes with "?" for
// readers without them.
void AppendRtfLetters(std::string& out, const std::string& text);

}  // namespace grapher
