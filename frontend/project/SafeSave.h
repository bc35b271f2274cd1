#pragma once
// Saving a file without risking the last good copy: the text goes to a temporary file
// beside it, which replaces the old file only when every byte was written and closed.
#include <filesystem>
#include <string_view>

namespace gradwin {

bool saveReplacing(const std::filesystem::path& path, std::string_view text);

}  // namespace gradwin
