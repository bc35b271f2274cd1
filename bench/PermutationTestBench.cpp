// Monte Carlo permutation tests of the canonical axes on simulated community tables: 999
// permutations of the trace test and of the first-axis test on 1,000 samples by 300
// species with 10 environmental variables (and 2 covariables for the partial analysis),
// and 99 permutations of the trace test on 25,000 samples by 5,000 species; on one thread
// and on all of them (the figures are the same).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "selection/CandidateTest.h"
#include "permutation/CanonicalTest.h"
#include "permutation/PermutationRuns.h"
#include "generator/Community.h"
#include "tests/OrdinationHarness.h"
#include "permutation/tests/PermutationTables.h"
#include "SimulatedStore.h"

namespace {

// One simulated data set with its finished ordination, shared by the benchmarks that ask for the
// same size and kind of analysis.
struct Problem {
  engine::HarnessResult h;
  double trace = 0.0;
  std::vector<int> numbers;
  int presences = 0;
};

// Ten variables: the simulator's seven and three of their products.
engine::Rows tenVariables(const gradgen::Table& t) {
  // The cells start at 0, so a variable without an entry in a sample counts as 0 there, and so do
  // its products.
  engine::Rows rows(t.samples.size(), std::vector<double>(10, 0.0));
  for (std::size_t i = 0; i < t.samples.size(); ++i) {
    // Variable numbers count from 1, columns from 0: variable 7 goes to column 6. The simulator's
    // variables must stay within columns 0 to 6, because the products overwrite the last three.
    for (const gradgen::Entry& e : t.samples[i]) rows[i][static_cast<std::size_t>(e.variable - 1)] = e.value;
    // With 2, 3 and 5 in the first three columns, the products are 6, 10 and 15.
    rows[i][7] = rows[i][0] * rows[i][1];
    rows[i][8] = rows[i][0] * rows[i][2];
    rows[i][9] = rows[i][1] * rows[i][2];
  }
  return rows;
}

engine::Rows covariables(const gradgen::Table& t) {
  engine::Rows rows(t.samples.size(), std::vector<double>(static_cast<std::size_t>(t.variables), 0.0));
  for (std::size_t i = 0; i < t.samples.size(); ++i)
    for (const gradgen::Entry& e : t.samples[i]) rows[i][static_cast<std::size_t>(e.variable - 1)] = e.value;
  return rows;
}

// Simulates and analyses a data set on the first request and hands out the stored one afterwards.
// The reference stays valid while other problems are added, since a std::map does not move its
// elements.
const Problem& problem(int samples, int species, int ity, bool partial) {
  static std::map<std::tuple<int, int, int, bool>, Problem> cache;
  const auto key = std::make_tuple(samples, species, ity, partial);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const gradgen::Community c = gradgen::simulate({samples, species, 20240517, gradgen::Scale::Counts, "bench"});
  engine::AnalysisData data = benchdata::sparseStore(c.species);
  Problem p;
  // Counted before the store is moved into the ordination, after which data must not be read.
  p.presences = data.species.nocc();
  p.h = engine::runOrdination(std::move(data), ity, 4, tenVariables(c.environment),
                              partial ? covariables(c.covariables) : engine::Rows{});
  p.numbers = p.h.data.species.isampno;
  return cache[key] = std::move(p);
}

// One whole test as the engine runs it: design dialogue, observed statistics, the
// permutations and the report, with the answers "unrestricted, default seeds, -count".
void test(benchmark::State& state, int samples, int species, int ity, bool partial, int type, int count) {
  // Fetched before the timed loop, so the simulation and the ordination, done on the first call
  // for these arguments, are not in the reported time.
  const Problem& p = problem(samples, species, ity, partial);
  engine::CanonicalTestInput in;
  in.data = engine::fitsData(p.h);
  in.type = type;
  in.firstEigenvalue = p.h.axes[0].eigenvalue;
  in.total = p.h.st.total;
  in.samples = {p.h.data.species.nsamp, p.numbers};
  in.threads = static_cast<int>(state.range(0));
  {
    engine::PermutationFits fits(in.data);
    fits.useModel(false, false);
    // The identity order leaves each sample in its place, so this fit gives the trace of the
    // unpermuted data, computed by the same class as is used for permutation fits.
    std::vector<int> identity(static_cast<std::size_t>(in.data.n));
    for (std::size_t i = 0; i < identity.size(); ++i) identity[i] = static_cast<int>(i);
    in.trace = fits.fit(identity, identity).trace;
  }
  engine::CanonicalTestResult r;
  for (auto _ : state) {
    // For a count of 999 the typed text is 1, an empty line and -999. The stream is used up by a
    // run, so each iteration needs a new one, and a new engine with it.
    std::istringstream keyboard("1\n\n-" + std::to_string(count) + "\n");
    std::ostringstream screen;
    engine::Engine e(engine::EngineBuild::Console, keyboard, screen);
    r = canonicalTest(e, in);
  }
  // The counters come from the last iteration; the earlier results were overwritten.
  state.counters["P_trace"] = r.traceP;
  state.counters["P_first"] = r.firstP;
  state.counters["F_trace"] = r.traceF;
  state.counters["presences"] = p.presences;
}

// In these wrappers ity is 1 for the CCA runs and -1 for the RDA runs. The trace and first-axis
// benchmarks of one kind pass the same key to problem() and so test the same ordination.
void BM_CCA_trace_999(benchmark::State& s) { test(s, 1000, 300, 1, false, engine::kAllAxes, 999); }
void BM_CCA_first_999(benchmark::State& s) { test(s, 1000, 300, 1, false, engine::kFirstAxis, 999); }
void BM_RDA_trace_999(benchmark::State& s) { test(s, 1000, 300, -1, false, engine::kAllAxes, 999); }
void BM_RDA_first_999(benchmark::State& s) { test(s, 1000, 300, -1, false, engine::kFirstAxis, 999); }
void BM_PartialCCA_trace_999(benchmark::State& s) { test(s, 1000, 300, 1, true, engine::kAllAxes, 999); }
void BM_PartialCCA_first_999(benchmark::State& s) { test(s, 1000, 300, 1, true, engine::kFirstAxis, 999); }
void BM_CCA_trace_99_25000x5000(benchmark::State& s) { test(s, 25000, 5000, 1, false, engine::kAllAxes, 99); }

// The Monte Carlo test of one forward-selection candidate (the first variable, before any
// is chosen) with 499 permutations.
void BM_CandidateTest_499(benchmark::State& state) {
  // The same key as the CCA wrappers use, so the ordination is shared with them.
  const Problem& p = problem(1000, 300, 1, false);
  engine::CandidateTestInput in;
  in.data = engine::fitsData(p.h);
  // k has to be read here, before in.data.variables is set to 1, because it is the row length of
  // z.
  const std::size_t n = static_cast<std::size_t>(in.data.n), k = static_cast<std::size_t>(in.data.variables);
  std::vector<double> candidate(n);
  // z holds the samples row after row, so the first variable is every k-th value: with k = 10 the
  // elements 0, 10, 20 and so on.
  for (std::size_t i = 0; i < n; ++i) candidate[i] = p.h.z[i * k];
  in.data.explanatory = candidate;
  in.data.variables = 1;
  in.number = 1;
  in.total = p.h.st.total;
  in.threads = static_cast<int>(state.range(0));
  {
    engine::PermutationFits fits(in.data);
    fits.useModel(false, false);
    std::vector<int> identity(n);
    for (std::size_t i = 0; i < n; ++i) identity[i] = static_cast<int>(i);
    // With the candidate as the only explanatory variable, the trace of the unpermuted fit is what
    // it explains by itself.
    in.extraFit = fits.fit(identity, identity).trace;
  }
  double pValue = 0.0;
  for (auto _ : state) {
    // One answer is enough here, since the design is set directly on the engine below instead of
    // being asked for.
    std::istringstream keyboard("-499\n");
    std::ostringstream screen;
    engine::Engine e(engine::EngineBuild::Console, keyboard, screen);
    e.permutation.design = engine::PermutationDesign::unrestricted(in.data.n);
    pValue = engine::testCandidate(e, in).pValue;
  }
  state.counters["P"] = pValue;
}

// Defined above the registrations because objects of one source file are initialised in order, and
// BENCHMARK reads this value at start-up. Where it is 1, each benchmark is registered twice with
// the same argument.
const int kAllThreads = engine::permutationThreads();

}  // namespace

// Each Arg reaches the benchmark as state.range(0), the number of threads.
BENCHMARK(BM_CCA_trace_999)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CCA_first_999)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RDA_trace_999)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RDA_first_999)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialCCA_trace_999)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialCCA_first_999)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CandidateTest_499)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
// One iteration only, as a single run of this size is long enough to time.
BENCHMARK(BM_CCA_trace_99_25000x5000)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond)->Iterations(1);
