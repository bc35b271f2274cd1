/*
 * Builds the proposed file names and the log text from plain strings, and takes the contents line
 * from the document.
 */
#include "graph/export/ExportText.h"

#include <string_view>

#include "graph/document/GraphDoc.h"

namespace graph {

std::string DefaultExportName(const std::string& pathName, const std::string& title, const std::string& ext) {
  std::string name = !pathName.empty() ? pathName : !title.empty() ? title : "NewGraph";
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // A dot starts an extension only after the last slash: "/data/v1.2/plot" keeps its folder and
  // becomes "/data/v1.2/plot.ai" for ".ai".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  return name + ext;
}

std::string DefaultExportPath(const std::string& graphPath, const std::string& title, const std::string& projectPath,
                              const std::string& ext) {
  const std::string name = DefaultExportName(graphPath, title, ext);
  const std::size_t slash = projectPath.rfind('/');
  // A graph path already carries its folder, and a project path without a slash has none to give.
  if (!graphPath.empty() || slash == std::string::npos) return name;
  return projectPath.substr(0, slash + 1) + name;
}

std::string ExportContents(const GraphDoc& doc) {
  std::string description;
  // Only the result of GetDescription counts here; the text comes from DescriptionSummary.
  return doc.GetDescription(description) ? doc.DescriptionSummary() : "unknown";
}

std::string ExportLogText(const std::string& formatName, const std::string& title, const std::string& contents,
                          const std::string& path, const std::optional<PixelFacts>& pixels, const std::string& note) {
  std::string text = "Exporting in " + formatName + " a GradPlot graph\r\n  Name: \"" + title + "\"\r\n  Contents: " +
                     contents + "\r\n Into file \"" + path + "\"";
  // The resolution continues the line of the path, so the line break follows it.
  if (pixels)
    text += "  Resolution: " + std::to_string(pixels->dpi) + " DPI    Size: " + std::to_string(pixels->width) +
            " pixels wide * " + std::to_string(pixels->height) + " pixels tall";
  text += "\r\n";
  if (!note.empty()) text += "  " + note + "\r\n";
  return text;
}

}  // namespace graph
