// This test program has no libloess.so beside it, as a program installed without it.
#include "graph/services/ShellServices.h"
#include "models/loess/LoessModel.h"
#include "models/tests/ModelFixture.h"

namespace models::testing {
namespace {

using LoessWithoutLibrary = ModelTest;

// The box and the project's log name the file and give the loader's reason.
TEST_F(LoessWithoutLibrary, RequestNamesTheMissingFile) {
  CLoessModel model(shell);
  EXPECT_FALSE(Load(model, {1, 3, 2, 5, 4, 6, 8}, {1, 2, 3, 4, 5, 6, 7}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("libloess.so"), std::string::npos) << messages.shown[0].text;
  EXPECT_NE(messages.shown[0].text.find("cannot open shared object file"), std::string::npos) << messages.shown[0].text;
  const auto& log = graph::StubShell().log;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].type, grapher::kLogFailure);
  EXPECT_EQ(log[0].text, messages.shown[0].text + "\r\n");
  EXPECT_FALSE(model.IsSetUp());
  EXPECT_FALSE(model.Fit());
}

}  // namespace
}  // namespace models::testing
