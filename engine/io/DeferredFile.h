#pragma once
// An output file that is created, or an existing one replaced, only when the first text is
// written to it: a run that stops before then leaves the file of an earlier run in place.
#include <fstream>
#include <memory>
#include <string>

namespace engine {

std::unique_ptr<std::ofstream> deferredFile(const std::string& name);

// Why the file of a deferred stream could not be made or written, as the system said it at
// the first failure ("No space left on device"); empty when nothing failed or when `stream`
// is no deferred file.
std::string writeFailureOf(const std::ofstream& stream);

}  // namespace engine
