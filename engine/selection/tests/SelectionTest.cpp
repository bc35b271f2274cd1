// Forward selection on analyses prepared by the engine's own routines: the extra fits
// against the canonical sums of a direct computation, the ranking, and the dialogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "tests/AnalysisDialogueRun.h"
#include "selection/CandidateRanking.h"
#include "selection/CandidateSet.h"
#include "tests/ExampleTables.h"
#include "format/FormatWriter.h"
#include "selection/ForwardSelection.h"
#include "tests/OrdinationHarness.h"
#include "tests/OrdinationReference.h"

namespace engine {
namespace {

using ordref::Model;

// The valley's environmental variables as the selection gets them.
struct Prepared {
  HarnessResult h;
  SpeciesRegressionData species;
  VariableTable candidates, basis;

  Prepared(const Rows& table, int ity, const Rows& env, const Rows& cov) : h(runOrdination(table, ity, 4, env, cov)) {
    const int n = h.data.species.nsamp;
    species = {n, h.data.species.nspec, h.data.species.runs(), h.st.p, h.st.t, h.st.fitted, h.st.speciesWeightSum, h.st.grandTotal, ity};
    candidates.nvar = h.nExpl;
    candidates.values = h.z;
    for (int j = 0; j < h.nExpl; ++j) {
      candidates.numbers.push_back(j + 1);
      candidates.labels.push_back(datafile::Label::fromText("V" + std::to_string(j + 1)));
    }
    basis.nvar = h.ncov[0];
    for (int k = 0; k < basis.nvar; ++k) {
      basis.numbers.push_back(100 + k);
      basis.labels.push_back(datafile::Label::fromText("C"));
      const auto start = h.basis.begin() + static_cast<std::ptrdiff_t>(k) * h.data.nall;
      basis.values.insert(basis.values.end(), start, start + n);
    }
  }
};

Rows columns(const Rows& env, const std::vector<int>& chosen) {
  Rows rows(env.size());
  for (std::size_t i = 0; i < env.size(); ++i)
    for (int j : chosen) rows[i].push_back(env[i][static_cast<std::size_t>(j)]);
  return rows;
}

TEST(ForwardSelection, ExtraFitsAreIncreasesOfTheCanonicalSum) {
  const Rows species = exampleRows("valley_species.dta"), env = exampleRows("valley_env.dta"),
             cov = exampleRows("valley_cov.dta");
  struct Case {
    const char* name;
    Model model;
    bool covariables;
  };
  for (const Case c : {Case{"CCA", Model::Unimodal, false}, Case{"partial CCA", Model::Unimodal, true},
                       Case{"RDA", Model::Linear, false}, Case{"partial RDA", Model::Linear, true}}) {
    SCOPED_TRACE(c.name);
    const Rows& covariables = c.covariables ? cov : Rows{};
    Prepared p(species, c.model == Model::Linear ? -1 : 1, env, covariables);
    ASSERT_EQ(p.candidates.nvar, 7);
    EngineFixture f;
    CandidateSet set(f.engine, p.species, p.candidates, p.basis);
    std::vector<int> chosen, greedy;
    auto canonicalSum = [&](const std::vector<int>& variables) {
      return variables.empty() ? 0.0 : ordref::reference(species, c.model, columns(env, variables), covariables, 4).canonicalTotal;
    };
    for (int step = 0; step < 4; ++step) {
      const std::vector<double> fits = set.extraFits();
      const double before = canonicalSum(chosen);
      int bestByReference = -1;
      double bestIncrease = -1.0;
      for (int j = 0; j < 7; ++j) {
        if (std::find(chosen.begin(), chosen.end(), j) != chosen.end()) continue;
        std::vector<int> with = chosen;
        with.push_back(j);
        const double increase = canonicalSum(with) - before;
        EXPECT_NEAR(fits[static_cast<std::size_t>(j)], increase, 1e-8) << "step " << step << " variable " << j + 1;
        if (increase > bestIncrease) {
          bestIncrease = increase;
          bestByReference = j;
        }
      }
      greedy.push_back(bestByReference);
      const int best = rankCandidates(fits, p.h.st.total).front();
      ASSERT_EQ(set.add(best + 1), AddCovarResult::Added);
      chosen.push_back(best);
    }
    EXPECT_EQ(chosen, greedy);
  }
}

TEST(ForwardSelection, RankingByTheExactFitWithTiesToRounding) {
  struct Case {
    const char* name;
    std::vector<double> fits;
    double scale;
    std::vector<int> ranking;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {"fits sharing a thousandth", {0.012097, 0.012294, 0.0016, 0.0024}, 4.5, {1, 0, 3, 2}},
      {"fits apart by more than rounding", {0.5, 0.5 + 1e-9, 0.1}, 1.0, {1, 0, 2}},
      {"fits equal to rounding keep their list order", {0.3, 0.5, 0.5 + 4e-11, 0.5 - 4e-11}, 1.0, {1, 2, 3, 0}},
      {"rounding is of the total variance", {0.5, 0.5 + 4e-11}, 0.01, {1, 0}},
      {"a fit that is no number ranks last", {nan, 0.0, 0.2, nan}, 1.0, {2, 1, 0, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(rankCandidates(c.fits, c.scale), c.ranking) << c.name;
}

TEST(ForwardSelection, DecimalsTellNeighboursInTheRankingApart) {
  struct Case {
    std::vector<double> fits;  // in ranking order
    int decimals;
  };
  const Case cases[] = {
      {{0.41, 0.38, 0.2}, 2},
      {{0.012294, 0.012097, 0.011}, 4},
      {{0.0034, 0.0033, 0.0032}, 4},
      {{0.5, 0.5, 0.5}, 2},                // equal fits need no more
      {{0.1000004, 0.1000001}, 2},         // alike even at the most: more decimals would not help
      {{0.0123446, 0.0123436, 0.002}, 6},  // apart at six decimals only
      {{0.4149999996, 0.4150000004, 0.2}, 2},  // alike at six, parted at two by rounding: no more
      // No fit reads as zero that reads otherwise at six: a lone candidate, the last of a
      // ranking far below the others, a tie; a fit that is zero at six needs no more.
      {{0.0042}, 3},
      {{0.41, 0.0042}, 3},
      {{0.0042, 0.0042}, 3},
      {{0.000012}, 5},
      {{0.005}, 2},
      {{0.2, 0.0000004}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalsTellingApart(c.fits, 2, 6), c.decimals) << ::testing::PrintToString(c.fits);
  EXPECT_EQ(decimalsTellingApart(std::vector<double>{0.412, 0.38}, 3, 6), 3);
  EXPECT_EQ(decimalsTellingApart(std::vector<double>{}, 3, 6), 3);
}

// Twelve samples: five species along the first variable; variables 2 and 3 are the same
// noise, so that once one is chosen the other adds nothing.
struct SelectionRun : AnalysisDialogueRun {
  explicit SelectionRun(const std::string& typed, EngineBuild build = EngineBuild::Console, int samples = 12)
      : SelectionRun(typed, build, table(samples), env(samples), 1) {}
  SelectionRun(const std::string& typed, EngineBuild build, const Rows& species, const Rows& variables, int ity)
      : AnalysisDialogueRun(typed, build), prepared(species, ity, variables, {}) {}
  static Rows table(int samples) {
    Rows rows;
    for (int i = 0; i < samples; ++i) {
      std::vector<double> row;
      for (int j = 0; j < 5; ++j) row.push_back(std::max(0.0, 6.0 - std::abs(i - 2.5 * j)) + (i * j) % 3);
      rows.push_back(row);
    }
    return rows;
  }
  static Rows env(int samples) {
    Rows rows;
    for (int i = 0; i < samples; ++i) {
      const double noise = (i * 7) % 5 - 2.0;
      rows.push_back({static_cast<double>(i), noise, noise, static_cast<double>((i * 5) % 7)});
    }
    return rows;
  }
  int select() {
    SelectionInput in;
    in.species = prepared.species;
    in.candidates = prepared.candidates;
    in.basis = prepared.basis;
    in.total = prepared.h.st.total;
    in.totalFit = 1.0;
    in.dropped = dropped;
    in.samples = {prepared.h.data.species.nsamp, prepared.h.data.species.isampno};
    return run([&] { result = forwSel(engine, in); });
  }
  Prepared prepared;
  std::vector<int> dropped;  // variables the answers name that the data dropped
  SelectionResult result;
};

TEST(ForwardSelection, StepsOfATypedSelection) {
  // Tests on; the best tested, RETURN adds it; a number not in the data; variable 2 added;
  // the end.
  SelectionRun r("1\n1\n\n-999\n19\n\n-9\n2\n0\n");
  ASSERT_EQ(r.select(), 0);
  EXPECT_EQ(r.result.selected, (std::vector<int>{1, 2}));
  const std::string printed = r.printed();
  const std::size_t ranking = printed.find("    N     Name Extra fit\n\n");
  ASSERT_NE(ranking, std::string::npos);
  // The best stands last, next to the question.
  const std::size_t best = printed.find("    1 V1      ", ranking);
  EXPECT_LT(printed.find("    4 V4      ", ranking), best);
  EXPECT_NE(printed.find(" Environmental variable     1 tested\n Number of permutations=   19\n"), std::string::npos);
  // F of the best: its extra fit over the variance it leaves, times n - 2 degrees of freedom.
  EngineFixture f;
  const double fit = CandidateSet(f.engine, r.prepared.species, r.prepared.candidates, r.prepared.basis).extraFits()[0];
  const std::string ratio = fmtio::write("(F6.2)", {fit / (r.prepared.h.st.total - fit) * 10.0});
  EXPECT_NE(printed.find(" P-value 0.0500 (variable   1; F-ratio=" + ratio.substr(0, 6) + "; number of permutations=    19)\n"),
            std::string::npos);
  // The fit it adds follows, with six decimals whatever the ranking's.
  EXPECT_NE(printed.find(" Environmental variable     1 added to model\n Extra fit of the variable added: " +
                         fmtio::write("(F12.6)", {fit}) + " Variance explained by the variables selected: "),
            std::string::npos)
      << printed;
  EXPECT_TRUE(r.shown(" Variable   9 is not in the data. Please try again."));
  // Once variable 2 is in the model variable 3, the same values, adds nothing and is not
  // listed; the last ranking holds variable 4 alone.
  const std::size_t last = printed.rfind("    N     Name Extra fit");
  EXPECT_EQ(printed.find("    3 V3", last), std::string::npos);
  EXPECT_NE(printed.find("    4 V4", last), std::string::npos);
  EXPECT_EQ(r.logged(),
            "   1 = Monte Carlo permutation test?\n  1 = type of permutation\n 23239   945 = seeds for random numbers\n"
            "  -999 = env. var. added or tested\n   19 = number of permutations\n     1 = env. var. added or tested\n"
            "    -9 = env. var. added or tested\n     2 = env. var. added or tested\n     0 = env. var. added or tested\n");

  // After a number not in the data, RETURN ends the selection.
  SelectionRun ended("1\n1\n\n-9\n\n");
  ASSERT_EQ(ended.select(), 0);
  EXPECT_TRUE(ended.result.selected.empty());
}

// The extra fits of the first step, candidates in list order.
std::vector<double> firstFits(const Rows& species, int ity, const Rows& variables) {
  const Prepared p(species, ity, variables, {});
  EngineFixture f;
  return CandidateSet(f.engine, p.species, p.candidates, p.basis).extraFits();
}

// Variables of SelectionRun's samples whose first two are the best candidates, with extra fits
// that round to the same thousandth and differ by 0.00001 or more, the second the larger:
// the first variable with a little of another added, as much as keeps them so.
Rows closeCandidates(const Rows& species, int ity) {
  for (int k = 1; k <= 2000; ++k) {
    const double share = (k % 2 == 0 ? 1.0 : -1.0) * 0.0005 * (k / 2);
    Rows variables = SelectionRun::env(static_cast<int>(species.size()));
    for (std::vector<double>& v : variables) v = {v[0], v[0] + share * v[3], v[1], v[3]};
    const std::vector<double> fits = firstFits(species, ity, variables);
    const bool leading = std::min(fits[0], fits[1]) > std::max(fits[2], fits[3]);
    if (leading && fits[1] - fits[0] >= 0.00001 && std::llround(fits[0] * 1000.0) == std::llround(fits[1] * 1000.0))
      return variables;
  }
  return {};
}

// A ranking line's extra fit, as printed, from the first ranking of the print file.
std::string printedFit(const std::string& printed, const std::string& start) {
  const std::size_t ranking = printed.find("    N     Name Extra fit\n\n");
  const std::size_t line = printed.find("\n" + start, ranking);
  if (ranking == std::string::npos || line == std::string::npos) return {};
  return printed.substr(line + 15, printed.find('\n', line + 1) - line - 15);
}

TEST(ForwardSelection, TheBestCandidateIsAddedWhenFitsShareAThousandth) {
  const Rows species = SelectionRun::table(16);
  for (const auto& [name, ity] : {std::pair{"CCA", 1}, std::pair{"RDA", -1}}) {
    SCOPED_TRACE(name);
    const Rows variables = closeCandidates(species, ity);
    ASSERT_FALSE(variables.empty()) << "no close candidates";
    const std::vector<double> fits = firstFits(species, ity, variables);
    // No test; RETURN adds the best; the end.
    SelectionRun console("0\n\n0\n", EngineBuild::Console, species, variables, ity);
    ASSERT_EQ(console.select(), 0);
    EXPECT_EQ(console.result.selected, std::vector<int>{2});
    SelectionRun library("", EngineBuild::Library, species, variables, ity);
    library.replayAutomated("   0 = test\n\n 0\n");
    ASSERT_EQ(library.select(), 0);
    EXPECT_EQ(library.result.selected, std::vector<int>{2});
    // The print file tells them apart, in their columns: the best last.
    const std::string printed = console.printed();
    const std::string first = printedFit(printed, "    1 V1      "), second = printedFit(printed, "    2 V2      ");
    ASSERT_EQ(first.size(), 10u) << printed;
    ASSERT_EQ(second.size(), 10u) << printed;
    EXPECT_NE(first, second) << printed;
    EXPECT_TRUE(first.starts_with("  ") && second.starts_with("  ")) << printed;
    EXPECT_NEAR(std::stod(first), fits[0], 0.00005);
    EXPECT_NEAR(std::stod(second), fits[1], 0.00005);
    EXPECT_LT(printed.find("    1 V1      "), printed.find("    2 V2      "));
  }
}

TEST(ForwardSelection, CandidateTestModels) {
  // No permutations: one under the reduced model.
  SelectionRun none("1\n1\n\n-1\n0\n0\n");
  ASSERT_EQ(none.select(), 0);
  const std::string printed = none.printed();
  EXPECT_NE(printed.find(" Number of permutations=    0\n\n *** Permutation under reduced model ***\n"), std::string::npos);
  EXPECT_NE(printed.find("; number of permutations=     1)"), std::string::npos);
  // A positive count asks for the full model, which ten residual degrees of freedom allow.
  SelectionRun full("1\n1\n\n-1\n9\n0\n");
  ASSERT_EQ(full.select(), 0);
  EXPECT_EQ(full.printed().find("reduced model"), std::string::npos);
}

TEST(ForwardSelection, ACandidateWithoutResidualDegreesOfFreedomIsNotTested) {
  // Four samples: with two variables in the model a third leaves n - q - 2 = 0.
  SelectionRun r("1\n1\n\n1\n4\n-2\n19\n0\n", EngineBuild::Console, 4);
  ASSERT_EQ(r.select(), 0);
  EXPECT_EQ(r.result.selected, (std::vector<int>{1, 4}));
  const std::string printed = r.printed();
  EXPECT_NE(printed.find(" Environmental variable     2 tested\n Number of permutations=   19\n\n"
                         " Test of variable   2 cannot be done: no residual degrees of freedom\n"
                         " (    4 samples -    2 variables in the model - 2 =    0)\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find(" P-value"), std::string::npos);
  EXPECT_FALSE(r.shown("F_ratio"));
}

TEST(ForwardSelection, EveryCandidateAcceptedEndsWithItsEndLine) {
  SelectionRun r("0\n\n\n\n\n\n");
  ASSERT_EQ(r.select(), 0);
  EXPECT_EQ(r.result.selected.size(), 3u);  // the fourth adds nothing once its twin is in
  EXPECT_NE(r.printed().find(" No more variables to improve fit\n*** End of selection ***\n"), std::string::npos);
  const std::string log = r.logged();
  EXPECT_TRUE(log.ends_with("\n   0  = premature end of forward selection\n"));

  // Replayed, the selection skips to the end line and the next answer is left unread.
  SelectionRun replayed("");
  replayed.replayAutomated(log + "  7 = next question\n");
  ASSERT_EQ(replayed.select(), 0);
  EXPECT_EQ(replayed.result.selected, r.result.selected);
  std::string next;
  ASSERT_TRUE(replayed.engine.console.readAnswer(next));
  EXPECT_EQ(next, "  7 = next question");
}

// Variables 8 and 9, named by the answers, were dropped by the data (negligible variance): a
// file still holds a step for each, as its writer counts them. A replay passes over the steps
// up to that count, and a step naming a dropped variable stops the replay at its line.
TEST(ForwardSelection, AFilesStepsCountTheVariablesTheDataDropped) {
  std::string everyStep = "   0 = test\n";
  for (int k = 0; k < 6; ++k) everyStep += " ,,,,,,, = accept the variable\n";
  for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    SelectionRun replayed("", build);
    replayed.dropped = {8, 9};
    replayed.replayAutomated(everyStep + "  7 = next question\n");
    ASSERT_EQ(replayed.select(), 0) << replayed.message;
    EXPECT_EQ(replayed.result.selected.size(), 3u);
    std::string next;
    ASSERT_TRUE(replayed.engine.console.readAnswer(next));
    EXPECT_EQ(next, "  7 = next question");
  }

  struct Refused {
    EngineBuild build;
    int status;
    const char* said;
  };
  for (const Refused& c : {Refused{EngineBuild::Console, kConsoleOnlyStatus,
                                   "Incorrect variable # in forward selection: variable   9 has negligible variance: it is no "
                                   "candidate (line 4 of "},
                           Refused{EngineBuild::Library, 93,
                                   "Forward selection: Variable   9 has negligible variance: it is no candidate. (line 4 of "}}) {
    SelectionRun r("", c.build);
    r.dropped = {8, 9};
    r.replayAutomated("   0 = test\n ,,,,,,, = accept the best\n     9 = env. var. added or tested\n");
    EXPECT_EQ(r.select(), c.status);
    EXPECT_NE(r.message.find(c.said), std::string::npos) << r.message;
  }
}

TEST(ForwardSelection, LibraryStatuses) {
  struct Case {
    const char* answers;
    int status;
  };
  for (const Case c : {Case{"", 114}, Case{"   0 = test\n", 92}, Case{"   1 = test\n 1\n \n -9\n", 93}}) {
    SelectionRun r("", EngineBuild::Library);
    r.replayAutomated(c.answers);
    EXPECT_EQ(r.select(), c.status) << c.answers;
  }
}

}  // namespace
}  // namespace engine
