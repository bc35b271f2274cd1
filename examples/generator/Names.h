#pragma once
// Invented labels of at most 8 characters: Latin-looking species abbreviations such as
// "Lomi.tar" (genus and epithet) and plot names R01, R02, ...
#include <vector>
#include <string>

#include "generator/Rng.h"

namespace gradgen {

std::vector<std::string> speciesLabels(int count, Rng& rng);
std::vector<std::string> sampleLabels(int count);

}  // namespace gradgen
