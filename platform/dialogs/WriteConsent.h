#pragma once
// The one question every desktop program asks before it writes a file (WriteTarget.h): a
// target that is never written (a link to no file, a folder) is refused with a warning naming
// where it leads; replacing a file, or writing out of the folder, through a link to another kind
// of file or to a hidden name, is done only on Yes, and a single Return answers No. The question
// names the file that will be replaced, not the link. The save of a name agreed to here writes
// only where the name led when it was asked (WritePlace.h).
#include <functional>
#include <string>

#include "dialogs/UserPrompt.h"

namespace platform {

// What an existing file is, in words the question names it by ("a print file, the report of an
// analysis"); empty for a file the program knows nothing of.
using ExistingFileText = std::function<std::string(const std::string& file)>;

// The name is seen from its own folder; `existing` is asked of the file a write would replace.
bool consentToWrite(UserPrompt& prompt, const std::string& path, const ExistingFileText& existing = {});

}  // namespace platform
