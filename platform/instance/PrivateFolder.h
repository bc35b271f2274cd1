#pragma once
// A folder that only its user can reach: owned by that user, mode 0700, a real folder and not
// a link. The lock and the socket of a single instance live in one, so that no other local
// user can take a user's start or read the paths it hands over.
#include <string>

namespace platform {

struct PrivateFolder {
  std::string path;   // empty when no such folder could be had
  std::string error;  // why not
};

// `path` as it is, when it already is such a folder of `userId`.
PrivateFolder checkPrivateFolder(const std::string& path, unsigned userId);
// `path`, made (with its missing parents) when it does not exist; a folder of the user's own
// with a wider mode is narrowed to 0700.
PrivateFolder makePrivateFolder(const std::string& path, unsigned userId);

// The folder for a user's instance locks and sockets: the session's runtime folder when it is
// private, else "gradix/instances" in the user's cache folder.
PrivateFolder instanceFolder(const std::string& runtimeFolder, const std::string& cacheFolder, unsigned userId);

}  // namespace platform
