// The front-end opening a project from its CON file: the input is the CON file. The example
// data files lie beside it, as the reader stops at a data file it cannot open; no reader library
// is loaded, so only the engine's own reading of the species data bounds the answers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "project/ConReader.h"
#include "FuzzFolder.h"
#include "services/MessageBoxes.h"
#include "Reach.h"

namespace {

// Answers no box; remembers whether one said that the file did not parse.
struct ParseErrorBoxes final : gradwin::MessageBoxes {
  int show(const std::string& text, unsigned, int) override {
    if (text.find("Error parsing project file") != std::string::npos) parseError = true;
    return gradwin::kButtonNone;
  }
  bool parseError = false;
};

// The example data files that the seeds name, read once.
const std::vector<std::pair<std::string, std::string>>& exampleDataFiles() {
  static const auto files = [] {
    std::vector<std::pair<std::string, std::string>> read;
    for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"}) {
      std::ifstream in(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, std::ios::binary);
      read.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return read;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::freshFolder();
  for (const auto& [name, text] : exampleDataFiles()) fuzzing::writeFile(name, text);
  fuzzing::writeFile("project.con", std::string_view(reinterpret_cast<const char*>(data), size));
  ParseErrorBoxes boxes;
  gradwin::ProjectDocument doc(gradwin::DocumentServices{&boxes, nullptr, nullptr});
  doc.setPath(std::filesystem::current_path() / "project.con");
  gradwin::readConFile(doc);
  if (!boxes.parseError) fuzzing::markReached();
  return 0;
}
