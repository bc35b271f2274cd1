#pragma once
// A diagram holding the variables of one model, the recorded message boxes and log, and a
// stub models' shell of each test's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graph/document/Diagram.h"
#include "graph/objects/GraphClasses.h"
#include "graph/services/ShellServices.h"
#include "models/glm/GlmModel.h"
#include "models/ModelClasses.h"
#include "models/ModelShell.h"
#include "project/archive/Archive.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarFloat.h"

namespace models::testing {

// A model's stored bytes, and the model read back from them (as a graph file holds it).
inline std::vector<std::uint8_t> Store(graph::CModel& model) {
  graph::Archive ar;
  ar.WriteObject(&model);
  return ar.Bytes();
}
inline std::unique_ptr<graph::CModel> Reload(const std::vector<std::uint8_t>& bytes) {
  graph::Archive ar(bytes, &graph::GraphClasses());
  return ar.ReadOwned<graph::CModel>();
}

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell.messages = &messages;
    shell.projectLog = &graph::StubShell();
    graph::StubShell().log.clear();
    RegisterModelClasses(shell);
  }

  int Add(const std::string& name, const std::vector<float>& values) {
    grapher::CVarFloat v(name, static_cast<int>(values.size()));
    v.SetValues(values);
    return diagram.AddFloatVariable(v, name);
  }
  // A model of y on x (and z when given) with the options' family and degree.
  bool Load(graph::CModel& model, const std::vector<float>& y, const std::vector<float>& x,
            const std::vector<float>* z = nullptr, const std::vector<float>* weights = nullptr) {
    const int yId = Add("y", y), xId = Add("x", x), zId = z ? Add("z", *z) : -1;
    return model.SetData(diagram, yId, xId, zId, grapher::CAvailability(1, static_cast<int>(y.size()), 1), weights,
                         nullptr);
  }
  std::string Log() const {
    std::string all;
    for (const auto& line : graph::StubShell().log) all += line.text;
    return all;
  }

  // The models' shell, which the models read back from files are given too.
  StubModelShell shell;
  graph::CDiagram diagram;
  RecordingMessages messages;
};

}  // namespace models::testing
