/*
 * Derives small facts about a project, such as its analysis family and variable counts, from the
 * record's fields alone.
 */
#include "ProjectSettings.h"

#include <algorithm>

namespace gradwin {

bool isLinear(int t) { return t >= 1 && t <= 3; }
// Each family of three opens with its unconstrained member: 4 % 3 is 1, while 5 and 6 leave 2 and
// 0.
bool isConstrained(int t) { return t >= 1 && t <= 9 && t % 3 != 1; }
bool isHybrid(int t) { return t == 3 || t == 6 || t == 9; }
bool isDetrended(int t) { return t >= 7 && t <= 9; }

// 5 variables, 2 products and 1 deletion give 6.
int availableEnv(const ProjectSettings& s) {
  return s.nEnv + static_cast<int>(s.envProducts.size()) - static_cast<int>(s.delEnv.size());
}

bool namesEnvFile(const ProjectSettings& s) { return !s.envFile.empty() && s.nEnv > 0; }
bool namesCovarFile(const ProjectSettings& s) { return !s.covarFile.empty() && s.nCovar > 0; }

std::size_t resultCodePlaces(const ProjectSettings& s) {
  return namesEnvFile(s) && availableEnv(s) > 0 ? kResultItems : kScoreItems;
}

bool asksScaling(const ProjectSettings& s) { return !(isDetrended(s.analysisType) && s.detrending == 1); }

bool contains(const std::vector<int>& list, int key) { return std::find(list.begin(), list.end(), key) != list.end(); }

}  // namespace gradwin
