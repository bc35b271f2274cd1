// Analyses whose data or options leave the driver fewer stages to run than the method names.
#include <gtest/gtest.h>

#include <string>

#include "TypedRun.h"

namespace {

// An environmental file whose only variable is constant: it is dropped for negligible
// variance, and the analysis goes on without environmental variables.
void writeConstantEnvironment(const typedrun::fs::path& folder) {
  std::string text = "constant\n(I5,F6.2)\n1\n";
  for (int i = 1; i <= 30; ++i) text += (i < 10 ? "    " : "   ") + std::to_string(i) + "  1.00\n";
  text += "    0  0.00\nConst\n";
  testfolder::write(folder / "valley_env.dta", text);
}

TEST(DriverRun, ErrorVarianceWeightsNeedEnvironmentalVariables) {
  const typedrun::fs::path folder = typedrun::exampleFolder();
  writeConstantEnvironment(folder);
  // RDA; species centring answer 4, standardisation by error variance.
  const typedrun::Run r =
      typedrun::run(typedrun::opening(false, true) + "2\n" + std::string(9, '\n') + "4\n", {}, folder);
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" has neglegible variance"), std::string::npos);
  EXPECT_EQ(typedrun::sections(r.file("run.sol"), "Spec").size(), 1u);
}

}  // namespace
