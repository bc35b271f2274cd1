#pragma once
// The texts every export shares: the proposed file name and the project-log entry written once
// the file is complete.

#include <optional>
#include <string>

namespace graph {

class GraphDoc;

// The document's path, else its title, else "NewGraph", with its extension replaced by ext
// (".ai", ".png", ...); the folder stays.
std::string DefaultExportName(const std::string& pathName, const std::string& title, const std::string& ext);
// The name an export dialog proposes: the default name, placed in the graph's folder (that of
// its project while the graph has no file of its own) so that the dialog opens there.
std::string DefaultExportPath(const std::string& graphPath, const std::string& title, const std::string& projectPath,
                              const std::string& ext);

// The first two lines of the graph's description joined by "; ", or "unknown" without one.
std::string ExportContents(const GraphDoc& doc);

// The log entry of an export; the resolution part only for pixel images.
struct PixelFacts {
  int dpi = 0;
  int width = 0;
  int height = 0;
};
// A note of what the file could not hold ends the entry.
std::string ExportLogText(const std::string& formatName, const std::string& title, const std::string& contents,
                          const std::string& path, const std::optional<PixelFacts>& pixels = std::nullopt,
                          const std::string& note = {});

}  // namespace graph
