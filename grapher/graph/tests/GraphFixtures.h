#pragma once
// Plot contents, components and models for tests of graph documents, standing in for those of
// plot construction.

#include <memory>
#include <string>
#include <vector>

#include "graph/document/GraphDoc.h"
#include "graph/objects/GraphClasses.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"

namespace graph::testing {

class FakeModel final : public CModel {
 public:
  explicit FakeModel(std::string d) : description(std::move(d)) {}
  std::string GetDescription() const override { return description; }
  std::string description;
};

class FakeComponent final : public PlotComponent {
 public:
  FakeComponent() = default;
  FakeComponent(std::string name, PlotCompInfo info, const CModel* model = nullptr)
      : name_(std::move(name)), info_(info), model_(model) {}
  const char* ClassName() const override { return "FakeComponent"; }
  void Serialize(Archive&) override {}
  std::string GetName() const override { return name_; }
  PlotCompInfo GetInfo() const override {
    PlotCompInfo i = info_;
    i.component = this;
    return i;
  }
  const CModel* GetModel() const override { return model_; }
  std::string SymbolPlotText() const override { return symbols; }
  std::string symbols;

 private:
  std::string name_;
  PlotCompInfo info_;
  const CModel* model_ = nullptr;
};

// Contents laid out as those of an ordination diagram or, with xy, of an XY diagram, before any
// component is added.
class FakeContents final : public PlotContents {
 public:
  explicit FakeContents(bool xy = false) {
    contentsKind = xy ? 1 : 0;
    keepAspectRatio = !xy;
    showHorizontalTitle = showVerticalTitle = xy;
  }
  const char* ClassName() const override { return "FakeContents"; }
  // Without components there is no world extent to map.
  bool SetupWorldTransform() override { return false; }
};

// Graph files of these tests may carry fake contents and components.
inline void RegisterFakeClasses() {
  static const bool added = [] {
    GraphClasses().Add<FakeContents>(256);
    GraphClasses().Add<FakeComponent>(256);
    return true;
  }();
  (void)added;
}

// A diagram with the given contents and a small tree of a symbol and its label, built by hand.
inline std::unique_ptr<CDiagram> HandBuiltDiagram(GraphDoc& doc, const std::string& title,
                                                  std::unique_ptr<PlotContents> contents) {
  auto diagram = std::make_unique<CDiagram>();
  diagram->SetDocument(&doc);
  contents->horizontalTitle = title + " 1";
  contents->verticalTitle = title + " 2";
  contents->SetupWorldTransform();
  diagram->SetContents(std::move(contents));
  auto root = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
  ObjectAttributes attr;
  attr.mask = kAllAttributes & ~kAttrSize;
  attr.symbolType = 3;
  auto symbol = std::make_unique<CGrSymbol>(diagram.get(), Position(0.3f, 0.4f), attr);
  const int id = symbol->GetId();
  root->Add(std::move(symbol));
  root->Add(std::make_unique<CGrLabel>(diagram.get(), Position(0.32f, 0.4f), title, id, attr, 0, 24, false));
  diagram->SetRoot(std::move(root));
  diagram->Request().horizontalTitle = title;
  return diagram;
}

// The same over fake contents, which graph files of the tests can carry.
inline std::unique_ptr<CDiagram> HandBuiltDiagram(GraphDoc& doc, const std::string& title, bool xy = false) {
  RegisterFakeClasses();
  return HandBuiltDiagram(doc, title, std::make_unique<FakeContents>(xy));
}

}  // namespace graph::testing
