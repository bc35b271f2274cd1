#pragma once
// Diagram-settings files (.gpo): a 64-byte header, the 32 characters of kGpoHeader and 32 zero
// bytes, then the settings' diagram part. Model options and the dialog flags are not in them.

#include <string>

#include "graph/settings/GlobalSettings.h"
#include "project/UserMessages.h"

namespace graph {

inline constexpr char kGpoHeader[] = "4.00\tGradPlot Diagram Settings\r\n";
inline constexpr std::size_t kGpoHeaderSize = 64;

// Writes the file beside its target and renames it over it, so a failed save keeps the old
// file; messages 513 (cannot create) and 512 (cannot write). The modified flag stays.
bool SaveDiagramSettings(const std::string& path, DiagramSettings& settings, grapher::UserMessages& messages);
// Replaces the diagram part of the settings from a file: another version or kind (509), an
// unreadable body (510) or an unopenable file (511) change nothing. Values are limited to the
// settings pages' ranges.
bool LoadDiagramSettings(const std::string& path, DiagramSettings& settings, grapher::UserMessages& messages);

}  // namespace graph
