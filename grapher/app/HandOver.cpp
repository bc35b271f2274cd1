#include "app/HandOver.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace gradplot {

std::string handOverProblem(std::uint32_t code, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (path.empty()) return "no file was named";
  if (!fs::exists(status)) return "there is no such file";
  if (fs::is_directory(status)) return "it is a folder, not a file";
  if (!fs::is_regular_file(status)) return "it is not a regular file";
  std::ifstream file(path, std::ios::binary);
  if (!file) return "the file cannot be read";
  if (code != kHandOverOpenFile) return {};
  // Projects and graphs begin with their header's mark.
  std::array<char, 4> mark{};
  file.read(mark.data(), mark.size());
  if (file.gcount() == 4 && (std::memcmp(mark.data(), "@G4", 4) == 0 || std::memcmp(mark.data(), "$G4", 4) == 0))
    return {};
  return "it is not a GradPlot project or graph file";
}

std::optional<HandOverRequest> acceptHandOver(std::uint32_t code, std::string_view data,
                                              const std::function<bool(const std::string&)>& isRegularFile) {
  if (code != kHandOverConFile && code != kHandOverOpenFile) return std::nullopt;
  HandOverRequest request{code == kHandOverConFile, std::string(data.substr(0, data.find('\0')))};
  if (request.path.empty() || !isRegularFile(request.path)) return std::nullopt;
  return request;
}

}  // namespace gradplot
