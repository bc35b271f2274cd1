#pragma once
// Species scores of a linear method in the units of the data (negative scaling codes).

namespace engine {

// The factor sqrt(a / b) that turns the species scores into covariances with the sample
// scores, in the units of the data as read. totalSumOfSquares is the total the standardisation
// divided the data by (before it set the total to 1); grandTotal is G, the sum of the sample
// weights.
double covarianceScale(double totalSumOfSquares, double grandTotal);

}  // namespace engine
