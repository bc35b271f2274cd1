#pragma once
// The clipboard functions of the graphing program over the platform clipboard; the text is
// passed as bytes (Latin-1), as the project's text forms are.
#include <string>

namespace gradplot {

// 1 when text is on the clipboard, copying at most length - 1 bytes and a NUL; else 0.
int GetClipboardText(char* buffer, int length);
// 1 with the byte size of the text including its NUL; 0 when there is none.
int GetClipboardTextSize(int& size);
int PutClipboardText(const std::string& text);
int CopyToClipboard(const std::string& text);
// The clipboard's text whole; false when there is none.
bool ReadClipboardText(std::string& text);

}  // namespace gradplot
