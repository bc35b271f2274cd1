#pragma once
// A locale a test needs (a decimal comma, Turkish case rules) made from the system's locale
// sources into a folder of the test's own, so that the test holds on a machine where that locale
// is not installed and nobody may install it. A process finds it through LOCPATH.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace testfolder {

struct PrivateLocale {
  std::string name;     // "de_DE.UTF-8": the value for LANG, LC_ALL or setlocale
  std::string locPath;  // the value for LOCPATH; empty when the system's own copy is used
  std::string missing;  // why the locale could not be had (the test skips saying so); empty when it could
};

namespace privatelocale {

// Whether this process can take `name` with LOCPATH as it is now; the process's locale is kept.
inline bool takes(const std::string& name) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const bool found = std::setlocale(LC_ALL, name.c_str()) != nullptr;
  std::setlocale(LC_ALL, previous.c_str());
  return found;
}

// Runs localedef with `arguments`, its output in `log`; the exit status, or why it did not run.
inline std::string runLocaledef(std::vector<std::string> arguments, const std::filesystem::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return std::string("localedef cannot be started: ") + std::strerror(started);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status)) return "localedef ended by a signal";
  return "localedef exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace privatelocale

// The locale `name` ("tr_TR.UTF-8": the system's source "tr_TR" in the character set "UTF-8"),
// made in a new folder inside `folder` (a folder of the test's own). When it cannot be made there
// (no locale sources), the system's installed copy serves, if it has one.
inline PrivateLocale makeLocale(const std::string& name, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  PrivateLocale locale{name, {}, {}};
  const auto dot = name.find('.');
  if (dot == std::string::npos) return {name, {}, name + " names no character set"};
  const fs::path locales = folder / "locales";
  std::error_code error;
  fs::create_directories(locales, error);
  if (error) return {name, {}, locales.string() + ": " + error.message()};
  // LOCPATH is a list of folders parted by colons.
  if (locales.string().find(':') != std::string::npos)
    return {name, {}, "the test's folder " + locales.string() + " holds a colon, which LOCPATH cannot name"};
  const fs::path log = folder / "localedef.log";
  const std::string status = privatelocale::runLocaledef(
      {"localedef", "-i", name.substr(0, dot), "-f", name.substr(dot + 1), (locales / name).string()}, log);
  // localedef exits with 1 after mere warnings; the locale counts when its files are there.
  if (fs::exists(locales / name / "LC_CTYPE") && fs::exists(locales / name / "LC_NUMERIC")) {
    locale.locPath = locales.string();
    return locale;
  }
  if (privatelocale::takes(name)) return locale;
  std::ifstream in(log);
  std::ostringstream read;
  read << in.rdbuf();
  std::string said = read.str();
  while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) said.pop_back();
  locale.missing = name + " is not installed and cannot be made from the system's locale sources (" + status +
                   (said.empty() ? "" : ": " + said) + "; Debian's package locales holds the sources)";
  return locale;
}

// Sets LOCPATH (when the locale is a private one), LANG and LC_ALL in this process's environment,
// for the programs it starts and for its own setlocale(LC_ALL, "").
inline void useLocale(const PrivateLocale& locale) {
  if (!locale.locPath.empty()) ::setenv("LOCPATH", locale.locPath.c_str(), 1);
  ::setenv("LANG", locale.name.c_str(), 1);
  ::setenv("LC_ALL", locale.name.c_str(), 1);
}

}  // namespace testfolder
