/*
 * Text is appended to a locked temporary beside the target, and the target itself changes only
 * through a rename or a small addition to a copy published earlier. The constructor decides
 * whether the target may be written and makes the temporary, `write` appends and counts, the
 * publish steps put copies in place while writing goes on, and `commit` syncs the temporary and
 * renames it. The first failure is kept in `failure_` and blocks later writes, publishes and the
 * final rename. The folder is held open from the start, so temporaries can still be removed after
 * it moves.
 */
#include "io/SafeOutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "files/LockedTemporary.h"
#include "files/RegularFile.h"
#include "files/SaveTarget.h"
#include "files/WritePlace.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".gradix-tmp-";

std::string temporaryPrefix(const std::string& target) { return target + std::string(kTemporaryMark); }

// A short write moves on by what was taken and tries again, so true means that the whole text went
// out. A signal is not a failure; a write that takes nothing is.
bool writeAll(int descriptor, const char* text, std::size_t count) {
  while (count > 0) {
    const ssize_t put = ::write(descriptor, text, count);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    text += put;
    count -= static_cast<std::size_t>(put);
  }
  return true;
}

// Copies the bytes [from, to) of one descriptor to the same places of the other.
bool copyRange(int source, int destination, off_t from, off_t to) {
  // Works in steps of up to 65536 bytes: a text of 150000 goes as 65536, 65536 and 18928. `pread`
  // and `pwrite` leave the file positions alone, which matters because `write` goes on appending
  // to the source at its own position.
  std::array<char, 1 << 16> buffer{};
  for (off_t at = from; at < to;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(to - at, static_cast<off_t>(buffer.size())));
    const ssize_t got = ::pread(source, buffer.data(), wanted, at);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) errno = EIO;  // the temporary is shorter than what was written to it
    if (got <= 0) return false;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::pwrite(destination, buffer.data() + done, static_cast<std::size_t>(got - done), at + done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += put;
    }
    at += got;
  }
  return true;
}

}  // namespace

SafeOutputFile::SafeOutputFile(const std::string& name, const std::optional<platform::WritePlace>& checked) {
  const platform::SaveTarget saved = platform::saveTargetOf(name);
  target_ = saved.path;
  if (saved.refused()) {
    failure_ = saved.refusal;
    return;
  }
  if (checked) {
    failure_ = platform::placeChange(name, *checked);
    if (!failure_.empty()) return;
  }
  // `lstat` looks at the path itself, so a symbolic link found there now counts as not regular and
  // is refused.
  struct stat info {};
  const bool exists = ::lstat(target_.c_str(), &info) == 0;
  // Opening a FIFO waits for a reader, and a device or a socket holds no result: none is
  // written. A read-only file is kept as the user made it.
  if (exists && !S_ISREG(info.st_mode)) {
    failure_ = "it is " + platform::specialFileKind(info.st_mode) + ", not a regular file";
    return;
  }
  if (exists && platform::readOnlyFile(target_, info)) {
    failure_ = "it is read-only";
    return;
  }
  const fs::path target(target_);
  // The folder and the bare file name are given apart here, while `newTemporary` uses the full
  // path; both carry the same mark, so leftovers of a killed run are matched.
  platform::removeStaleTemporariesIn(target.parent_path().string(),
                                     temporaryPrefix(target.filename().string()));
  if (exists) replaced_ = info;
  // `O_PATH` gives a handle on the folder itself, not its path: it still leads to the same folder
  // after a rename. Without it `removeTemporary` falls back to the path and `folderChange` reports
  // nothing.
  folder_ = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  descriptor_ = newTemporary(temporary_);
  if (descriptor_ < 0) fail();
}

SafeOutputFile::~SafeOutputFile() {
  discard();
  if (folder_ >= 0) ::close(folder_);
}

// Compares device and inode of the held folder with what its path leads to now. A link count of 0
// means the held folder is gone altogether, whatever stands at the path.
std::string SafeOutputFile::folderChange() const {
  struct stat held {}, now {};
  if (folder_ < 0 || ::fstat(folder_, &held) != 0) return {};
  const std::string folder = fs::path(target_).parent_path().empty() ? "." : fs::path(target_).parent_path().string();
  if (held.st_nlink == 0) return "the folder " + folder + " was removed while the run went on";
  if (::stat(folder.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) return {};
  return "the folder " + folder + " was moved or replaced while the run went on";
}

void SafeOutputFile::removeTemporary(const std::string& path) const {
  if (folder_ >= 0) ::unlinkat(folder_, fs::path(path).filename().c_str(), 0);
  else ::unlink(path.c_str());
}

// Has to be called before anything else can overwrite `errno`. Only the first reason is kept, and
// an `errno` of 0 is told as an input/output error so that the text is never empty.
bool SafeOutputFile::fail() {
  if (failure_.empty()) failure_ = std::generic_category().message(errno != 0 ? errno : EIO);
  return false;
}

// The staged publish is taken back first, because cutting an addition off again needs `published_`
// still open. Each step leaves its member empty, so the destructor may run this again after
// `commit`.
void SafeOutputFile::discard() {
  unstagePublish();
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) removeTemporary(temporary_);
  temporary_.clear();
  closePublished();
}

void SafeOutputFile::closePublished() {
  if (published_ >= 0) ::close(published_);
  published_ = -1;
  publishedSize_ = 0;
}

