#include "HandOver.h"

namespace gradplot {

std::optional<HandOverRequest> acceptHandOver(std::uint32_t code, std::string_view data,
                                              const std::function<bool(const std::string&)>& isRegularFile) {
  if (code != kHandOverConFile && code != kHandOverOpenFile) return std::nullopt;
  HandOverRequest request{code == kHandOverConFile, std::string(data.substr(0, data.find('\0')))};
  if (request.path.empty() || !isRegularFile(request.path)) return std::nullopt;
  return request;
}

}  // namespace gradplot
