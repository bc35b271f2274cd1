// A fuzzer's target run once on each seed, without fuzzing: seedcheck_NAME SEED... (files, or
// folders of them). Names every seed that does not reach the code the fuzzer is meant for
// (Reach.h) and exits with status 1 when there is one, or when no seed was given. A file
// named crash-* is an input that once broke the code, kept beside the seeds so that every run
// tries it again: it is run, but need not reach that code.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the fuzzers that write a seed of their own when GRADIX_FUZZ_SEED is set.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// The seeds named, in full (the targets change the current folder), folders opened.
std::vector<fs::path> seedsOf(int argc, char** argv) {
  std::vector<fs::path> seeds;
  for (int k = 1; k < argc; ++k) {
    const fs::path given = fs::absolute(argv[k]);
    if (!fs::is_directory(given)) {
      seeds.push_back(given);
      continue;
    }
    std::vector<fs::path> inFolder;
    for (const auto& entry : fs::directory_iterator(given))
      if (entry.is_regular_file()) inFolder.push_back(entry.path());
    std::sort(inFolder.begin(), inFolder.end());
    seeds.insert(seeds.end(), inFolder.begin(), inFolder.end());
  }
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  const std::vector<fs::path> seeds = seedsOf(argc, argv);
  if (seeds.empty()) {
    std::cerr << argv[0] << ": no seed given\n";
    return 1;
  }
  int stopped = 0;
  for (const fs::path& seed : seeds) {
    std::ifstream in(seed, std::ios::binary);
    if (!in) {
      std::cerr << seed.string() << ": cannot be read\n";
      ++stopped;
      continue;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzzing::takeReached();
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    if (!fuzzing::takeReached() && !seed.filename().string().starts_with("crash-")) {
      std::cerr << seed.string() << ": does not reach the code the fuzzer is meant for\n";
      ++stopped;
    }
  }
  std::cout << seeds.size() << " seeds run, " << stopped << " stopping short of the code the fuzzer is meant for\n";
  return stopped == 0 ? 0 : 1;
}
