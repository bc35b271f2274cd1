#pragma once
// What a write of a name would reach, for every file any program writes. A folder received
// from someone else may hold links under the names a program writes: a link that leads to no
// file would have the write create one wherever it points (a start-up file in the user's home,
// say), and a link out of the folder the user chose would replace a file there. Each program
// asks here before it writes, and says what it refuses or asks in the words given here, which
// name the file a write would reach, not only the link.
#include <filesystem>
#include <string>

namespace platform {

enum class WriteReach {
  New,           // nothing of that name: the write makes it
  File,          // an existing regular file, replaced by the write (unless it is read-only)
  Device,        // a device, a FIFO or a socket: never written (opening a FIFO waits for a reader)
  Folder,        // a folder: never written
  DanglingLink,  // a link to a file that does not exist: never written through
  LinkLoop,      // links that lead round and never to a file
  RefusedLink,   // a link the system would not follow (SaveTarget.h)
};

struct WriteTarget {
  std::string name;      // the name in full: absolute and without "." parts
  std::string reached;   // where the write would land, every link followed; for a dangling link
                         // where it leads; the name itself for a loop
  WriteReach reach = WriteReach::New;
  bool throughLink = false;  // the name itself is a link
  bool outside = false;      // what it reaches does not lie within the folder
  bool hidden = false;       // a part of the name below the folder starts with '.'
  bool readOnly = false;     // a File that may not be written (RegularFile.h)
  std::string special;       // what a Device is: "a FIFO", "a character device"...
  std::string linkRefusal;   // why the system would not follow a link, for RefusedLink
  std::string folder;        // the folder it was seen from, in full
  bool operator==(const WriteTarget&) const = default;
};

// The name in full: absolute (from the current folder) and without "." parts.
std::filesystem::path absoluteNormal(const std::filesystem::path& name);

// Where `file` leads: every link on its way followed, also one whose target does not exist
// yet (the file would be made there), made absolute and normal; where the system does not let
// the way be looked at (a folder that may not be searched, a name too long), as far as it could
// be. Empty only when the links lead round in a loop.
std::filesystem::path leadsTo(const std::filesystem::path& file);

// Whether `file`, its links followed, lies below `folder`; a loop never does.
bool liesWithin(const std::filesystem::path& folder, const std::filesystem::path& file);

// Whether `full`, an absolute and normal name, is named below `folder` (absolute and normal),
// its links not followed.
bool namedWithin(const std::filesystem::path& folder, const std::filesystem::path& full);

// Whether a name is hidden: a part of it below `folder` starts with '.', or, for a name not
// below the folder, a part of the name as given (`given`; `full` in full), of an absolute
// one its last part.
bool hiddenName(const std::filesystem::path& given, const std::filesystem::path& full,
                const std::filesystem::path& folder);

// What writing `name` (relative names are taken from the current folder) would reach, seen from
// `folder`: the one the user chose it in, or the project's (empty: the current one).
WriteTarget writeTargetOf(const std::string& name, const std::filesystem::path& folder);
// The same, seen from the name's own folder.
WriteTarget writeTargetOf(const std::string& name);

// Why the target is never written, naming where it leads and, for a device, a FIFO or a socket,
// its kind; a read-only file is refused too, not asked about. Empty when it may be written.
std::string writeRefusal(const WriteTarget& target);

// The question to ask before writing the target, naming the file a write would replace or make;
// empty when none is needed (a new file in the folder) or the target is refused. A link whose target's
// suffix differs from the name's leads to a file of another kind, and is asked about as such.
// `existing` says what the file a write would replace is ("a print file, the report of an
// analysis"), which the question then names; empty when the program knows nothing of it.
// Every such question has No for its default answer.
std::string writeQuestion(const WriteTarget& target, const std::string& existing = {});

// "<name> (a link to <reached>)" for a name that is a link, the name alone otherwise.
std::string nameWithLink(const WriteTarget& target);

}  // namespace platform
