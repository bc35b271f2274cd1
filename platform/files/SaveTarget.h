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

// Follows the links of the name's last part as this process may (systemFollowsLink, at each
// link of a chain); the folders on the way are left to the system.
SaveTarget saveTargetOf(const std::string& name);

}  // namespace platform
