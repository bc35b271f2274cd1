#pragma once
// A locale for tests that run under one the machine may not have installed (a Turkish one, whose
// "i" and "I" are no case pair): made by localedef from the system's locale sources into a folder
// of the test program's own, which glibc searches when LOCPATH names it. Making it needs no root
// and leaves nothing behind; a machine without localedef or the sources cannot make it, and the
// test says so when it skips.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "testing/TempFolder.h"

extern char** environ;

namespace testfolder {

struct MadeLocale {
  std::string name;                   // "tr_TR.UTF-8"
  std::filesystem::path folder;       // the value for LOCPATH
  std::optional<std::string> missing;  // why this machine cannot make it
};

namespace detail {

inline std::optional<std::filesystem::path> onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path && *path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// Runs localedef with its output in `log`; its exit status (127 when it could not start).
inline int runLocaledef(const std::filesystem::path& localedef, const std::string& language, const std::string& charmap,
                        const std::filesystem::path& into, const std::filesystem::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string program = localedef.string(), inputOption = "-i", input = language, charmapOption = "-f",
              charmapName = charmap, output = into.string();
  char* argv[] = {program.data(), inputOption.data(), input.data(), charmapOption.data(), charmapName.data(),
                  output.data(), nullptr};
  pid_t child = 0;
  const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return 127;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace detail

// The locale `language` (as "tr_TR") in UTF-8, made once for the test program. A machine that
// has localedef and the sources but fails to make it fails the test that asked.
inline const MadeLocale& madeLocale(const std::string& language) {
  static std::map<std::string, MadeLocale> made;
  if (const auto found = made.find(language); found != made.end()) return found->second;
  MadeLocale& locale = made[language];
  locale.name = language + ".UTF-8";
  const std::filesystem::path sources = "/usr/share/i18n";
  const auto localedef = detail::onPath("localedef");
  if (!localedef) {
    locale.missing = "localedef is not installed (Debian's libc-bin has it)";
    return locale;
  }
  const auto charmap = sources / "charmaps" / "UTF-8";
  for (const auto& [source, found] : {std::pair{sources / "locales" / language, std::filesystem::exists(sources / "locales" / language)},
                                      std::pair{charmap, std::filesystem::exists(charmap) || std::filesystem::exists(charmap.string() + ".gz")}})
    if (!found) {
      locale.missing = source.string() + " is missing (Debian's locales package has it)";
      return locale;
    }
  locale.folder = madeFor("locale_" + language);
  const auto log = locale.folder / "localedef.log";
  const int status = detail::runLocaledef(*localedef, language, "UTF-8", locale.folder / locale.name, log);
  // localedef warns of what the sources leave undefined (exit 1) and still writes the locale.
  const bool written = std::filesystem::exists(locale.folder / locale.name / "LC_CTYPE");
  EXPECT_TRUE(written && status <= 1) << "localedef " << language << " exited " << status << ": " << read(log);
  return locale;
}

// While the object lives the process runs under `locale` (every category), found in its folder,
// and so do the programs it starts (LOCPATH and LC_ALL name it); afterwards all is as before.
class UnderLocale {
 public:
  explicit UnderLocale(const MadeLocale& locale) : earlier_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"LOCPATH", "LC_ALL"})
      if (const char* value = std::getenv(name)) earlierEnvironment_[name] = value;
    setenv("LOCPATH", locale.folder.c_str(), 1);
    setenv("LC_ALL", locale.name.c_str(), 1);
    taken_ = std::setlocale(LC_ALL, locale.name.c_str()) != nullptr;
  }
  ~UnderLocale() {
    // The earlier locale may come from the system's archive, which glibc leaves aside while
    // LOCPATH is set.
    for (const char* name : {"LOCPATH", "LC_ALL"})
      if (const auto found = earlierEnvironment_.find(name); found != earlierEnvironment_.end())
        setenv(name, found->second.c_str(), 1);
      else
        unsetenv(name);
    std::setlocale(LC_ALL, earlier_.c_str());
  }
  UnderLocale(const UnderLocale&) = delete;
  UnderLocale& operator=(const UnderLocale&) = delete;

  bool taken() const { return taken_; }

 private:
  std::string earlier_;
  std::map<std::string, std::string> earlierEnvironment_;
  bool taken_ = false;
};

}  // namespace testfolder
