/*
 * Ignores SIGXFSZ for the whole process, so write returns EFBIG instead.
 */
#include "files/OversizedWrites.h"

#include <csignal>

namespace platform {

void reportOversizedWrites() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
