#pragma once
// The text of the analysis report that ends a calculation (CR LF line ends).
#include <string>

#include "distord/core/DistordOptions.h"
#include "distord/core/PrincipalCoordinates.h"

namespace distord {

struct ReportFacts {
  int samples = 0;
  int species = 0;  // all species of the data file (data input only)
};

std::string analysisReport(const DistordOptions& options, const ReportFacts& facts,
                           const PrincipalCoordinates& coordinates);

}  // namespace distord
