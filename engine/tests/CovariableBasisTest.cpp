/*
 * Checks how covariables become a basis that is orthonormal under the sample weights, and how one
 * environmental variable is then added to it. The covColl tests build a small table by columns,
 * let covColl rewrite it in place, and measure the result with weighted inner products. The
 * addCovar test starts from such a basis and goes through the outcomes in turn: unknown number, no
 * room, added, collinear. Its calls share one basis, so their order matters. Messages are read
 * from the fixture's screen or from the EngineStop thrown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "prepare/CovariableBasis.h"
#include "tests/EngineFixture.h"
#include "core/EngineStop.h"

namespace engine {
namespace {

constexpr int kN = 5;

// Lays the values out column after column, so sample i of column k sits at k * kN + i. Numbers and
// labels count from 1, which lets a test tell which columns survived. Each column must hold kN
// values, since the length is not checked.
VariableTable table(const std::vector<std::vector<double>>& columns) {
  VariableTable t;
  t.nvar = static_cast<int>(columns.size());
  for (std::size_t k = 0; k < columns.size(); ++k) {
    t.labels.push_back(datafile::Label::fromText("COV" + std::to_string(k + 1)));
    t.numbers.push_back(static_cast<int>(k) + 1);
    t.values.insert(t.values.end(), columns[k].begin(), columns[k].end());
  }
  return t;
}

const std::vector<double> kWeights{0.25, 0.25, 0.25, 0.25, 0.0};  // sample 5 passive

// Weighted inner product of columns a and b. Nothing is centred here, and with kWeights sample 5
// adds nothing whatever its value.
double product(const VariableTable& t, int a, int b, const std::vector<double>& weights = kWeights) {
  double s = 0.0;
  for (int i = 0; i < kN; ++i)
    s += weights[static_cast<std::size_t>(i)] * t.values[static_cast<std::size_t>(a * kN + i)] *
         t.values[static_cast<std::size_t>(b * kN + i)];
  return s;
}

TEST(CovColl, DependentCovariablesAreReportedAndDropped) {
  EngineFixture f;
  VariableTable cov = table({{1, 2, 3, 5, 0},
                             {1, 2, 3, 5, 0},    // the same again
                             {7, 7, 7, 7, 1},    // constant over the active samples
                             {2, -1, 0, 4, 3}});
  covColl(f.engine, cov, 4, kN, kWeights);
  EXPECT_EQ(cov.nvar, 2);
  // Survivors keep their original numbers and labels while their values close up: COV4 is now
  // column 1, at values 5 to 9.
  EXPECT_EQ(cov.numbers, (std::vector<int>{1, 4}));
  EXPECT_EQ(cov.labels[1].text(), "COV4    ");
  EXPECT_EQ(cov.values.size(), 2u * kN);
  EXPECT_NEAR(product(cov, 0, 0), 1.0, 1e-12);
  EXPECT_NEAR(product(cov, 1, 1), 1.0, 1e-12);
  EXPECT_NEAR(product(cov, 0, 1), 0.0, 1e-12);
  EXPECT_NE(f.screen.str().find(" Covariable COV2     is linearly dependent, hence ignored\n"), std::string::npos);
  EXPECT_NE(f.screen.str().find(" Covariable COV3     is linearly dependent, hence ignored\n"), std::string::npos);
}

// Dependence is judged against each covariable's own spread: in any units, the basis is that
// of ordinary units; beside a sample of all but all the weight, the covariables still vary.
TEST(CovColl, CovariablesAreJudgedInTheirOwnUnits) {
  const std::vector<std::vector<double>> columns{{1, 2, 3, 5, 0}, {2, -1, 0, 4, 3}};
  EngineFixture f;
  VariableTable want = table(columns);
  covColl(f.engine, want, 4, kN, kWeights);
  // Squaring values scaled by 1e-300 underflows to zero and by 1e200 overflows a double, while
  // 1e-8 gives squares near 1e-16, which a fixed tolerance could take for zero.
  for (double factor : {1e-300, 1e-8, 1e200}) {
    std::vector<std::vector<double>> given = columns;
    for (auto& column : given)
      for (double& v : column) v *= factor;
    VariableTable cov = table(given);
    covColl(f.engine, cov, 4, kN, kWeights);
    ASSERT_EQ(cov.nvar, 2) << factor;
    for (std::size_t k = 0; k < want.values.size(); ++k) EXPECT_NEAR(cov.values[k], want.values[k], 1e-12) << factor;
  }
  // The weighted mean is practically sample 1's value, so the first column's variance is only
  // about 2.5e-29 (1 + 2*4 + 16, times 1e-30), yet it must not count as constant.
  const std::vector<double> dominant{1.0, 1e-30, 2e-30, 1e-30, 0.0};
  VariableTable cov = table(columns);
  covColl(f.engine, cov, 4, kN, dominant);
  ASSERT_EQ(cov.nvar, 2);
  EXPECT_NEAR(product(cov, 0, 0, dominant), 1.0, 1e-9);
  EXPECT_NEAR(product(cov, 1, 1, dominant), 1.0, 1e-9);
  EXPECT_NEAR(product(cov, 0, 1, dominant), 0.0, 1e-9);
  // The fixture's screen gathers the output of all five covColl calls above, so this one check
  // covers them all.
  EXPECT_EQ(f.screen.str().find("linearly dependent"), std::string::npos);
}

TEST(CovColl, CovariablesThatAllDropStopTheRun) {
  EngineFixture f;
  VariableTable cov = table({{7, 7, 7, 7, 1}});
  try {
    covColl(f.engine, cov, 4, kN, kWeights);
    ADD_FAILURE();
  } catch (const EngineStop&) {
    // One search string spans both messages, so the dropped covariable must be named directly
    // before the abort.
    EXPECT_NE(f.screen.str().find(" Covariable COV1     is linearly dependent, hence ignored\n"
                                  " ***ABORT*** Every covariable is linearly dependent: no partial analysis is left\n"),
              std::string::npos)
        << f.screen.str();
  }
}

TEST(CovColl, APassiveSampleWithoutValuesSitsAtTheMean) {
  EngineFixture f;
  VariableTable cov = table({{1, 2, 3, 5, kMissingValue}, {2, 0, 1, 1, kMissingValue}});
  covColl(f.engine, cov, 4, kN, kWeights);
  ASSERT_EQ(cov.nvar, 2);
  // Index 4 is sample 5 of the first column and 9 that of the second. The basis is centred, so
  // zero is the mean.
  EXPECT_EQ(cov.values[4], 0.0);
  EXPECT_EQ(cov.values[9], 0.0);
}

TEST(AddCovar, OutcomesOfAddingAnEnvironmentalVariable) {
  // Environmental values sample by sample, two variables numbered 3 and 8.
  VariableTable env;
  env.nvar = 2;
  env.numbers = {3, 8};
  env.labels = {datafile::Label::fromText("pH"), datafile::Label::fromText("Depth")};
  const std::vector<double> first{1, 2, 3, 5, 0};
  for (int i = 0; i < kN; ++i) {
    env.values.push_back(first[static_cast<std::size_t>(i)]);
    // Values alternate between the two variables, unlike the column layout of the covariables:
    // variable 3 has the even indexes, variable 8 the odd ones.
    env.values.push_back(i * i);
  }
  EngineFixture f;
  VariableTable cov = table({first});
  covColl(f.engine, cov, 4, kN, kWeights);

  EXPECT_EQ(addCovar(f.engine, 5, env, kN, cov, 10, kWeights), AddCovarResult::NotInData);
  EXPECT_NE(f.screen.str().find(" Variable   5 is not in the data. Please try again."), std::string::npos);
  // A basis without room stops the run in either build, naming the size it needs.
  for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    EngineFixture full(build);
    try {
      // Two columns of five need 10 values, so a room of 9 is one short. The same call with 10
      // succeeds below.
      addCovar(full.engine, 8, env, kN, cov, 2 * kN - 1, kWeights);
      ADD_FAILURE() << "no stop";
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.status(), 3);
      EXPECT_NE(std::string(stop.what())
                    .find("Insufficient covariable space: the maximum data sizes must give at least 2 covariables"),
                std::string::npos)
          << stop.what();
    }
  }
  // The refused calls must have left the basis as it was, or the addition below would not start
  // from one column.
  EXPECT_EQ(cov.nvar, 1);
  EXPECT_EQ(addCovar(f.engine, 8, env, kN, cov, 2 * kN, kWeights), AddCovarResult::Added);
  EXPECT_EQ(cov.nvar, 2);
  EXPECT_EQ(cov.numbers.back(), 8);
  // A variable of only zeros has no norm: refused as collinear.
  VariableTable zeros = env;
  // Steps of 2 clear variable 3 only.
  for (std::size_t i = 0; i < zeros.values.size(); i += 2) zeros.values[i] = 0.0;
  EXPECT_EQ(addCovar(f.engine, 3, zeros, kN, cov, 100, kWeights), AddCovarResult::Collinear);
  EXPECT_NE(f.screen.str().find(" Environmental variable   3 collinear whence ignored as covariable"), std::string::npos);

  EngineFixture library(EngineBuild::Library);
  try {
    addCovar(library.engine, 5, env, kN, cov, 100, kWeights);
    ADD_FAILURE();
  } catch (const EngineStop& stop) {
    // The library build stops with status 2 where the console build returned NotInData, and its
    // message does not ask to try again.
    EXPECT_EQ(stop.status(), 2);
    EXPECT_STREQ(stop.what(), " Variable   5 is not in the data.");
  }
  // A replayed file's next line answers the next question: the console stops as well.
  EngineFixture replayed;
  replayed.engine.console.setAutomated(true);
  try {
    addCovar(replayed.engine, 5, env, kN, cov, 100, kWeights);
    ADD_FAILURE();
  } catch (const EngineStop& stop) {
    EXPECT_NE(std::string(stop.what()).find("Variable   5 is not in the data."), std::string::npos) << stop.what();
  }
}

}  // namespace
}  // namespace engine
