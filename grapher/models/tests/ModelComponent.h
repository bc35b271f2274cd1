#pragma once
// A plot component that owns a response model, as the curve components do, so that tests can
// keep models in graph files.
#include <memory>
#include <string>

#include "graph/objects/GraphClasses.h"
#include "graph/plotbase/Model.h"
#include "graph/plotbase/PlotContents.h"

namespace models::testing {

class ModelComponent final : public graph::PlotComponent {
 public:
  ModelComponent() = default;
  explicit ModelComponent(std::unique_ptr<graph::CModel> model) : model_(std::move(model)) {}
  const char* ClassName() const override { return "TestModelComponent"; }
  void Serialize(graph::Archive& ar) override {
    if (ar.IsStoring())
      ar.WriteObject(model_.get());
    else
      model_ = ar.ReadOwned<graph::CModel>();
  }
  std::string GetName() const override { return "Curve"; }
  graph::PlotCompInfo GetInfo() const override { return {0, 0, 0, false, this}; }
  const graph::CModel* GetModel() const override { return model_.get(); }

 private:
  std::unique_ptr<graph::CModel> model_;
};

}  // namespace models::testing
