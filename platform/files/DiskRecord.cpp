#include "files/DiskRecord.h"

#include <sys/stat.h>

namespace platform {

std::optional<DiskStamp> diskStampOf(const std::string& path) {
  struct stat info {};
  // A folder in the file's place is nothing a save could write over: the save itself fails.
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  return DiskStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

void DiskRecord::remember(const std::string& path) {
  path_ = path;
  stamp_ = diskStampOf(path);
}

bool DiskRecord::changedSince(const std::string& path) const {
  if (path.empty() || path != path_) return false;
  const std::optional<DiskStamp> now = diskStampOf(path);
  return now && now != stamp_;
}

std::string changedOnDiskQuestion(const std::string& path) {
  return path + "\r\nhas changed on disk since this window opened or saved it: another window or program "
                "has saved it.\r\nReplace that file with what this window holds?";
}

}  // namespace platform
