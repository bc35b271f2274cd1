/*
 * Asks the kernel for the peer's credentials and compares user ids; a failed query counts as no
 * match.
 */
#include "instance/PeerUser.h"

#include <sys/socket.h>

namespace platform {

bool peerRunsAs(std::intptr_t descriptor, unsigned userId) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (descriptor < 0 || ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return size == sizeof peer && peer.uid == userId;
}

}  // namespace platform
