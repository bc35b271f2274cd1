/*
 * Makes temporary folders and writes, reads and copies files in them, in binary mode so that line
 * ends and other bytes stay as they are.
 */
#include "project/testing/TempFiles.h"

#include <fstream>
#include <sstream>

#include "testing/TempFolder.h"

namespace testfiles {

fs::path FreshFolder() { return testfolder::madeFor("gradplot"); }

fs::path Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CopyExamples(const fs::path& folder) {
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
}

void CopyFiles(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    // Subfolders are skipped, so the copy is flat.
    if (!entry.is_regular_file()) continue;
    const fs::path copy = to / entry.path().filename();
    fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
    // The time is set after the copying, because writing the file gives it a new one.
    fs::last_write_time(copy, entry.last_write_time());
  }
}

}  // namespace testfiles
