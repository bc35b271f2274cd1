/*
 * Feeds the dimension checks sizes on either side of their limits and tests whether they go on,
 * warn or stop. A stop arrives as an EngineStop with a status; its text is looked for on the
 * fixture's screen in the console build and in the exception in the library build. Limits are set
 * through the fixture's engine.dims before the call.
 */
#include <gtest/gtest.h>

#include "prepare/DimCheck.h"
#include "tests/EngineFixture.h"
#include "core/EngineStop.h"

namespace engine {
namespace {

struct Case {
  const char* name;
  DimCheckSizes sizes;
  int status;             // 0: goes on
  const char* console;    // on the screen in the console build
  const char* library;    // the library build's message
};

// The sizes begin with active samples, all samples, covariables and environmental variables. Nine
// covariables exceed 10 - 2 = 8 and stop the run; 3 + 7 = 10 variables exceed 10 - 1 = 9 and only
// warn.
TEST(DimCheck, VariablesAgainstSamplesAndCapacities) {
  const Case cases[] = {
      {"no samples", {0, 0, 0, 2, 1}, 25, " No residual variance left", "ABORT: No active samples or more covariables than"},
      {"covariables fill the samples", {10, 10, 9, 0, 1}, 25, " ***ABORT***  No active samples", "(active samples - 2)"},
      {"warning only", {10, 10, 3, 7, 1}, 0, " **** Number of envi. and co- variables exceeds number of samples-1", nullptr},
      {"fits", {30, 35, 2, 5, 2}, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    for (EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
      EngineFixture f(build);
      try {
        dimCheckVariables(f.engine, c.sizes);
        EXPECT_EQ(c.status, 0) << c.name;
        // A warning is expected on the screen in both builds, since no exception carries it.
        if (c.console) {
          EXPECT_NE(f.screen.str().find(c.console), std::string::npos) << c.name;
        }
      } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status(), c.status) << c.name;
        if (build == EngineBuild::Console) {
          EXPECT_NE(f.screen.str().find(c.console), std::string::npos) << c.name;
        } else {
          EXPECT_NE(std::string(stop.what()).find(c.library), std::string::npos) << c.name << ": " << stop.what();
        }
      }
    }
  }
}

TEST(DimCheck, SamplesAgainstTheMaximum) {
  EngineFixture f;
  f.engine.dims.mmax = 50;
  // The maximum itself is allowed: 50 samples pass and 51 stop.
  EXPECT_NO_THROW(dimCheckSamples(f.engine, {40, 50, 0, 0, 1}));
  try {
    dimCheckSamples(f.engine, {40, 51, 0, 0, 1});
    ADD_FAILURE();
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.status(), 24);
    EXPECT_NE(f.screen.str().find(" **** ABORT **** Too many samples, please specify more"), std::string::npos);
  }
}

TEST(DimCheck, PolynomialDetrendingNeedsRoomForItsCovariables) {
  for (EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    EngineFixture f(build);
    f.engine.dims.namax = 10;
    try {
      dimCheckVariables(f.engine, {100, 100, 4, 0, 2});  // 4 + 6 = 10 fits
      // 5 + 6 = 11 is one too many, and the message names that number. The sign of the last size
      // makes no difference to the room needed.
      dimCheckVariables(f.engine, {100, 100, 5, 0, -2});
      ADD_FAILURE();
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.status(), 28);
      if (build == EngineBuild::Library) {
        EXPECT_STREQ(stop.what(), "Increase the value of NAMAX in program to      11");
      } else {
        EXPECT_NE(f.screen.str().find(" Increase the value of NAMAX in MAIN program to      11"), std::string::npos);
      }
    }
  }
}

TEST(DimCheck, PolynomialDetrendingNeedsValueSpace) {
  EngineFixture f;
  f.engine.dims.nadat = 1000;
  try {
    dimCheckVariables(f.engine, {100, 100, 2, 0, 2});  // 2 x 100 + 6 x 100 = 800 fits
    // Both terms use the count of all samples, not the 100 active ones: 2 x 150 + 6 x 150 = 1200,
    // above the 1000 set here.
    dimCheckVariables(f.engine, {100, 150, 2, 0, 2});  // 1200 does not
    ADD_FAILURE();
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.status(), 27);
    EXPECT_NE(f.screen.str().find(" **** DIMENSION ERROR ****\n Increase the value of NADAT in MAIN program to    1200"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace engine
