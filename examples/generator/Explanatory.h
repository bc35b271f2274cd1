#pragma once
// The tables that explain the species: measured environmental variables with the management
// factor as 0/1 dummy variables, and the covariables of the survey (year and effort).
#include <cstdint>
#include <vector>

#include "generator/Sites.h"
#include "generator/Table.h"

namespace gradgen {

// Moisture (index 0-10), soil depth (cm) and pH, each a noisy measure of the gradients,
// then one dummy variable per management level. Titles are left empty.
Table environmentTable(const std::vector<Site>& sites, std::uint64_t seed);
Table covariableTable(const std::vector<Site>& sites);

}  // namespace gradgen
