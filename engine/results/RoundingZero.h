#pragma once
// Values that are zero by construction come out of sums of products as rounding: a few units of
// the last place of the terms summed. Written with four significant digits, they would read as
// numbers (-0.9020E-16) and be drawn as arrows. These helpers say which are zero.
namespace engine {

// A sum of n terms of at most `scale` in magnitude carries rounding of about n * 1.1e-16 * scale;
// the fraction allows for a hundred thousand terms. A value this far below its scale shows no
// significant digit of the data, in any units, since the scale carries the same units.
inline constexpr double kRoundingFraction = 1e-11;

// `value`, or 0 where it lies within rounding of zero against `scale` (the magnitude of the
// terms it was summed from, in its own units).
double withoutRounding(double value, double scale);

// The axes that the environmental variables span in a constrained analysis: once the
// canonical axes and the detrending terms put in the variables' space use it up, every later
// axis is made orthogonal to it, and the variables take no part in those axes. 4 where no
// axis is free of them: an analysis without canonical axes, detrending by segments (which
// does not make the later axes orthogonal) or rank steps (which put the canonical scores
// outside the variables' space).
struct VariableSpace {
  int independent = 0;  // the variables the sweep accepted
  int ity = 1;
  int iord = 0;
  int jord = 0;
};
// After axis `axis` (1-3) of the extraction: `canonical`, the canonical axes; `termsInSpace`,
// the detrending terms put in the variables' space so far. `axis` where the space is used up,
// else 4.
int spannedAxes(const VariableSpace& space, int canonical, int termsInSpace, int axis);

}  // namespace engine
