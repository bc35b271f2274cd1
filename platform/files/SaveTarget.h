#pragma once
// Which file a save of a name writes: a symbolic link is saved through to the file it names,
// but only where the system itself would follow it. In a sticky folder that everyone may write
// to (such as /tmp) another user could otherwise plant a link under the name a program saves
// to and have it overwrite a file of the saver's choosing; Linux refuses such a link
// (fs.protected_symlinks), and a save refuses it too, whatever that setting says.
#include <sys/types.h>

#include <string>

namespace platform {

// As many links as the system follows in one name.
inline constexpr int kMostLinksFollowed = 40;

// Whether a process of uid `follower` may follow a link owned by `linkOwner` that lies in a
// folder of mode `folderMode` owned by `folderOwner`: anywhere but in a sticky world-writable
// folder, and there only a link of the follower's own or of the folder's owner.
bool systemFollowsLink(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower);

struct SaveTarget {
  std::string path;     // the file the name ends at, its links followed (it need not exist yet)
  std::string refusal;  // why a link on the way is not followed, naming it; empty when none is
  bool refused() const { return !refusal.empty(); }
};

// The links at a name followed one by one, the only place that reads links.
struct LinkChain {
  std::string end;         // where the chain ends: a name that is not a link (it need not exist)
  bool loop = false;       // more links than the system follows, as a loop has
  std::string refusedAt;   // the first link the system would not follow, or why the chain broke
  std::string refusal;     // its refusal ("cannot follow the link ...: reason"); empty when none
};

// Follows the links of the name's last part to the end of their chain, noting the first one
// this process may not follow (systemFollowsLink, at each link of a chain); the folders on the
// way are left to the system.
LinkChain linkChainOf(const std::string& name);

// Where a save of the name goes: the end of its link chain, or the refused link.
SaveTarget saveTargetOf(const std::string& name);

}  // namespace platform
