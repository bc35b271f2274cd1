#pragma once
// Where each kind of output goes: nowhere (0), the print file (1), the SOL file (2) or
// both (3); 4-6 the same with the screen as well. Asked once for the correlations of the
// environmental variables and once for the eight kinds of result table.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Engine.h"

namespace engine {

// Codes of the result items: species scores, sample scores, regression coefficients,
// t-values, inter-set correlations, environmental biplot, centroids, linear combinations.
using ResultCodes = std::array<int, 8>;

struct ResultItemsQuestion {
  std::string title;     // shown in the heading
  int solLevel = 0;      // 0: no SOL file
  int nextAnalysis = 0;  // 0 first analysis, 1 same data, 2 passive analysis of other
                         // environmental variables, 3 the same with regressions
  int environmentalVariables = 0;
  int samples = 0;
};

// The single question: one code in 0-4, `current` the default.
int outDlg(Engine& engine, std::string_view title, int solLevel, int current);

// The result items that the analysis can give are asked on one line, with the defaults
// of the settings; the others are 0.
ResultCodes outDlg(Engine& engine, const ResultItemsQuestion& question);

// Checks the codes in order and, without a SOL file, turns SOL-file requests into
// print-file ones. True when an illegal code was found (checking stops there).
bool outChk(Engine& engine, std::span<int> codes, int solLevel);

}  // namespace engine
