#include "graph/services/ShellServices.h"

#include "graph/document/GraphDoc.h"
#include "project/document/ProjectDoc.h"

namespace graph {

namespace {
}  // namespace

void ClassFillOf(const CGlobalSettings& settings, int level, bool secondTable, CColor& colour, int& fillType) {
  const CDiagrAttributes& table = settings.diagrAttributes;
  const CAttributes& entry = (secondTable ? table.sampleWedges : table.speciesWedges)[static_cast<std::size_t>(level % CClassFills::kLevels)];
  colour = entry.fillColor;
  fillType = entry.fillType;
}

std::string CStubShell::PathOf(const void* document) {
  return static_cast<const grapher::CProjectDoc*>(document)->GetPathName();
}

grapher::CProjectDoc* CStubShell::FindOpenProject(const std::string& path) {
  for (const auto& [known, project] : projects)
    if (known == path) return project;
  return nullptr;
}

CStubShell& StubShell() {
  static CStubShell stub;
  return stub;
}

StubShellLog::StubShellLog() : previous_(grapher::SetProjectLogSink(&StubShell())) { StubShell().log.clear(); }
StubShellLog::~StubShellLog() { grapher::SetProjectLogSink(previous_); }

}  // namespace graph
