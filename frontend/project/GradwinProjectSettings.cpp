/*
 * Answers questions about the settings that follow from several fields at once, without changing
 * them. The rules on analysis types, scaling and result places come from engine::answers; the
 * functions here supply the counts and conditions those rules need.
 */
#include "project/GradwinProjectSettings.h"

#include <algorithm>

#include "dialogue/ConAnswers.h"

namespace gradwin {

bool isLinear(int t) { return engine::answers::isLinearAnalysis(t); }
bool isConstrained(int t) { return engine::answers::isCanonicalAnalysis(t); }
bool isHybrid(int t) { return engine::answers::isHybridAnalysis(t); }
bool isDetrended(int t) { return engine::answers::isDetrendedAnalysis(t); }

int availableEnv(const ProjectSettings& s) {
  return s.nEnv + static_cast<int>(s.envProducts.size()) - static_cast<int>(s.delEnv.size());
}

int availableSuppl(const ProjectSettings& s) {
  return s.nSuppl + static_cast<int>(s.supplProducts.size()) - static_cast<int>(s.delSuppl.size());
}

// Numbers start at 1 and run through the variables, then their products, while delEnv counts from
// 0. With nEnv 6 and two products, 7 is the first product, excluded if delEnv holds 6.
bool isSelectionCandidate(const ProjectSettings& s, int number) {
  return number >= 1 && number <= s.nEnv + static_cast<int>(s.envProducts.size()) &&
         std::find(s.delEnv.begin(), s.delEnv.end(), number - 1) == s.delEnv.end();
}

bool namesEnvFile(const ProjectSettings& s) { return !s.envFile.empty() && s.nEnv > 0; }
bool namesCovarFile(const ProjectSettings& s) { return !s.covarFile.empty() && s.nCovar > 0; }

std::size_t resultCodePlaces(const ProjectSettings& s) {
  // An automatic selection that chose nothing counts as having no environmental variables.
  const bool noneSelected = s.forwardSelection && s.autoSelection && s.nothingSelected;
  return engine::answers::resultPlaces(namesEnvFile(s) && availableEnv(s) > 0 && !noneSelected);
}

std::size_t supplResultCodePlaces(const ProjectSettings& s) {
  return engine::answers::passiveResultPlaces(availableSuppl(s) > 0, s.supplAnalysis);
}

bool asksScaling(const ProjectSettings& s) { return engine::answers::asksScaling(s.analysisType, s.detrending); }

bool contains(const std::vector<int>& list, int key) { return std::find(list.begin(), list.end(), key) != list.end(); }

}  // namespace gradwin
