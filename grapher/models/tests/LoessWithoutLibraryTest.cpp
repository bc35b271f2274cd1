// This test program has no libloess.so beside it, as a program installed without it.
#include "ModelFixture.h"
#include "loess/LoessModel.h"

namespace models::testing {
namespace {

using LoessWithoutLibrary = ModelTest;

TEST_F(LoessWithoutLibrary, RequestNamesTheMissingFile) {
  CLoessModel model;
  EXPECT_FALSE(Load(model, {1, 3, 2, 5, 4, 6, 8}, {1, 2, 3, 4, 5, 6, 7}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("libloess.so"), std::string::npos) << messages.shown[0].text;
  EXPECT_FALSE(model.IsSetUp());
  EXPECT_FALSE(model.Fit());
}

}  // namespace
}  // namespace models::testing
