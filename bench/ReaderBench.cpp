// Reading simulated community tables of benchmark size through the data-file reader.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "generator/Community.h"
#include "DataFileReading.h"
#include "generator/DataFileForms.h"
#include "format/FormatWriter.h"

namespace {

// Writes the table once per process and returns its path.
const std::string& tableFile(int samples, int species, gradgen::Form form) {
  // The paths are returned by reference, which stays valid as further tables are added to the map.
  static std::map<std::string, std::string> paths;
  // The form is part of the key, so the same table in two forms gets two files: 1000x300_ followed
  // by the form's number.
  const std::string key = std::to_string(samples) + "x" + std::to_string(species) + "_" +
                          std::to_string(static_cast<int>(form));
  auto it = paths.find(key);
  if (it != paths.end()) return it->second;
  // The name is the same in each process, and opening the stream empties a file left by an earlier
  // one.
  const std::string path = (std::filesystem::temp_directory_path() / ("gradix_bench_" + key + ".dta")).string();
  const gradgen::Community community = gradgen::simulate({samples, species, 20240517, gradgen::Scale::Counts, "bench"});
  std::ofstream out(path, std::ios::binary);
  gradgen::writeDataFile(out, community.species, form);
  // The stream is closed as the function returns, so the caller finds the whole table on the disk.
  return paths[key] = path;
}

void readTable(benchmark::State& state, int samples, int species, gradgen::Form form) {
  // Writing the table happens here, outside the timed loop.
  const std::string& path = tableFile(samples, species, form);
  std::size_t values = 0;
  for (auto _ : state) {
    datafile::DataTable t = datafile::readDataTable(path);
    if (!t.info.ok) state.SkipWithError(t.info.message.c_str());
    values = t.values.size();
    benchmark::DoNotOptimize(t.values.data());
  }
  state.counters["values"] = static_cast<double>(values);
  // Bytes are counted as the size of the text file times the iterations, so the rate is that of
  // the file read, not of the values stored.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_ReadFull_1000x300(benchmark::State& state) { readTable(state, 1000, 300, gradgen::Form::Full); }
void BM_ReadCondensed_1000x300(benchmark::State& state) { readTable(state, 1000, 300, gradgen::Form::Condensed); }
void BM_ReadFree_1000x300(benchmark::State& state) { readTable(state, 1000, 300, gradgen::Form::Free); }
void BM_ReadCondensed_25000x5000(benchmark::State& state) { readTable(state, 25000, 5000, gradgen::Form::Condensed); }

void BM_WriteScoreRows(benchmark::State& state) {
  // Compiled once outside the loop, so that only the formatting of rows is timed.
  const fmtio::Format row = fmtio::Format::compile("(I5,1X,A4,1X,A4,4(1X,F9.4))");
  for (auto _ : state) {
    for (int i = 1; i <= 1000; ++i) {
      // Seven items for the seven fields: an integer, two texts and four reals. The first real
      // runs from 0.001234 to 1.234 and the second from -0.5 to -500, while -0.00005 sits at the
      // rounding edge of four decimals.
      const fmtio::OutItem items[] = {static_cast<long long>(i), std::string_view("Gani"), std::string_view(".beb"),
                                      i * 0.001234, -i * 0.5, 3.14159, -0.00005};
      benchmark::DoNotOptimize(fmtio::formatLines(row, items));
    }
  }
  // Each iteration formats 1,000 rows, which makes the item rate one of rows per second.
  state.SetItemsProcessed(state.iterations() * 1000);
}

}  // namespace

BENCHMARK(BM_ReadFull_1000x300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCondensed_1000x300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFree_1000x300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCondensed_25000x5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WriteScoreRows)->Unit(benchmark::kMicrosecond);
