/*
 * Builds a document with one diagram and three known objects, and the editor under test on top of
 * it, without a window. The host answers the editor's questions from a queue and keeps what the
 * editor tells it, so a test can script a prompt first and look at the effects afterwards. Drawing
 * and mouse input share the host's mapping: a draw gives the objects their device rectangles, and
 * tests press at points taken from these. A test that moves an object therefore has to draw again
 * before it relies on the object's rectangle.
 */
#pragma once
// A graph of one diagram drawn on a recording screen context, with a host that maps the page at
// 96 dpi without scrolling, for tests of the editing code.

#include <gtest/gtest.h>

#include <deque>

#include "app/views/GraphEditor.h"
#include "draw/RecordingContext.h"
#include "graph/document/GraphDoc.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"

namespace gradplot::testing {

class FakeHost : public EditorHost {
 public:
  FakeHost() {
    mapping.SetMode(draw::kMapLoMetric, 96, 96);
    mapping.SetMode(draw::kMapIsotropic, 96, 96);
    mapping.SetViewportExt({96, 96});
  }
  draw::Point ToLogical(draw::Point device) const override { return mapping.ToLogical(device); }
  draw::Point ToDevice(draw::Point logical) const override { return mapping.ToDevice(logical); }
  draw::Size ZoomedPage() const override { return page; }
  std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                     const std::string&) override {
    // The question is kept before the answer is looked up, so a test can read it even when the
    // prompt is cancelled.
    asked.push_back(title + "|" + prompt);
    // An empty queue acts as a cancelled prompt, just like a queued nullopt.
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetCapture(bool on) override { captured = on; }
  void SelectionChanged() override { ++selectionChanges; }
  void Repaint() override {}

  draw::Mapping mapping;
  // At 96 dpi the 1000 tenths of a millimetre come to about 378 pixels, so device points in the
  // tests stay below that to be on the page.
  draw::Size page{1000, 1000};  // 100 mm square
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> asked;
  bool captured = false;
  int selectionChanges = 0;
};

// The diagram fills the page; a plot symbol at (0.3, 0.4), a movable label at (0.5, 0.5) and
// an unmovable label at (0.8, 0.8).
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto diagram = std::make_unique<graph::CDiagram>();
    diagram->SetDocument(&doc);
    auto contents = std::make_unique<graph::plots::CPlotContentsOrd>(plotHost.Host());
    contents->SetupWorldTransform();
    diagram->SetContents(std::move(contents));
    auto root = std::make_unique<graph::CDiagrComposite>("GradPlot Diagram", 0);
    graph::ObjectAttributes attr;
    attr.mask = graph::kAllAttributes & ~graph::kAttrSize;
    attr.symbolType = 3;
    attr.symbolSize = 0.03f;
    attr.fontSize = 0.04f;
    auto symbol = std::make_unique<graph::CGrSymbol>(diagram.get(), graph::Position(0.3f, 0.4f), attr);
    // Taken before the move, which empties the local pointer; the composite owns the object from
    // then on.
    this->symbol = symbol.get();
    root->Add(std::move(symbol));
    auto label = std::make_unique<graph::CGrLabel>(diagram.get(), graph::Position(0.5f, 0.5f), "moist", -1, attr,
                                                   draw::kAlignCenter, draw::kAlignBaseline, false);
    label->SetMovable(true);
    this->label = label.get();
    root->Add(std::move(label));
    auto fixed = std::make_unique<graph::CGrLabel>(diagram.get(), graph::Position(0.8f, 0.8f), "fixed", -1, attr,
                                                   draw::kAlignCenter, draw::kAlignBaseline, false);
    this->fixed = fixed.get();
    root->Add(std::move(fixed));
    diagram->SetRoot(std::move(root));
    doc.AppendDiagram(std::move(diagram));
    Redraw();
  }

  // Objects learn their places on the screen when drawn there.
  void Redraw() {
    draw::RecordingContext dc(draw::DeviceProfile{}, measurer);
    // With the host's mapping the rectangles come out in the same pixels that the editor gets as
    // mouse points.
    dc.GetMapping() = host.mapping;
    graph::DrawingToolCache cache;
    doc.Draw(dc, 0, 0, host.page.cx, host.page.cy, cache);
  }

  draw::Point Centre(const graph::CGrObject& object) const {
    return {(object.deviceRect.left + object.deviceRect.right) / 2, (object.deviceRect.top + object.deviceRect.bottom) / 2};
  }

  draw::FixedTextMeasurer measurer;
  // Declared before the document, so that it outlives the plot contents made for it.
  graph::plots::testing::StubPlotHost plotHost;
  graph::GraphDoc doc{graph::StubShell()};
  FakeHost host;
  // Built from the document and the host, so it is declared after both and destroyed before them.
  GraphEditor editor{doc, host};
  graph::CGrSymbol* symbol = nullptr;
  graph::CGrLabel* label = nullptr;
  graph::CGrLabel* fixed = nullptr;
};

}  // namespace gradplot::testing
