#pragma once
// The command line of gradgen.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "generator/DataFileForms.h"
#include "generator/Species.h"

namespace gradgen {

struct Options {
  int samples = 0;
  int species = 0;
  std::uint64_t seed = 1;
  Form form = Form::Full;
  Scale scale = Scale::Counts;
  std::string out;           // prefix of the file names
  bool environment = false;  // also write PREFIX_env.dta
  bool covariables = false;  // also write PREFIX_cov.dta
  bool help = false;
};

extern const char* const kUsage;

// The options of the arguments (program name excluded); nothing, with the reason in error,
// when they are wrong.
std::optional<Options> parseOptions(std::span<char* const> arguments, std::string& error);

}  // namespace gradgen
