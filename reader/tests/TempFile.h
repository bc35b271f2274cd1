#pragma once
// Writes test input to a file of its own in the test's temporary folder (testfolder::own),
// removed when the test program ends.
#include <filesystem>
#include <string>

#include "testing/TempFolder.h"

namespace testfiles {

inline std::string write(const std::string& name, const std::string& text) {
  const std::filesystem::path path = testfolder::own() / name;
  testfolder::write(path, text);
  return path.string();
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
