#pragma once
// Distribution functions of the model summaries and tests: the standard normal and Student's t
// quantiles, the regularized incomplete beta function and its inverse, and the F test.

namespace models {

// Lower-tail standard normal quantile by a rational approximation (error below 4.5e-4).
double NormalQuantile(double p);
// I_x(a, b); x at or below 0 gives 0, at or above 1 gives 1.
double IncompleteBeta(double x, double a, double b);
// The x in [0, 1] with I_x(a, b) = p.
double InverseIncompleteBeta(double p, double a, double b);
// Student's t quantile for df degrees of freedom.
double TQuantile(double p, double df);
// The upper-tail probability P(F(df1, df2) >= f); 1 when f is 0, negative or not a number, or a
// degree of freedom is not positive.
double FTestProbability(double f, float df1, float df2);

}  // namespace models
