#pragma once
// Classifications built from the values of variables: all distinct values, intervals of the
// same length, intervals with a similar count, chosen thresholds and combined dummy variables.
#include <functional>
#include <string>
#include <vector>

#include "project/ProjectLog.h"
#include "project/selections/ClassInfo.h"
#include "project/UserMessages.h"

namespace grapher {

// One variable as the builders read it: its values, the item numbers they belong to (in value
// order; empty when unknown) and its name.
struct ClassSource {
  std::vector<float> values;
  std::vector<int> dataItems;
  std::string name;
};

// The "Confirm Class Boundaries" step: the user confirms or edits the limits; false cancels.
using ConfirmLimits = std::function<bool(std::vector<float>& limits)>;

// Each fills a classification of `items` (the item numbers of the type in index-variable order).
bool BuildFromDistinctValues(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source);
bool BuildEqualIntervals(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source, int intervals,
                         const ConfirmLimits& confirm);
bool BuildSimilarCounts(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source, int intervals,
                        const ConfirmLimits& confirm);
bool BuildSelectedThresholds(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source,
                             const ConfirmLimits& confirm);
bool BuildFromThresholds(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source,
                         const std::vector<float>& limits);
// A sample with more than one dummy set is reported to the log.
bool BuildFromDummies(CClassInfo& classes, const std::vector<int>& items, const std::vector<ClassSource>& dummies,
                      UserMessages& messages, ProjectLogSink& log);

}  // namespace grapher
