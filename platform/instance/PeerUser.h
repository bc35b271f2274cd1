#pragma once
// Who is at the other end of a local socket: a hand-over goes only between two starts of one
// user.
#include <cstdint>

namespace platform {

// True when the process at the other end of the connected local socket `descriptor` runs as
// `userId` (the kernel's own record of it, not anything the peer says).
bool peerRunsAs(std::intptr_t descriptor, unsigned userId);

}  // namespace platform
