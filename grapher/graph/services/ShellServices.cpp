#include "ShellServices.h"

#include "document/ProjectDoc.h"
#include "plot/PlotRequest.h"

namespace graph {

namespace {
CShellServices* installed = nullptr;
}  // namespace

CStubShell::CStubShell() : request_(std::make_shared<CPlotRequest>()) {
  // Twelve distinct colours, solid, repeated over the 64 levels of each table.
  static const draw::ColorRef kColours[] = {
      draw::Rgb(0, 0, 0),     draw::Rgb(255, 0, 0),   draw::Rgb(0, 0, 255),   draw::Rgb(0, 160, 0),
      draw::Rgb(255, 160, 0), draw::Rgb(160, 0, 160), draw::Rgb(0, 160, 160), draw::Rgb(128, 64, 0),
      draw::Rgb(255, 0, 255), draw::Rgb(128, 128, 0), draw::Rgb(0, 64, 128),  draw::Rgb(128, 128, 128)};
  for (auto& table : classTables) {
    table.resize(kLevels);
    for (int k = 0; k < kLevels; ++k) {
      table[k].fillColor.SetRGB(kColours[k % 12]);
      table[k].fillType = 1;
    }
  }
}

bool CStubShell::AddToProjectLog(const std::string& text, int type, bool) {
  if (type < 1 || type > 4) return false;
  log.push_back({text, type});
  return true;
}

CAttributes CStubShell::LegendFrameAttributes() const {
  CAttributes a;
  a.mask = 0x87;
  a.fillType = 1;
  a.fillColor.SetRGB(draw::Rgb(255, 255, 255));
  return a;
}

void CStubShell::GetClassFill(int level, bool secondTable, CColor& colour, int& fillType) const {
  const CAttributes& entry = classTables[secondTable ? 1 : 0][static_cast<std::size_t>(level % kLevels)];
  colour = entry.fillColor;
  fillType = entry.fillType;
}

CPlotRequest& CStubShell::CurrentPlotRequest() { return *request_; }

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

CShellServices& Shell() { return installed ? *installed : StubShell(); }
void SetShell(CShellServices* shell) { installed = shell; }

}  // namespace graph
