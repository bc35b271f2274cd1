#pragma once
// The first dialogue of a run: banner and maximum dimensions, the initialization file,
// where the answers come from, the long dialogue with new sizes, and the names of the
// data, print and SOL files, which it opens.
#include <string>

#include "Engine.h"

namespace engine {

// conFile: the CON file to replay without asking (automated mode and the library build),
// or empty to ask for the answer source.
void startDlg(Engine& engine, const std::string& conFile);

}  // namespace engine
