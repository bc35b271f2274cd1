// The front-end opening a project from its CON file: the input is the CON file. No reader
// library is loaded, so the named data files are never read; the parse runs to its end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::freshFolder();
  fuzzing::writeFile("project.con", std::string_view(reinterpret_cast<const char*>(data), size));
  ParseErrorBoxes boxes;
  gradwin::ProjectDocument doc(gradwin::DocumentServices{&boxes, nullptr, nullptr});
  doc.setPath(std::filesystem::current_path() / "project.con");
  gradwin::readConFile(doc);
  // The data files it names are not there: reading the file whole is what counts.
  if (!boxes.parseError) fuzzing::markReached();
  return 0;
}
