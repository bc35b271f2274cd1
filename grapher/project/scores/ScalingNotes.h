#pragma once
// What a diagram's rescaling did to the scores it draws, as lines of the project log: the SOL
// file holds the scores unscaled, and whoever reads positions off the figure needs the factors.
#include <string>

namespace grapher {

// Scores of one kind drawn alone at the scaling that suits them: each axis times the square
// (or, under symmetric scaling, the fourth) root of its eigenvalue. Axes count from 0.
std::string OptimalScalingNote(const std::string& kind, bool fourthRoot, int axisA, float factorA, int axisB,
                               float factorB);
// Scores of one kind drawn times one factor so that they share the diagram with the others.
std::string CommonScaleNote(const std::string& kind, float factor);

}  // namespace grapher
