#pragma once
// The value texts the generalised linear and additive models' summaries share.

#include <string>

namespace models {

// "%.2f" from 1 up, else "%.5f".
std::string DevianceText(double value);
// "Failed" unless positive; "%.3f" below 1, "%.2f" below 1000, "%.2g" beyond.
std::string FText(double f);
// "Failed" from 1 up; "%.6f" down to 1e-6; "< 1.0e-6" below.
std::string PText(double p);
// "Failed" unless positive; "%.3f" up to 10000, "%.3g" beyond.
std::string AicText(double aic);
// The distribution and link of a family code 0..4; empty texts for another code.
std::string DistributionName(int family);
std::string LinkName(int family);

}  // namespace models
