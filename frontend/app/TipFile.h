#pragma once
// The tips of the day: the file's text in tips, each ended by a line that begins with "@";
// text after the last such line is never a tip. A missing or empty file gives one tip that
// says so; a file that cannot be read, one tip that names it with the reason.
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace gradwin {

class TipFile {
 public:
  // `name` is the file name as used, for the missing-file tip.
  // A read of `in` that fails (an InputStream tells) gives the unreadable tip.
  static TipFile read(std::istream* in, const std::string& name);
  // The tips of the file at `path`, named by it.
  static TipFile readFile(const std::string& path);

  std::size_t count() const { return tips_.size(); }
  const std::string& tip(std::size_t index) const { return tips_[index]; }

  // The first call starts at a random tip (the first one a third of the time); every later
  // call moves on by one, wrapping round. `random` gives non-negative numbers.
  const std::string& next(const std::function<unsigned()>& random);

 private:
  static TipFile unreadable(const std::string& name, const std::string& reason);

  std::vector<std::string> tips_;
  long current_ = -1;
};

// A tip's lines for the dialog: split at line feeds, empty pieces dropped, each ended by "\r\n".
std::string tipDisplayText(const std::string& tip);

}  // namespace gradwin
