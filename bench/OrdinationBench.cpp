// Extraction of four ordination axes on simulated community tables, with the preparation an
// analysis makes first (standardisation, explanatory variables and their swept inverse).
#include <benchmark/benchmark.h>

#include <map>

#include "generator/Community.h"
#include "tests/OrdinationHarness.h"
#include "SimulatedStore.h"

namespace {

// Times ordinations of simulated tables in two sizes, without and with environmental variables.
// problem() simulates a table the first time its size is asked for and keeps it, so the CA and CCA
// runs of one size work on the same data and simulation stays out of the timing loop. extract()
// runs the engine on that data and reports the first eigenvalue.
struct Problem {
  engine::AnalysisData data;
  engine::Rows env;
};

// The simulated species table as the engine's sparse store, and its environmental table.
const Problem& problem(int samples, int species) {
  static std::map<std::pair<int, int>, Problem> cache;
  auto it = cache.find({samples, species});
  if (it != cache.end()) return it->second;
  const gradgen::Community c = gradgen::simulate({samples, species, 20240517, gradgen::Scale::Counts, "bench"});
  Problem p;
  p.data = benchdata::sparseStore(c.species);
  p.env.assign(c.environment.samples.size(), std::vector<double>(static_cast<std::size_t>(c.environment.variables), 0.0));
  // Entries number their variables from 1 and the row is indexed from 0; variables without an
  // entry keep the 0.0 set above.
  for (std::size_t i = 0; i < c.environment.samples.size(); ++i)
    for (const gradgen::Entry& e : c.environment.samples[i]) p.env[i][static_cast<std::size_t>(e.variable - 1)] = e.value;
  // The reference stays valid when other sizes are added later, because inserting into a std::map
  // does not move its elements.
  return cache[{samples, species}] = std::move(p);
}

void extract(benchmark::State& state, int samples, int species, bool constrained) {
  const Problem& p = problem(samples, species);
  double first = 0.0;
  for (auto _ : state) {
    // The 4 goes with the environmental rows and the 0 with an empty table, so the two conditions
    // must switch together.
    const engine::HarnessResult r = engine::runOrdination(p.data, 1, constrained ? 4 : 0, constrained ? p.env : engine::Rows{});
    first = r.axes[0].eigenvalue;
  }
  state.counters["lambda1"] = first;
}

void BM_CA_1000x300(benchmark::State& state) { extract(state, 1000, 300, false); }
void BM_CCA_1000x300(benchmark::State& state) { extract(state, 1000, 300, true); }
void BM_CA_25000x5000(benchmark::State& state) { extract(state, 25000, 5000, false); }
void BM_CCA_25000x5000(benchmark::State& state) { extract(state, 25000, 5000, true); }

}  // namespace

BENCHMARK(BM_CA_1000x300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CCA_1000x300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CA_25000x5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CCA_25000x5000)->Unit(benchmark::kMillisecond)->Iterations(1);
