// The graphing program's project file: the input is the file. A file that loads is saved, and
// the saved bytes load again and save to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "project/archive/Archive.h"
#include "project/archive/SerialObject.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ScriptedProjectShell.h"
#include "Reach.h"

namespace {

// The bytes of the project as saved, or nothing when these bytes do not load.
bool loads(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& saved) {
  static ScriptedProjectShell shell = [] {
    ScriptedProjectShell s;
    s.options.saveLogs = true;
    return s;
  }();
  grapher::ProjectDoc project(shell);
  grapher::SerialClassRegistry registry;
  grapher::Archive in(bytes, &registry);
  try {
    project.Serialize(in);
  } catch (const grapher::ArchiveError&) {
    return false;
  }
  grapher::Archive out;
  project.Serialize(out);
  saved = out.Bytes();
  return true;
}

}  // namespace

// With GRADIX_FUZZ_SEED set, writes a project with a sample group there as a seed and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seed = std::getenv("GRADIX_FUZZ_SEED")) {
    ScriptedProjectShell shell;
    grapher::ProjectDoc project(shell);
    auto group = std::make_unique<grapher::SamplesGroup>();
    group->SetMembers({1, 3});
    project.GetSampleGroups().push_back(std::move(group));
    grapher::Archive out;
    project.Serialize(out);
    std::ofstream(seed, std::ios::binary).write(reinterpret_cast<const char*>(out.Bytes().data()),
                                                static_cast<std::streamsize>(out.Bytes().size()));
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> first, second;
  if (!loads(std::vector<std::uint8_t>(data, data + size), first)) return 0;
  fuzzing::markReached();
  if (!loads(first, second) || second != first) std::abort();
  return 0;
}
