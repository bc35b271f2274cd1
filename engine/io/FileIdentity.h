#pragma once
// Whether two names name the same file: by device and inode, so that "./run.out" and
// "run.out", or two links to one file, are one file. A file not yet made is known by the
// identity of its folder and its own name.
#include <sys/types.h>

#include <optional>
#include <string>

namespace engine {

bool sameFile(const std::string& first, const std::string& second);

struct FolderIdentity {
  dev_t device = 0;
  ino_t inode = 0;
};

// The folder the name lies in (the current one for a name without a folder) as the system
// knows it; nothing when it cannot be looked at.
std::optional<FolderIdentity> folderIdentity(const std::string& name);

// Why the name is not a file that can be read, as the system says it ("No such file or
// directory", "Is a directory"); empty when it is one. With `regularOnly` a device such as
// /dev/zero or a FIFO is none either ("Not a regular file").
std::string readProblem(const std::string& name, bool regularOnly);

// Why no file of that name can be written, as the system says it ("Permission denied"), or
// the refusal of a link on the way (SaveTarget.h); empty when it can: an existing file that is
// writable and no folder, or a new name in a writable folder. Nothing is created.
std::string writeProblem(const std::string& name);

}  // namespace engine
