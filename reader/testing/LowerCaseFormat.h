#pragma once
// The example environmental data with its format line written in lower case, "(i5,7f6.2)", as
// the format notation allows: every program that reads data files reads it as the example
// itself, under any locale (a Turkish one gives "i" no capital "I" in the C library).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace readertest {

constexpr const char* kLowerCaseFormatFile = "valley_env_lower.dta";

// The file written into `folder`; its path.
inline std::filesystem::path lowerCaseFormatFile(const std::filesystem::path& folder) {
  std::ifstream in(std::filesystem::path(GRADIX_EXAMPLES_DIR) / "valley_env.dta", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string file = text.str();
  const std::string upper = "\n(I5,7F6.2)\n";
  const std::size_t at = file.find(upper);
  if (at == std::string::npos) throw std::runtime_error("the example's format line is no longer " + upper);
  file.replace(at, upper.size(), "\n(i5,7f6.2)\n");
  const std::filesystem::path path = folder / kLowerCaseFormatFile;
  std::ofstream(path, std::ios::binary) << file;
  return path;
}

}  // namespace readertest
