#pragma once
// The one question every desktop program asks before it writes a file (WriteTarget.h): a
// target that is never written (a link to no file, a folder) is refused with a warning naming
// where it leads; replacing a file, or writing out of the folder, through a link to another kind
// of file or to a hidden name, is done only on Yes, and a single Return answers No. The question
// names the file that will be replaced, not the link. The save of a name agreed to here writes
// only where the name led when it was asked (WritePlace.h).
#include <string>

#include "dialogs/UserPrompt.h"

namespace platform {

// The name is seen from its own folder.
bool consentToWrite(UserPrompt& prompt, const std::string& path);

}  // namespace platform
