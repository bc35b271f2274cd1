/*
 * Inline helpers shared by the tests: tables built in memory, a species filter that keeps
 * everything, and files written and read back. Both file helpers use binary mode, so line ends
 * pass through unchanged.
 */
#pragma once
// Small tables and files for the distance tool's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "distord/core/Tables.h"
#include "testing/TempFolder.h"

namespace distordtest {

// The values go sample by sample and must number samples x species; the count is not checked here.
inline distord::SampleTable table(int samples, int species, std::vector<double> values) {
  distord::SampleTable t;
  t.samples = samples;
  t.species = species;
  for (int i = 1; i <= samples; ++i) t.names.push_back("S" + std::to_string(i));
  t.values = std::move(values);
  return t;
}

inline std::vector<char> allKept(int species) { return std::vector<char>(static_cast<std::size_t>(species), 1); }

// A file of this test's own in the temporary folder.
inline std::string testFile(const std::string& name, const std::string& text) {
  const std::filesystem::path path = testfolder::own() / name;
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the path is returned. An existing file of that name is overwritten.
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string example(const char* name) { return std::string(GRADIX_EXAMPLES_DIR) + "/" + name; }

}  // namespace distordtest
