#include "project/testing/TempFiles.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace testfiles {

namespace {

// One folder of the process's own, made unique by mkdtemp (a later process with the same pid
// never meets it) and removed with everything in it when the process ends.
class ProcessFolder {
 public:
  ProcessFolder() {
    std::string pattern = (fs::temp_directory_path() / "gradplot-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
    path_ = pattern;
  }
  ~ProcessFolder() {
    if (::getpid() != owner_) return;  // a forked child leaves it to its parent
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  pid_t owner_ = ::getpid();
  fs::path path_;
};

}  // namespace

fs::path FreshFolder() {
  static ProcessFolder root;
  static std::atomic<int> counter = 0;
  const fs::path folder = root.path() / std::to_string(++counter);
  fs::create_directories(folder);
  return folder;
}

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
    if (!entry.is_regular_file()) continue;
    const fs::path copy = to / entry.path().filename();
    fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
    fs::last_write_time(copy, entry.last_write_time());
  }
}

}  // namespace testfiles
