#pragma once
// The two requests another gradplot start hands to the running one: import a CON file as a new
// project, or open a project or graph file. The running instance checks the data before use.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gradplot {

inline constexpr std::uint32_t kHandOverConFile = 0x7CC7;
inline constexpr std::uint32_t kHandOverOpenFile = 0x7DD7;

struct HandOverRequest {
  bool importConFile = false;  // else open the file
  std::string path;
};

// Why a start cannot hand `path` over with `code`; empty when it can. The path must name an
// existing regular file, and a file to open must be a GradPlot project or graph file.
std::string handOverProblem(std::uint32_t code, const std::string& path);

// The request in a hand-over: the path ends at its first NUL and must name an existing regular
// file; other codes and other paths give nothing.
std::optional<HandOverRequest> acceptHandOver(std::uint32_t code, std::string_view data,
                                              const std::function<bool(const std::string&)>& isRegularFile);

}  // namespace gradplot
