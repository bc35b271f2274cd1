#pragma once
// A fresh folder for one test's files, so that no test depends on another's leftovers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testfolder {

// The folders made by this process, removed with their files when it ends; a child forked by a
// death test leaves them to the process that made them.
class MadeFolders {
 public:
  ~MadeFolders() {
    if (::getpid() != owner_) return;
    std::error_code ignored;
    for (const auto& folder : folders_) std::filesystem::remove_all(folder, ignored);
  }
  void add(const std::filesystem::path& folder) { folders_.push_back(folder); }

 private:
  pid_t owner_ = ::getpid();
  std::vector<std::filesystem::path> folders_;
};

// A folder of the current test's own: named for the test to be found while it runs, made unique
// by mkdtemp so that no other run of it meets its files.
inline std::filesystem::path make() {
  static MadeFolders made;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string pattern = (std::filesystem::path(::testing::TempDir()) /
                         (std::string("gradix_") + info->test_suite_name() + "_" + info->name() + "_XXXXXX"))
                            .string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
  made.add(pattern);
  return pattern;
}

// The current test's folder: made on the test's first call, the same folder on its later ones.
inline std::filesystem::path own() {
  static std::string test;
  static std::filesystem::path folder;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  if (name != test) {
    test = name;
    folder = make();
  }
  return folder;
}

// A new numbered folder inside the test's folder on every call, so one test's runs share no files.
inline std::filesystem::path fresh() {
  static std::filesystem::path base;
  static int runs = 0;
  if (own() != base) {
    base = own();
    runs = 0;
  }
  const auto dir = base / std::to_string(++runs);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The link `link` made to lead to `to`, as another user of a shared folder may do at any moment.
inline void repoint(const std::filesystem::path& link, const std::filesystem::path& to) {
  std::filesystem::remove(link);
  std::filesystem::create_symlink(to, link);
}

}  // namespace testfolder
