#pragma once
// Writes test input to a file of its own in the test's temporary folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace testfiles {

inline std::string write(const std::string& name, const std::string& text) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string path = ::testing::TempDir() + info->test_suite_name() + "_" + info->name() + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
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
