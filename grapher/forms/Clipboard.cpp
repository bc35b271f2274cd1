/*
 * Moves text between the system clipboard and byte strings. The reading functions share
 * ReadClipboardText, so an image or other content without text counts as an empty clipboard.
 */
#include "forms/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "dialogs/DisplayText.h"
#include "project/prompts/ClipboardText.h"

namespace gradplot {

bool ReadClipboardText(std::string& text) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return false;
  text = platform::bytesOf(data->text());
  return true;
}

int GetClipboardText(char* buffer, int length) {
  std::string text;
  if (!ReadClipboardText(text)) return 0;
  grapher::CopyClipboardText(text, buffer, length);
  return 1;
}

int GetClipboardTextSize(int& size) {
  std::string text;
  if (!ReadClipboardText(text)) return 0;
  // One more than the byte count, for the NUL: "abc" gives 4. Without text, size keeps its old
  // value.
  size = static_cast<int>(text.size()) + 1;
  return 1;
}

int PutClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(platform::lettersOf(text));
  return 1;
}

int CopyToClipboard(const std::string& text) { return PutClipboardText(text); }

}  // namespace gradplot
