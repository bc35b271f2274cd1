/*
 * Checks a hand-over at both ends: one function gives the reason a path cannot be sent, the other
 * turns the received code and bytes into a request or nothing.
 */
#include "app/HandOver.h"

#include <array>
#include <cstring>

#include "files/RegularFile.h"
#include "format/InputStream.h"

namespace gradplot {

std::string handOverProblem(std::uint32_t code, const std::string& path) {
  if (path.empty()) return "no file was named";
  if (const platform::Outcome file = platform::regularFile(path); !file) return file.reason();
  fmtio::InputStream file(path);
  if (!file.is_open()) return file.error();
  // A CON file passes once it can be opened; only a file to open must show the mark.
  if (code != kHandOverOpenFile) return {};
  // Projects and graphs begin with their header's mark.
  std::array<char, 4> mark{};
  file.read(mark.data(), mark.size());
  if (file.failed()) return file.error();
  if (file.gcount() == 4 && (std::memcmp(mark.data(), "@G4", 4) == 0 || std::memcmp(mark.data(), "$G4", 4) == 0))
    return {};
  return "it is not a GradPlot project or graph file";
}

std::optional<HandOverRequest> acceptHandOver(std::uint32_t code, std::string_view data,
                                              const std::function<bool(const std::string&)>& isRegularFile) {
  if (code != kHandOverConFile && code != kHandOverOpenFile) return std::nullopt;
  // The bytes "a.con", NUL, "xyz" give "a.con"; without a NUL, find returns npos and the whole
  // text is taken.
  HandOverRequest request{code == kHandOverConFile, std::string(data.substr(0, data.find('\0')))};
  if (request.path.empty() || !isRegularFile(request.path)) return std::nullopt;
  return request;
}

}  // namespace gradplot
