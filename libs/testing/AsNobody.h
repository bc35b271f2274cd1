#pragma once
// Runs a test's checks as an unprivileged user. Root reads and writes any file whatever its
// permissions, so when the tests run as root, the checks of a file or folder that may not be read
// or written run in a forked child that has become the user nobody; as any other user they run
// directly.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace asnobody {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// In the child: gives up root for good, makes sure the folder can be reached and runs the checks;
// the exit status tells the parent whether they ran and held (their failures are printed here).
[[noreturn]] inline void runInChild(const std::filesystem::path& folder, const std::function<void()>& checks) {
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
    std::printf("cannot become the user nobody: %s\n", std::strerror(errno));
    std::fflush(stdout);
    ::_exit(2);
  }
  if (::access(folder.c_str(), X_OK) != 0) {
    std::printf("the user nobody cannot reach %s: %s (run the tests from a folder every user may search)\n",
                folder.c_str(), std::strerror(errno));
    std::fflush(stdout);
    ::_exit(2);
  }
  // An exception must not leave the child to run the rest of the tests as nobody.
  try {
    checks();
  } catch (const std::exception& e) {
    std::printf("the checks threw: %s\n", e.what());
    std::fflush(stdout);
    ::_exit(1);
  }
  std::fflush(stdout);
  ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

// Runs `checks`, the test's assertions on what an unprivileged user meets: as nobody in a forked
// child when this process is root, directly otherwise; a failure in the child fails the test.
// `folder`, where they look (the test's own folder), is opened for every user to read and search,
// as a user's own folder is for that user.
inline void run(const std::filesystem::path& folder, const std::function<void()>& checks) {
  if (::geteuid() != 0) {
    checks();
    return;
  }
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  std::fflush(stdout);  // so that the child does not print again what is still buffered
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
    return;
  }
  if (child == 0) runInChild(folder, checks);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 1) ADD_FAILURE() << "the checks failed as the user nobody (above)";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "the checks did not run as the user nobody (status " << status << ")";
}

}  // namespace asnobody
