#pragma once
// An output file that is created, or an existing one replaced, only when the first text is
// written to it: a run that stops before then leaves the file of an earlier run in place.
#include <fstream>
#include <memory>
#include <string>

namespace engine {

std::unique_ptr<std::ofstream> deferredFile(const std::string& name);

}  // namespace engine
