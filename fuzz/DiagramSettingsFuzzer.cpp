// The graphing program's diagram-settings file: the input is the file. A file that loads is
// saved, and the saved file loads again and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "Reach.h"
#include "graph/settings/DiagramSettingsFile.h"
#include "graph/settings/GlobalSettings.h"
#include "project/UserMessages.h"

namespace {

struct SilentMessages final : grapher::UserMessages {
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return false; }
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file saved from the settings that the file at path loads into the defaults, or false.
bool resaved(const std::string& path, const std::string& savedPath) {
  SilentMessages messages;
  graph::DiagramSettings settings;
  if (!graph::LoadDiagramSettings(path, settings, messages)) return false;
  if (!graph::SaveDiagramSettings(savedPath, settings, messages)) std::abort();
  return true;
}

}  // namespace

// With GRADIX_FUZZ_SEED set, writes the default settings there as a seed and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seed = std::getenv("GRADIX_FUZZ_SEED")) {
    SilentMessages messages;
    graph::DiagramSettings settings;
    std::exit(graph::SaveDiagramSettings(seed, settings, messages) ? 0 : 1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::freshFolder();
  fuzzing::writeFile("input.gpo", std::string_view(reinterpret_cast<const char*>(data), size));
  if (!resaved("input.gpo", "first.gpo")) return 0;
  fuzzing::markReached();
  if (!resaved("first.gpo", "second.gpo") || contents("second.gpo") != contents("first.gpo")) std::abort();
  return 0;
}
