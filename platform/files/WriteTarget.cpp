/*
 * Works out, before anything is written, where a write to a name would land, and puts the refusal
 * or the question into words. Control runs through writeTargetOf: it makes the name absolute,
 * follows its links with leadsTo, judges it against the folder and then looks at the file itself.
 * What it finds goes into one WriteTarget, and the functions that word the answer read only that
 * record and not the disk. The record is therefore a snapshot, and a change on disk after it was
 * taken needs a new one.
 */
#include "files/WriteTarget.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "asciicase/AsciiCase.h"
#include "files/RegularFile.h"
#include "files/SaveTarget.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A path ending in a separator has an empty last part: "/w/" becomes "/w", while the root stays
// "/".
fs::path withoutTrailingSeparator(const fs::path& path) { return path.has_filename() ? path : path.parent_path(); }

// The reach of the file at `path` (its links followed), with a device's kind and whether a file
// is read-only.
void reachFile(const fs::path& path, WriteTarget& target) {
  struct stat info {};
  // Whatever makes stat fail counts as New, not just a missing file. Behind a link, writeTargetOf
  // then turns New into DanglingLink.
  if (::stat(path.c_str(), &info) != 0) {
    target.reach = WriteReach::New;
  } else if (S_ISDIR(info.st_mode)) {
    target.reach = WriteReach::Folder;
  } else if (S_ISREG(info.st_mode)) {
    target.reach = WriteReach::File;
    target.readOnly = readOnlyFile(path.string(), info);
  } else {
    target.reach = WriteReach::Device;
    target.special = specialFileKind(info.st_mode);
  }
}

std::string lowerSuffix(const std::string& path) { return asciicase::lower(fs::path(path).extension().string()); }

std::string suffixName(const std::string& suffix) { return suffix.empty() ? "a file without a suffix" : "a " + suffix + " file"; }

// Whether `led`, a name with its links followed (leadsTo), lies below `folder`; a loop never does.
bool ledWithin(const fs::path& folder, const fs::path& led) {
  std::error_code error;
  // `led` has its links resolved, so the folder's must be too, or a folder named through a link
  // would not match its own files.
  const fs::path outer = fs::weakly_canonical(folder, error);
  if (error || led.empty()) return false;
  // Whole parts are compared, not characters: for /a/b, the file /a/b/c is within and /a/bc is
  // not. The folder itself is not within either, as no part is left over.
  const auto [end, rest] = std::mismatch(outer.begin(), outer.end(), led.begin(), led.end());
  return end == outer.end() && rest != led.end();
}

}  // namespace

fs::path absoluteNormal(const fs::path& name) {
  std::error_code error;
  const fs::path full = fs::absolute(name, error);
  return (error ? name : full).lexically_normal();
}

fs::path leadsTo(const fs::path& file) {
  std::error_code error;
  fs::path path = fs::absolute(file, error);
  if (error) path = file;
  // Each round may uncover another link, so the rounds are bounded; running out of them gives the
  // same empty answer as a loop.
  for (int links = 0; links <= kMostLinksFollowed; ++links) {
    const LinkChain chain = linkChainOf(path.string());
    if (chain.loop) return {};
    path = chain.end;
    fs::path canonical = fs::weakly_canonical(path, error);
    if (error == std::errc::too_many_symbolic_link_levels) return {};
    // A folder on the way that may not be searched, or a name too long, is not looked into
    // (the write itself will say why); the links before it are still followed.
    if (error) canonical = path.lexically_normal();
    // weakly_canonical stops at the first part that does not exist, which may be a folder's
    // link whose target does not exist yet: its chain is followed too.
    fs::path existing;
    auto part = canonical.begin();
    for (; part != canonical.end(); ++part) {
      const fs::path next = existing / *part;
      if (!fs::exists(fs::status(next, error))) break;
      existing = next;
    }
    if (part == canonical.end()) return canonical;
    const fs::path link = existing / *part;
    // symlink_status looks at the part itself: if it is no link, it is simply absent, and the path
    // already names the place where the file would be made.
    if (!fs::is_symlink(fs::symlink_status(link, error))) return canonical;
    const LinkChain folderChain = linkChainOf(link.string());
    if (folderChain.loop) return {};
    path = folderChain.end;
    // The link's own name is skipped, since the end of its chain stands in its place.
    for (++part; part != canonical.end(); ++part) path /= *part;
  }
  return {};
}

bool liesWithin(const fs::path& folder, const fs::path& file) { return ledWithin(folder, leadsTo(file)); }

bool namedWithin(const fs::path& folder, const fs::path& full) {
  // For the folder /p, /q/f gives ../q/f and is outside. Unlike in ledWithin, the folder itself
  // counts as within, as it gives ".".
  const fs::path below = full.lexically_relative(folder);
  return !below.empty() && *below.begin() != "..";
}

