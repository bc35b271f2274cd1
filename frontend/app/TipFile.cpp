#include "app/TipFile.h"

#include <filesystem>

#include "format/InputStream.h"

namespace gradwin {
namespace {

constexpr std::size_t kLongestTip = 1022;

std::string missingTip(const std::string& name) {
  return "Your tip file \"" + name + "\"\nis missing or corrupted. To restore\nits functionality, copy it from the\n" +
         "installation disc";
}

}  // namespace

TipFile TipFile::unreadable(const std::string& name, const std::string& reason) {
  TipFile file;
  file.tips_.assign(1, "Your tip file \"" + name + "\"\ncannot be read:\n" + reason);
  return file;
}

TipFile TipFile::readFile(const std::string& path) {
  fmtio::InputStream in(path);
  if (in.is_open()) return read(&in, path);
  // Only a file that is not there is missing; any other is named with the reason.
  if (std::filesystem::exists(std::filesystem::symlink_status(path))) return unreadable(path, in.error());
  return read(nullptr, path);
}

TipFile TipFile::read(std::istream* in, const std::string& name) {
  TipFile file;
  std::string collected;
  bool hasLines = false;
  std::string line;
  std::size_t tipEnds = 0;
  while (in && *in && std::getline(*in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '@') {
      ++tipEnds;
      file.tips_.push_back(collected);
      collected.clear();
      hasLines = false;
      continue;
    }
    // A line that would make the tip too long ends it; the lines after it begin the next one.
    if (line.size() + collected.size() > kLongestTip) {
      file.tips_.push_back(collected);
      collected.clear();
      hasLines = false;
      continue;
    }
    if (hasLines) collected += '\n';
    collected += line;
    hasLines = true;
  }
  // A read that failed part-way is said, not taken for the file's end.
  if (const std::string failure = in ? fmtio::readFailure(*in) : std::string(); !failure.empty())
    return unreadable(name, failure);
  if (tipEnds == 0) file.tips_.assign(1, missingTip(name));
  return file;
}

const std::string& TipFile::next(const std::function<unsigned()>& random) {
  if (current_ < 0) {
    current_ = static_cast<long>(random() % tips_.size());
    if (random() % 3 == 0) current_ = 0;
  } else {
    current_ = (current_ + 1) % static_cast<long>(tips_.size());
  }
  return tips_[static_cast<std::size_t>(current_)];
}

std::string tipDisplayText(const std::string& tip) {
  std::string text;
  std::size_t start = 0;
  while (start <= tip.size()) {
    const auto end = std::min(tip.find('\n', start), tip.size());
    if (end > start) text += tip.substr(start, end - start) + "\r\n";
    start = end + 1;
  }
  return text;
}

}  // namespace gradwin
