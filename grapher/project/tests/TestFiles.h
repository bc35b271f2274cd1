#pragma once
// Temporary folders and files for the import tests, and runs of the console engine in them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace testfiles {

namespace fs = std::filesystem;

inline fs::path FreshFolder() {
  static int counter = 0;
  const fs::path folder =
      fs::temp_directory_path() / ("gradplot-project-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

inline fs::path Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

inline std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void CopyExamples(const fs::path& folder) {
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
}

// Runs the console engine in a fresh folder with the example data and the typed answers (the
// rest of the dialogue takes its defaults); the engine records them in GRADIX.CON.
inline fs::path RunEngine(const std::string& typed) {
  const fs::path folder = FreshFolder();
  CopyExamples(folder);
  Write(folder / "typed.in", typed);
  const std::string command = "cd '" + folder.string() + "' && GRADIXINI= '" + GRADIX_PROGRAM +
                              "' < typed.in > typed.out 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return folder;
}

}  // namespace testfiles
