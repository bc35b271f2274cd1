#pragma once
// The preview line of the open dialogs for graph and project files: the description in a
// file's 512-byte header, or why the file cannot be opened. Only the first 64 KiB are read.
#include <cstddef>
#include <string>
#include <vector>

namespace gradplot {

enum class PreviewKind { Graph, Project };

inline constexpr std::size_t kPreviewReadLimit = 64 * 1024;

// The description (bytes) or the reason, for one path.
std::string describeFile(const std::string& path, PreviewKind kind);

// The preview of the dialog's selection: none, one file described by `describe`, or several.
std::string describeSelection(const std::vector<std::string>& selected, PreviewKind kind);

}  // namespace gradplot
