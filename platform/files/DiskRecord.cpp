/*
 * Remembers a file's stamp and the place its name led to, and compares both with the disk when a
 * save is due. The answers hold only for the path last given to remember, so it has to run again
 * after each read or write.
 */
#include "files/DiskRecord.h"

#include <sys/stat.h>

#include "files/WriteTarget.h"

namespace platform {

std::optional<DiskStamp> diskStampOf(const std::string& path) {
  // stat follows links, so the stamp is that of the target.
  struct stat info {};
  // A folder, a FIFO or a device in the file's place is nothing a save writes over: it is refused.
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return DiskStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

void DiskRecord::remember(const std::string& path) {
  path_ = path;
  stamp_ = diskStampOf(path);
  place_ = writePlaceOf(path);
  struct stat link {};
  // lstat looks at the name itself, where stat would report the target.
  throughLink_ = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  rememberAgreedPlace(path, place_);
}

std::string DiskRecord::saveRefusal(const std::string& path) const {
  const WriteTarget now = writeTargetOf(path);
  if (std::string refusal = writeRefusal(now); !refusal.empty()) return refusal;
  // A path other than the remembered one has no earlier place to compare.
  if (path.empty() || path != path_ || writePlaceOf(path) == place_) return {};
  return nameWithLink(now) + " is not what this window opened or saved, " +
         (throughLink_ ? "a link to " : "the file ") + place_.target + ": it is not written";
}

bool DiskRecord::changedSince(const std::string& path) const {
  if (path.empty() || path != path_) return false;
  const std::optional<DiskStamp> now = diskStampOf(path);
  // With no stamp remembered, a regular file there now counts as changed.
  return now && now != stamp_;
}

std::string changedOnDiskQuestion(const std::string& path) {
  return nameWithLink(writeTargetOf(path)) + "\r\nhas changed on disk since this window opened or saved it: another window or program "
                "has saved it.\r\nReplace that file with what this window holds?";
}

}  // namespace platform
