/*
 * Looks up wedge fills and open projects for the stub host, whose single shared instance keeps its
 * records between callers.
 */
#include "graph/services/ShellServices.h"

#include "project/document/ProjectDoc.h"

namespace graph {

void ClassFillOf(const DiagramSettings& settings, int level, bool secondTable, Color& colour, int& fillType) {
  const CDiagrAttributes& table = settings.diagrAttributes;
  // Levels beyond the table wrap round to its start; level must not be negative.
  const ObjectAttributes& entry = (secondTable ? table.sampleWedges : table.speciesWedges)[static_cast<std::size_t>(level % ClassFillSource::kLevels)];
  colour = entry.fillColor;
  fillType = entry.fillType;
}

std::string StubShellServices::PathOf(const void* document) {
  // The cast matches OpenDocument, which hands out a ProjectDoc pointer as void.
  return static_cast<const grapher::ProjectDoc*>(document)->GetPathName();
}

grapher::ProjectDoc* StubShellServices::FindOpenProject(const std::string& path) {
  for (const auto& [known, project] : projects)
    if (known == path) return project;
  return nullptr;
}

StubShellServices& StubShell() {
  static StubShellServices stub;
  return stub;
}

}  // namespace graph