bool SafeOutputFile::write(const char* text, std::size_t count) {
  if (!isOpen() || !failure_.empty()) return false;
  if (!writeAll(descriptor_, text, count)) return fail();
  // Counted only after the whole text is written, so `writtenSize_` never includes a piece cut
  // short.
  writtenSize_ += static_cast<off_t>(count);
  return true;
}

bool SafeOutputFile::publish() {
  if (!stagePublish()) return false;
  finishPublish();
  return failure_.empty();
}

bool SafeOutputFile::stagePublish() {
  if (!isOpen() || !failure_.empty()) return false;
  // With nothing new, `staged_` stays empty and `finishPublish` has nothing to do. A first publish
  // before any text is written therefore leaves the earlier file in place.
  if (temporary_.empty() || writtenSize_ == publishedSize_) return true;
  // A copy is not synced: the file is, once, when it is complete (commit).
  const off_t before = publishedSize_;
  // `addedInPlace` moves `publishedSize_` on, so the size before it is kept for `unstagePublish`
  // to cut back to.
  if (addedInPlace()) {
    staged_.addedFrom = before;
    return true;
  }
  return failure_.empty() && stageCopy();
}

void SafeOutputFile::finishPublish() {
  if (staged_.copy >= 0) {
    if (std::rename(staged_.copyName.c_str(), target_.c_str()) != 0) {
      fail();
      return unstagePublish();
    }
    closePublished();
    // The descriptor passes from `staged_` to `published_` and must not be closed here.
    // `writtenSize_` is the copy's size only because nothing may be written between staging and
    // finishing.
    published_ = staged_.copy;
    publishedSize_ = writtenSize_;
  }
  staged_ = {};
}

void SafeOutputFile::unstagePublish() {
  if (staged_.addedFrom >= 0) {
    // What was added goes again: the copy in place is the one of the publish before.
    if (::ftruncate(published_, staged_.addedFrom) != 0) fail();
    publishedSize_ = staged_.addedFrom;
  }
  if (staged_.copy >= 0) {
    removeTemporary(staged_.copyName);
    ::close(staged_.copy);
  }
  staged_ = {};
}

bool SafeOutputFile::addedInPlace() {
  if (published_ < 0 || !platform::stillAt(published_, target_.c_str())) return false;
  const off_t page = ::sysconf(_SC_PAGESIZE);
  // The addition must stay within one page. With pages of 4096 and 5000 bytes published, 8192
  // written gives page 1 for both and is added; 8193 reaches page 2 and needs a new copy.
  if (page <= 0 || publishedSize_ / page != (writtenSize_ - 1) / page) return false;
  const auto count = static_cast<std::size_t>(writtenSize_ - publishedSize_);
  std::string added(count, '\0');
  if (::pread(descriptor_, added.data(), count, publishedSize_) != static_cast<ssize_t>(count)) return false;
  if (::pwrite(published_, added.data(), count, publishedSize_) == static_cast<ssize_t>(count)) {
    publishedSize_ = writtenSize_;
    return true;
  }
  // Cut short (a full disk) or failed: the copy goes back to its last complete text, and a
  // whole new copy is tried in its place.
  if (::ftruncate(published_, publishedSize_) != 0) fail();
  return false;
}

bool SafeOutputFile::stageCopy() {
  // Temporaries are made by path but removed through the held folder, so a copy made in a folder
  // that took over the path would not be found again.
  if (const std::string change = folderChange(); !change.empty()) {
    failure_ = change;
    return false;
  }
  std::string copyName;
  const int copy = newTemporary(copyName);
  if (copy < 0) return fail();
  if (!copyRange(descriptor_, copy, 0, writtenSize_)) {
    // The reason is taken before the clean-up, whose own calls may change `errno`.
    fail();
    removeTemporary(copyName);
    ::close(copy);
    return false;
  }
  staged_.copy = copy;
  staged_.copyName = std::move(copyName);
  return true;
}

int SafeOutputFile::newTemporary(std::string& path) const {
  const int descriptor = platform::lockedTemporary(temporaryPrefix(target_), path);
  if (descriptor < 0) return -1;
  if (replaced_)
    platform::takeOwnerAndMode(descriptor, *replaced_);
  else
    ::fchmod(descriptor, platform::creationMode());
  return descriptor;
}

bool SafeOutputFile::prepare() {
  if (!isOpen()) return false;
  if (failure_.empty() && !temporary_.empty()) failure_ = folderChange();
  // On the disk first, so that a crash of the system cannot leave an empty file where the
  // earlier one was.
  if (failure_.empty() && !temporary_.empty() && preparedSize_ != writtenSize_) {
    if (::fsync(descriptor_) != 0) return fail();
    preparedSize_ = writtenSize_;
  }
  return failure_.empty();
}

bool SafeOutputFile::commit() {
  if (!isOpen()) return false;
  const bool direct = temporary_.empty();
  // The rename is reached only when `prepare` succeeded. `temporary_` is then cleared before
  // `discard`, which removes whatever file it still names; after a failure it stays set and the
  // temporary goes.
  if (prepare() && !direct && std::rename(temporary_.c_str(), target_.c_str()) != 0) fail();
  if (failure_.empty()) temporary_.clear();
  if (::close(descriptor_) != 0) fail();
  descriptor_ = -1;
  discard();
  return failure_.empty();
}

}  // namespace engine
