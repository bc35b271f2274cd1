#pragma once
// One simulated survey: the species table and the tables that explain it, all for the same
// sites. The three tables come from one seed whatever is written of them.
#include <cstdint>
#include <string>

#include "generator/Species.h"
#include "generator/Table.h"

namespace gradgen {

struct Settings {
  int samples = 0;
  int species = 0;
  std::uint64_t seed = 1;
  Scale scale = Scale::Counts;
  std::string name;  // begins the title lines
};

struct Community {
  Table species;
  Table environment;
  Table covariables;
};

Community simulate(const Settings& settings);

}  // namespace gradgen
