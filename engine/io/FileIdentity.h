#pragma once
// Whether two names name the same file: by device and inode, so that "./run.out" and
// "run.out", or two links to one file, are one file. A file not yet made is known by the
// identity of its folder and its own name.
#include <string>

namespace engine {

bool sameFile(const std::string& first, const std::string& second);

// Whether the name is a file that can be read (a folder cannot).
bool isReadableFile(const std::string& name);

// Whether a file of that name can be written: an existing file that is writable and no
// folder, or a new name in a writable folder, reached through no link that a save refuses
// (SaveTarget.h). Nothing is created.
bool canWrite(const std::string& name);

}  // namespace engine
