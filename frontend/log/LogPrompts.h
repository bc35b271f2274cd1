#pragma once
// What the log asks of the user: message boxes (numbered ones carry their number in the
// first line and open the help context from their Help button) and a save-file dialog.
#include <functional>
#include <optional>
#include <string>

namespace gradwin {

enum class LogAnswer { Ok, Yes, No, Cancel };
enum class LogIcon { Information, Question, Exclamation };
enum class LogButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct LogBox {
  std::string text;
  LogButtons buttons = LogButtons::Ok;
  LogIcon icon = LogIcon::Information;
  long number = 0;  // 0: not a numbered box
  int helpContext = 0;
  bool noByDefault = false;  // a single Return answers No
};

struct LogSaveRequest {
  std::string title;
  std::string filter;  // "Name (*.ext)|*.ext|..." as the file dialogs read it
  std::string defaultExtension;
  std::string proposedPath;
  // A name the dialog does not take: it tells why and offers the dialog again, before it asks
  // whether an existing file is to be replaced. None: every name is taken.
  std::function<bool(const std::string& path)> refuses;
};

class LogPrompts {
 public:
  virtual ~LogPrompts() = default;
  virtual LogAnswer show(const LogBox& box) = 0;
  // The chosen path, never one the request refuses; nothing when the user cancelled.
  virtual std::optional<std::string> saveFileName(const LogSaveRequest& request) = 0;
};

}  // namespace gradwin

namespace gradwin {

// The text a box shows: a numbered box begins with its number in hexadecimal, "[%lx]\r\n".
std::string boxText(const LogBox& box);

}  // namespace gradwin
