#pragma once
// The temporary file beside a target that a safe write fills and then renames over it, shared
// by every writer of the programs and of the engine. Its name is a writer's own prefix and six
// letters or digits; it stays locked while it is written, so the temporaries of a writer that
// was killed can be told from those of one still running and from the user's own files.
#include <sys/stat.h>

#include <string>
#include <string_view>

namespace platform {

// As many letters or digits as mkstemp puts in place of its X's.
inline constexpr std::size_t kTemporaryUniqueLetters = 6;

// Whether `leaf` is `prefix` followed by the unique letters.
bool isTemporaryName(std::string_view leaf, std::string_view prefix);

// Whether the descriptor is still the file of that name (a cleaner may have removed it).
bool stillAt(int descriptor, const char* path);

// Removes from `folder` the temporaries named with `prefix` that no writer holds locked (their
// writer was killed). Returns how many went.
int removeStaleTemporariesIn(const std::string& folder, std::string_view prefix);

// A new temporary "<pathPrefix>XXXXXX", locked for as long as the descriptor is open, closed on
// exec; -1 (with errno) when none can be made.
int lockedTemporary(const std::string& pathPrefix, std::string& path);

// The permissions an ordinary create gives a new file.
mode_t creationMode();

// The new file takes the replaced one's owner and group as far as the system allows (only the
// superuser gives a file away; a user may still keep its group), then its permissions.
void takeOwnerAndMode(int descriptor, const struct stat& replaced);

}  // namespace platform
