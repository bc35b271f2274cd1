#pragma once
// The log's lines as its edit window counts them: a text of k line feeds has k + 1 lines, so
// an empty log has one empty line.
#include <string_view>
#include <vector>

namespace gradwin {

// Each line without its line end.
std::vector<std::string_view> logLines(std::string_view text);

}  // namespace gradwin
