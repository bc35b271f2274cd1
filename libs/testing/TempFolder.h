#pragma once
// A fresh folder for one test's files, so that no test depends on another's leftovers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace testfolder {

// The folders made by this process, removed with their files when it ends; a child forked by a
// death test leaves them to the process that made them.
class MadeFolders {
 public:
  ~MadeFolders() {
    if (::getpid() != owner_) return;
    std::error_code ignored;
    for (const auto& folder : folders_) {
      openForRemoval(folder);
      std::filesystem::remove_all(folder, ignored);
    }
  }
  void add(const std::filesystem::path& folder) { folders_.push_back(folder); }

 private:
  // A test that closed a folder of its own and failed before it opened it again leaves it closed:
  // its owner opens it, and every folder in it, before removing them.
  static void openForRemoval(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) openForRemoval(entry.path());
  }

  pid_t owner_ = ::getpid();
  std::vector<std::filesystem::path> folders_;
};

// Where the folders go: the build's own folder for test files, which ctest names in TEST_TMPDIR,
// else the system's temporary folder (which must exist: it is never made here).
inline std::filesystem::path parent() {
  const char* base = std::getenv("TEST_TMPDIR");
  if (base && *base) return base;
  std::error_code error;
  const std::filesystem::path system = std::filesystem::temp_directory_path(error);
  if (error) throw std::runtime_error("no folder for the tests' files: TMPDIR names no folder, and TEST_TMPDIR is not set");
  return system;
}

// A new folder named for what it is for, made unique by mkdtemp so that no other run meets its
// files, and removed with them when this process ends. Programs other than tests use it too.
inline std::filesystem::path madeFor(const std::string& label) {
  static MadeFolders made;
  // Short, so that the path of a socket in the folder stays within the system's 107 bytes.
  std::string name = "gradix_" + label.substr(0, 24) + "_XXXXXX";
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are named "Cases/0"
  std::string pattern = (parent() / name).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
  made.add(pattern);
  return pattern;
}

// A test program, and every program it starts, keep what they would keep in the user's folders in
// folders of the program's own, removed when it ends: the home folder and the settings, data,
// cache and state folders (the toolkit keeps its file dialogs' history there), and the temporary
// folder, which a user's TMPDIR may name without its being there. The runtime folder is taken only
// where the user has none (Qt would make one in the temporary folder and leave it there): a socket's
// path in it must stay within the system's 107 bytes.
inline void provideOwnFolders() {
  const std::filesystem::path home = madeFor("home");
  ::setenv("HOME", home.c_str(), 1);
  for (const auto& [variable, folder] : {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_DATA_HOME", ".local/share"},
                                         std::pair{"XDG_CACHE_HOME", ".cache"}, std::pair{"XDG_STATE_HOME", ".local/state"}}) {
    std::filesystem::create_directories(home / folder);
    ::setenv(variable, (home / folder).c_str(), 1);
  }
  ::setenv("TMPDIR", madeFor("tmp").c_str(), 1);
  if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return;
  ::setenv("XDG_RUNTIME_DIR", madeFor("runtime").c_str(), 1);
}

// A folder of the current test's own, named for the test to be found while it runs (for its
// suite while the suite is set up, for the program outside the tests).
inline std::filesystem::path make() {
  const auto& tests = *::testing::UnitTest::GetInstance();
  if (const auto* info = tests.current_test_info())
    return madeFor(std::string(info->test_suite_name()) + "_" + info->name());
  if (const auto* suite = tests.current_test_suite()) return madeFor(suite->name());
  return madeFor("program");
}

// The current test's folder: made on the test's first call, the same folder on its later ones.
inline std::filesystem::path own() {
  static std::string test;
  static std::filesystem::path folder;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "";
  if (folder.empty() || name != test) {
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

#ifdef QT_CORE_LIB
// The same fresh folder of the test's own as Qt code takes a folder, for tests of Qt code.
#include <QDir>
#include <QString>

namespace testfolder {

inline QDir makeQDir() { return QDir(QString::fromStdString(make().string())); }

}  // namespace testfolder
#endif
