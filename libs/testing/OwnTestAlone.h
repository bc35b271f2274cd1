#pragma once
// Runs one test of the current test program as a program of its own, under an environment the
// test gives: for what only a fresh process shows (its start under a locale, what it leaves in
// the user's folders, the leak checker's verdict at its end).
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testfolder {

// This process's environment without the variables named (as "HOME"), with `added` ("HOME=/p").
inline std::vector<std::string> environmentWith(std::initializer_list<std::string_view> removed,
                                                const std::vector<std::string>& added) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable(*entry);
    bool named = false;
    for (std::string_view name : removed)
      named = named || (variable.starts_with(name) && variable.size() > name.size() && variable[name.size()] == '=');
    if (!named) environment.emplace_back(variable);
  }
  environment.insert(environment.end(), added.begin(), added.end());
  return environment;
}

// The exit status of this program running `test` (its full name, a disabled one included) alone;
// -1 when it could not start or did not exit.
inline int runOwnTestAlone(const std::string& test, std::vector<std::string> environment) {
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string(), filter = "--gtest_filter=" + test,
              disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testfolder