bool hiddenName(const fs::path& given, const fs::path& full, const fs::path& folder) {
  // Hidden folders above the chosen one do not count: in /u/.cfg, the file /u/.cfg/a.txt is judged
  // as "a.txt" alone.
  const fs::path shown = namedWithin(folder, full) ? full.lexically_relative(folder)
                         : given.is_absolute()     ? given.filename()
                                                   : given;
  for (const fs::path& part : shown) {
    const std::string text = part.string();
    if (text != "." && text != ".." && !text.empty() && text[0] == '.') return true;
  }
  return false;
}

WriteTarget writeTargetOf(const std::string& name, const fs::path& chosenFolder) {
  const fs::path folder = chosenFolder.empty() ? fs::path(".") : chosenFolder;
  WriteTarget target;
  const fs::path full = absoluteNormal(name);
  target.name = full.string();
  target.folder = withoutTrailingSeparator(absoluteNormal(folder)).string();
  const fs::path led = leadsTo(full);
  target.reached = led.empty() ? target.name : led.string();
  struct stat link {};
  // lstat looks at the last part only. A link among the folders on the way leaves this false, but
  // still shows in `reached` and `outside`.
  target.throughLink = ::lstat(full.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  target.hidden = hiddenName(name, full, target.folder);
  // A loop has an empty `led` and so counts as outside.
  target.outside = !ledWithin(folder, led);
  // This must come before reachFile, where stat fails on a loop and would report it as New.
  if (led.empty()) {
    target.reach = WriteReach::LinkLoop;
    return target;
  }
  if (!target.throughLink) {
    reachFile(full, target);
    return target;
  }
  const SaveTarget saved = saveTargetOf(full.string());
  if (saved.refused()) {
    target.reach = WriteReach::RefusedLink;
    target.linkRefusal = saved.refusal;
    return target;
  }
  reachFile(saved.path, target);
  if (target.reach == WriteReach::New) target.reach = WriteReach::DanglingLink;
  return target;
}

// A bare name such as "a.txt" has an empty parent, which the other overload takes as the current
// folder.
WriteTarget writeTargetOf(const std::string& name) { return writeTargetOf(name, fs::path(name).parent_path()); }

std::string nameWithLink(const WriteTarget& target) {
  return target.throughLink && target.reach != WriteReach::LinkLoop
             ? target.name + " (a link to " + target.reached + ")"
             : target.name;
}

std::string writeRefusal(const WriteTarget& target) {
  switch (target.reach) {
    case WriteReach::DanglingLink:
      return target.name + " is a link to " + target.reached + ", which does not exist";
    case WriteReach::LinkLoop:
      return target.name + " is a link that leads round in a loop, to no file";
    case WriteReach::RefusedLink:
      // The reason is passed on as it stands. Since empty means "may be written", RefusedLink
      // needs a linkRefusal that is not empty.
      return target.linkRefusal;
    case WriteReach::Folder:
      return nameWithLink(target) + " is a folder";
    case WriteReach::Device:
      return nameWithLink(target) + " is " + target.special + ", not a regular file";
    case WriteReach::File:
      if (target.readOnly) return nameWithLink(target) + " is read-only";
      break;
    case WriteReach::New:
      break;
  }
  return {};
}

std::string writeQuestion(const WriteTarget& target, const std::string& existing) {
  if (!writeRefusal(target).empty()) return {};
  std::string text;
  const auto sentence = [&text](const std::string& line) { text += line + ".\n"; };
  if (target.throughLink) sentence(target.name + " is a link to " + target.reached);
  const std::string linkSuffix = lowerSuffix(target.name), targetSuffix = lowerSuffix(target.reached);
  // Suffixes are compared in lower case, so a.DTA leading to b.dta is the same kind, while a.txt
  // leading to b.sh is asked about.
  const bool otherKind = target.throughLink && target.reach == WriteReach::File && linkSuffix != targetSuffix;
  if (otherKind) sentence(target.reached + " is " + suffixName(targetSuffix) + ", not " + suffixName(linkSuffix));
  if (target.outside) sentence(target.reached + " lies outside the folder " + target.folder);
  if (target.hidden) sentence(target.name + " is a hidden file");
  const bool unusual = otherKind || target.outside || target.hidden;
  // An existing file is asked about in either case, a new one only when something is unusual. For
  // a plain new file no sentence was added, and the answer is empty.
  if (target.reach == WriteReach::File && !existing.empty())
    text += target.reached + " already exists and is " + existing + ". Do you want to replace it?";
  else if (target.reach == WriteReach::File)
    text += target.reached + " already exists. Do you want to replace it?";
  else if (unusual)
    text += "Do you want to write " + target.reached + " all the same?";
  else
    return {};
  return text;
}

}  // namespace platform
