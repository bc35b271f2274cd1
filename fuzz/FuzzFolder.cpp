/*
 * Keeps one temporary folder as the current folder, so relative names given to writeFile after
 * freshFolder land in it.
 */
#include "FuzzFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {

namespace fs = std::filesystem;

void freshFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "gradix_fuzz_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  fs::current_path(folder);
}

void writeFile(const std::string& name, std::string_view text) {
  std::ofstream(name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<std::string_view> parts(std::string_view input) {
  constexpr std::string_view kCut = "\n@@@@\n";
  std::vector<std::string_view> out;
  // Each pass drops a part with its cut: "a\n@@@@\nb" yields "a" and leaves "b".
  for (std::size_t at; (at = input.find(kCut)) != std::string_view::npos; input.remove_prefix(at + kCut.size()))
    out.push_back(input.substr(0, at));
  // The remainder is added even when empty, so callers can rely on a first part.
  out.push_back(input);
  return out;
}

}  // namespace fuzzing
