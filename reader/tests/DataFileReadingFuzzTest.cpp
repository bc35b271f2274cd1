// Truncated and garbled data files must end with a message or a table, never a crash
// (the suite's tests also run under the address and undefined-behaviour sanitizers).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "tests/TempFile.h"

namespace datafile {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::vector<std::string>& seeds() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    for (const char* name : {"valley_species.dta", "valley_species_cond.dta", "valley_species_free.dta",
                             "valley_env.dta", "valley_cov.dta"})
      out.push_back(slurp(std::string(GRADIX_EXAMPLES_DIR) + "/" + name));
    out.push_back(
        " run\n GRADIX options --    5   2   0   1   0   0   0   0  1000\n\n Samp: Sample scores\n"
        "     N      NAME   AX1  AX2  AX3  AX4\n     1  Plot A    -321  150    5   -1\n");
    out.push_back(
        " run\n  CCA\t Canonical axes:\t 2\n\n\n Samp: Sample scores\n\n\n\n\n\n"
        "    1\t  Plot A  \t  -1.2345\t   0.5000\t   0.0000\t  12.0001\n");
    return out;
  }();
  return files;
}

// A small deterministic generator, so that a failure repeats.
struct Lcg {
  std::uint64_t state;
  std::uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 33);
  }
};

void expectMessageOrTable(const std::string& text, const std::string& what) {
  DataTable t = readDataTable(testfiles::write("fuzz.dta", text));
  if (t.info.ok) {
    EXPECT_EQ(t.values.size(), t.sampleNumbers.size() * static_cast<std::size_t>(t.info.nVariables)) << what;
    EXPECT_EQ(t.info.variableLabels.size(), static_cast<std::size_t>(t.info.nVariables)) << what;
    EXPECT_EQ(t.info.sampleLabels.size(), static_cast<std::size_t>(t.info.highestSample)) << what;
  } else {
    EXPECT_FALSE(t.info.message.empty()) << what;
  }
}

TEST(DataFileFuzz, TruncatedFiles) {
  for (std::size_t f = 0; f < seeds().size(); ++f) {
    const std::string& text = seeds()[f];
    ASSERT_FALSE(text.empty()) << "seed file " << f;
    const std::size_t step = text.size() / 97 + 1;
    for (std::size_t cut = 0; cut < text.size(); cut += step)
      expectMessageOrTable(text.substr(0, cut), "file " + std::to_string(f) + " cut at " + std::to_string(cut));
  }
}

TEST(DataFileFuzz, GarbledFiles) {
  const char alphabet[] = "0123456789 -+.,*/()IiFfEeDdXxTtAa:'\n\r\tGRADIX";
  Lcg rng{12345};
  for (std::size_t f = 0; f < seeds().size(); ++f) {
    for (int trial = 0; trial < 150; ++trial) {
      std::string text = seeds()[f];
      const int edits = 1 + static_cast<int>(rng.next() % 6);
      for (int e = 0; e < edits && !text.empty(); ++e) {
        std::size_t at = rng.next() % text.size();
        // Bias the edits toward the header, where the structure of the file is decided.
        if (rng.next() % 2 == 0) at %= std::min<std::size_t>(text.size(), 200);
        switch (rng.next() % 3) {
          case 0: text[at] = alphabet[rng.next() % (sizeof alphabet - 1)]; break;
          case 1: text.erase(at, 1 + rng.next() % 8); break;
          default: text.insert(at, 1, alphabet[rng.next() % (sizeof alphabet - 1)]); break;
        }
      }
      expectMessageOrTable(text, "file " + std::to_string(f) + " trial " + std::to_string(trial));
    }
  }
}

}  // namespace
}  // namespace datafile
