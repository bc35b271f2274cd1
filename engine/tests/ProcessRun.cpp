#include "tests/ProcessRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>


namespace testprocess {
namespace {

// The child's standard input, and what the parent still has to write to it.
struct Input {
  int childEnd = -1;     // becomes the child's standard input
  bool terminal = false; // a pseudo-terminal's slave, made the child's controlling terminal
  int feed = -1;         // where the parent writes `pending`, or -1
  std::string pending;
};

// The bytes a pipe holds now.
std::size_t held(int fd) {
  int count = 0;
  return ::ioctl(fd, FIONREAD, &count) == 0 && count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Takes `count` bytes that the stream holds into its pending text.
void take(int fd, std::size_t count, std::string& pending) {
  char buffer[4096];
  while (count > 0) {
    const ssize_t n = ::read(fd, buffer, std::min(count, sizeof buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    pending.append(buffer, static_cast<std::size_t>(n));
    count -= static_cast<std::size_t>(n);
  }
}

// Whole lines of the pending text go on to `text` (and `also`), so that a line the other stream
// writes meanwhile never lands inside one of this stream's; at the stream's end, all of it.
void passLines(std::string& pending, bool ended, std::string& text, std::string* also) {
  const std::size_t whole = ended ? pending.size() : pending.rfind('\n') + 1;  // npos + 1 is 0
  text.append(pending, 0, whole);
  if (also) also->append(pending, 0, whole);
  pending.erase(0, whole);
}

// Our environment with each assignment in place of the variable it names.
std::vector<std::string> withAssignments(const std::vector<std::string>& assignments) {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    const std::string variable = *v;
    const std::string name = variable.substr(0, variable.find('=') + 1);
    if (std::none_of(assignments.begin(), assignments.end(), [&](const std::string& a) { return a.starts_with(name); }))
      variables.push_back(variable);
  }
  variables.insert(variables.end(), assignments.begin(), assignments.end());
  return variables;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

Outcome runWith(const std::string& program, const std::vector<std::string>& arguments, Input input,
                const std::string& folder, const std::vector<std::string>& environment) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argumentTexts{program};
  argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = withAssignments(environment);
  const std::vector<char*> argv = pointers(argumentTexts);
  const std::vector<char*> envp = pointers(variables);
  const int childCloses[] = {out[0], out[1], err[0], err[1], input.childEnd, input.feed};
  // The child borrows this process's memory until it starts the program, so it only makes
  // system calls with what is made above. A fork would copy the page tables of the whole test
  // program and leave it a copy-on-write fault on each page it then writes: that was a third of
  // the time of the tests that run programs by the thousand.
  const pid_t pid = ::vfork();
  if (pid == 0) {
    if (input.terminal && (::setsid() < 0 || ::ioctl(input.childEnd, TIOCSCTTY, 0) != 0)) _exit(127);
    ::dup2(input.childEnd, 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (const int fd : childCloses)
      if (fd > 2) ::close(fd);
    if (::chdir(folder.c_str()) != 0) _exit(127);
    ::execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  ::close(input.childEnd);
  Outcome outcome;
  // Both outputs are read as they come. Two pipes keep no order between them: when both hold
  // text, the program may have written it in any order. What standard error holds is counted
  // first, and then all that standard output holds by then goes before it: a line on standard
  // error thus follows whatever the program wrote on standard output before it (as a program
  // that flushes its output before it writes an error shows them at a terminal), however late
  // this process is woken. The input is written as the program takes it.
  bool open[2] = {true, true};
  const int fd[2] = {out[0], err[0]};
  std::string pending[2];
  while (open[0] || open[1]) {
    pollfd fds[3] = {{open[0] ? fd[0] : -1, POLLIN, 0}, {open[1] ? fd[1] : -1, POLLIN, 0},
                     {input.pending.empty() ? -1 : input.feed, POLLOUT, 0}};
    if (::poll(fds, 3, -1) < 0) continue;
    if (fds[2].revents & POLLOUT) {
      const ssize_t n = ::write(input.feed, input.pending.data(), input.pending.size());
      if (n > 0) input.pending.erase(0, static_cast<std::size_t>(n));
    }
    if (fds[2].revents & (POLLERR | POLLHUP)) input.pending.clear();
    std::size_t count[2] = {0, 0};
    for (const int k : {1, 0})
      if (open[k]) count[k] = held(fd[k]);
    for (const int k : {0, 1}) {
      if (!open[k]) continue;
      take(fd[k], count[k], pending[k]);
      // A pipe whose writers are gone and that holds nothing more has ended.
      const bool ended = count[k] == 0 && (fds[k].revents & (POLLHUP | POLLERR));
      passLines(pending[k], ended, outcome.output, k == 1 ? &outcome.errors : nullptr);
      if (ended) open[k] = false;
    }
  }
  ::close(out[0]);
  ::close(err[0]);
  if (input.feed >= 0) ::close(input.feed);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  return outcome;
}

}  // namespace

Outcome run(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
            const std::string& folder, const std::vector<std::string>& environment) {
  // Typed answers go through a file in memory, so that a program that stops early never blocks us,
  // and a run as a user who may write no folder of the tests still gets its answers.
  const int inputFd = ::memfd_create("gradix_input", 0);
  if (inputFd < 0 || ::write(inputFd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    throw std::runtime_error("cannot write the input file");
  ::lseek(inputFd, 0, SEEK_SET);
  return runWith(program, arguments, Input{inputFd, false, -1, {}}, folder, environment);
}

Outcome runAtTerminal(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                      const std::string& folder, const std::vector<std::string>& environment, bool* available) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  const char* slaveName = master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
  const int slave = slaveName ? ::open(slaveName, O_RDWR | O_NOCTTY) : -1;
  if (available) *available = slave >= 0;
  if (slave < 0) {
    if (master >= 0) ::close(master);
    return Outcome{};
  }
  // Lines as typed, without their echo, which nobody reads; Ctrl-D at a line's start ends the input.
  termios mode{};
  ::tcgetattr(slave, &mode);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
  ::tcsetattr(slave, TCSANOW, &mode);
  ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
  return runWith(program, arguments, Input{slave, true, master, input + std::string(1, static_cast<char>(mode.c_cc[VEOF]))},
                 folder, environment);
}

}  // namespace testprocess
