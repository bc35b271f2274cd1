#pragma once
// Two diagrams built from the graph objects as the plotting code lays them out: a biplot of
// sample symbols and species arrows with their labels, and a contour plot of closed and open
// isolines with level labels. The exports of both are compared with stored files.

#include <cmath>
#include <memory>
#include <string>

#include "graph/objects/GrLine.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/tests/GraphFixtures.h"

namespace graph::testing {

// The seconds within which a shape far beyond its page must export: a tenth of a second in a
// plain build, seconds under the sanitizers on a busy machine, while drawing the shape's pattern
// all over it would take hours.
constexpr double kFarShapeExportSeconds = 60;

inline ObjectAttributes ColouredAttributes(draw::ColorRef rgb) {
  ObjectAttributes attr;
  attr.mask = kAllAttributes & ~kAttrSize;
  attr.drawColor.SetRGB(rgb);
  attr.fillColor.SetRGB(rgb);
  return attr;
}

inline std::unique_ptr<CDiagram> EmptyDiagram(GraphDoc& doc, const std::string& title) {
  auto diagram = HandBuiltDiagram(doc, title);
  diagram->SetRoot(std::make_unique<CDiagrComposite>("GradPlot Diagram", 0));
  return diagram;
}

inline std::unique_ptr<CDiagram> BiplotDiagram(GraphDoc& doc) {
  auto diagram = EmptyDiagram(doc, "Axis");
  CDiagrComposite& root = *diagram->Root();
  auto samples = std::make_unique<CDiagrComposite>("Samples", 0);
  ObjectAttributes sample = ColouredAttributes(0x0000C0);
  sample.symbolType = 3;
  for (int i = 0; i < 6; ++i) {
    const Position at(0.2f + 0.11f * i, 0.25f + 0.09f * static_cast<float>((i * 5) % 6));
    auto symbol = std::make_unique<CGrSymbol>(diagram.get(), at, sample);
    const int id = symbol->GetId();
    samples->Add(std::move(symbol));
    samples->Add(std::make_unique<CGrLabel>(diagram.get(), Position(at.x + 0.015f, at.y), "S" + std::to_string(i + 1),
                                            id, sample, 0, 24, false));
  }
  root.Add(std::move(samples));
  auto species = std::make_unique<CDiagrComposite>("Species", 0);
  const ObjectAttributes arrow = ColouredAttributes(0xC00000);
  const char* names[] = {"Achimill", "Festrubr", "Poa prat"};
  const Position tips[] = {{0.8f, 0.7f}, {0.25f, 0.85f}, {0.7f, 0.2f}};
  for (int i = 0; i < 3; ++i) {
    auto line = std::make_unique<CGrArrow>(diagram.get(), Position(0.5f, 0.5f), tips[i], arrow);
    const int id = line->GetId();
    species->Add(std::move(line));
    species->Add(std::make_unique<CGrLabel>(diagram.get(), tips[i], names[i], id, arrow, 0, 24, false));
  }
  root.Add(std::move(species));
  return diagram;
}

inline std::unique_ptr<CDiagram> ContourDiagram(GraphDoc& doc) {
  auto diagram = EmptyDiagram(doc, "Axis");
  CDiagrComposite& root = *diagram->Root();
  auto isolines = std::make_unique<CDiagrComposite>("Contours", 0);
  const ObjectAttributes line = ColouredAttributes(0x008000);
  for (int level = 1; level <= 3; ++level) {
    std::vector<Position> ring;
    const float r = 0.08f * static_cast<float>(level);
    for (int k = 0; k <= 24; ++k) {
      const double a = 2 * 3.14159265358979 * k / 24;
      ring.emplace_back(0.5f + r * static_cast<float>(std::cos(a)), 0.5f + 0.8f * r * static_cast<float>(std::sin(a)));
    }
    auto polyline = std::make_unique<CGrPolyLine>(diagram.get(), ring, line);
    const int id = polyline->GetId();
    isolines->Add(std::move(polyline));
    isolines->Add(std::make_unique<CGrLabel>(diagram.get(), Position(0.5f + r, 0.5f), std::to_string(level * 10), id,
                                             line, 0, 24, false));
  }
  // An isoline cut by the plot's edge stays open.
  isolines->Add(std::make_unique<CGrPolyLine>(
      diagram.get(), std::vector<Position>{{0.05f, 0.8f}, {0.2f, 0.85f}, {0.35f, 0.92f}, {0.45f, 0.97f}}, line));
  root.Add(std::move(isolines));
  return diagram;
}

}  // namespace graph::testing
