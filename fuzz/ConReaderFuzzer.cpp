// The front-end opening a project from its CON file: the input is the CON file. No reader
// library is loaded, so the named data files are never read; the parse runs to its end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "ConReader.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::freshFolder();
  fuzzing::writeFile("project.con", std::string_view(reinterpret_cast<const char*>(data), size));
  gradwin::ProjectDocument doc(gradwin::DocumentServices{});
  doc.setPath(std::filesystem::current_path() / "project.con");
  gradwin::readConFile(doc);
  return 0;
}
