#pragma once
// The text side of the clipboard functions: what is copied out of the clipboard's text into a
// caller's buffer. The window side (the platform clipboard) lives with the forms.
#include <string>

namespace grapher {

// Copies at most length - 1 bytes of the text and a terminating NUL into the buffer; nothing for
// a length below 1. Returns the number of text bytes copied.
int CopyClipboardText(const std::string& text, char* buffer, int length);

}  // namespace grapher
