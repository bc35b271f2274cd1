// Principal coordinates of 5,000 simulated samples of 200 species, as distord computes them
// (distances, then the axes kept): Bray-Curtis distances, whose axes are many, and Euclidean,
// whose axes are the 200 dimensions of the table.
#include <benchmark/benchmark.h>

#include "generator/Community.h"
#include "distord/core/DistanceMeasure.h"
#include "distord/core/PrincipalCoordinates.h"
#include "testing/RecordingPrompt.h"

namespace {

const distord::SampleTable& table() {
  static const distord::SampleTable t = [] {
    const gradgen::Community c = gradgen::simulate({5000, 200, 20240517, gradgen::Scale::Counts, "bench"});
    distord::SampleTable result;
    result.samples = 5000;
    result.species = c.species.variables;
    result.names = c.species.sampleLabels;
    result.values.assign(static_cast<std::size_t>(result.samples) * static_cast<std::size_t>(result.species), 0.0f);
    for (int i = 0; i < result.samples; ++i)
      for (const gradgen::Entry& e : c.species.samples[static_cast<std::size_t>(i)])
        result.at(i, e.variable - 1) = static_cast<float>(e.value);
    return result;
  }();
  return t;
}

void principalCoordinates(benchmark::State& state, int type) {
  const std::vector<char> kept(static_cast<std::size_t>(table().species), 1);
  int axes = 0;
  for (auto _ : state) {
    platformtest::RecordingPrompt prompt;
    distord::DistanceMatrix distances = distord::computeDistances(table(), type, kept);
    axes = distord::principalCoordinates(std::move(distances), false, prompt).axes;
  }
  state.counters["axes"] = axes;
}

}  // namespace

BENCHMARK_CAPTURE(principalCoordinates, euclidean_5000x200, 0)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(principalCoordinates, bray_curtis_5000x200, 2)->Unit(benchmark::kSecond)->Iterations(1);
