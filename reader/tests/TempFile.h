#pragma once
// Writes test input to a file of its own in the test's temporary folder, removed when the
// test program ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace testfiles {

// The files written by this process; a child forked by a death test leaves them alone.
class WrittenFiles {
 public:
  ~WrittenFiles() {
    if (::getpid() != owner_) return;
    for (const std::string& path : paths_) std::remove(path.c_str());
  }
  void add(const std::string& path) { paths_.insert(path); }

 private:
  pid_t owner_ = ::getpid();
  std::set<std::string> paths_;
};

inline std::string write(const std::string& name, const std::string& text) {
  static WrittenFiles written;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string path = ::testing::TempDir() + info->test_suite_name() + "_" + info->name() + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  written.add(path);
  return path;
}

// The same text with CR LF line ends.
inline std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace testfiles
