/*
 * Walks the links at a name one hop at a time and applies the sticky-folder rule to each. A link
 * the rule refuses is noted, yet the walk goes on, so the chain's end or a loop is still found. A
 * save gets the refused link as its path instead of that end.
 */
#include "files/SaveTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

void noteRefusal(LinkChain& chain, const fs::path& link, const std::string& reason) {
  if (!chain.refusal.empty()) return;
  chain.refusedAt = link.string();
  chain.refusal = "cannot follow the link " + link.string() + ": " + reason;
}

}  // namespace

bool systemFollowsLink(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower) {
  // In a root-owned folder of mode 1777, a link of uid 1001 is followed by uid 1001 but not by uid
  // 1000.
  const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
  return !shared || linkOwner == follower || linkOwner == folderOwner;
}

LinkChain linkChainOf(const std::string& name) {
  LinkChain chain;
  fs::path current(name);
  for (int hop = 0;; ++hop) {
    chain.end = current.string();
    struct stat link {};
    if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return chain;
    // Hops count from 0, so forty links are followed and a forty-first is taken for a loop.
    if (hop == kMostLinksFollowed) {
      chain.loop = true;
      noteRefusal(chain, current, std::strerror(ELOOP));
      return chain;
    }
    const fs::path folder = current.has_parent_path() ? current.parent_path() : fs::path(".");
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0)
      noteRefusal(chain, current, std::strerror(errno));
    else if (!systemFollowsLink(link.st_uid, shared.st_mode, shared.st_uid, ::geteuid()))
      noteRefusal(chain, current, "it is another user's link in a shared folder");
    std::error_code error;
    const fs::path target = fs::read_symlink(current, error);
    if (error) {
      noteRefusal(chain, current, error.message());
      return chain;
    }
    // A relative target counts from the link's own folder: /a/link to b/c gives /a/b/c.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
}

SaveTarget saveTargetOf(const std::string& name) {
  const LinkChain chain = linkChainOf(name);
  if (!chain.refusal.empty()) return {chain.refusedAt, chain.refusal};
  return {chain.end, {}};
}

}  // namespace platform
