/*
 * Turns the values of variables into one class byte per item of a CClassInfo. The interval and
 * threshold builders differ in how they find limits; they hand these to the confirm callback,
 * which may edit them or cancel, and then to BuildFromThresholds. That function and
 * BuildFromDistinctValues place the items with Assign, while BuildFromDummies writes the bytes
 * itself. Finish comes last: it stores names and count and drops empty classes, so the names must
 * already stand in class number order. A cancelled build leaves the classification as it was.
 */
#include "project/selections/ClassBuilders.h"

#include <algorithm>

#include "project/numeric/NumberFormat.h"
#include "project/numeric/ValueScale.h"
#include "project/numeric/VectorStats.h"
#include "project/ProjectLog.h"

namespace grapher {
namespace {

// Dummy variables hold 0 or 1, without units: a value above this is a 1.
constexpr double kDummyZero = 0.000001;
// With "Missing values" added, 63 value classes reach the 64 that CClassInfo allows.
constexpr int kMostValueClasses = 63;
// 62 dummies plus "OTHER" and "MissingEntries" make 64 classes.
constexpr int kMostDummies = 62;

// The class of a value: the first limit it does not exceed (values equal to a limit, within
// `same`, belong to it), or the number of limits when it lies above all of them.
int ClassOf(double value, const std::vector<float>& limits, double same) {
  // The search stops at the first fit, so the limits must ascend. With limits 2 and 5, the value 2
  // gives class 0, 3 gives class 1 and 7 gives class 2.
  for (std::size_t k = 0; k < limits.size(); ++k)
    if (value <= limits[k] + same) return static_cast<int>(k);
  return static_cast<int>(limits.size());
}

// Classes every item by its value through the limits; items without a value go to one more
// class, "Missing values". Returns the number of classes used.
int Assign(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source,
           const std::vector<float>& limits, int valueClasses, std::vector<std::string>& names) {
  classes.SetItemCount(static_cast<int>(items.size()));
  bool missing = false;
  const double same = SameValueTolerance(LargestMagnitude(source.values));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto at = std::find(source.dataItems.begin(), source.dataItems.end(), items[i]);
    const std::size_t position = static_cast<std::size_t>(at - source.dataItems.begin());
    // Item numbers and values are paired by position, so an item counts as missing when its number
    // is not listed and also when its place lies beyond the last value.
    if (at == source.dataItems.end() || position >= source.values.size()) {
      classes.Classes()[i] = static_cast<std::uint8_t>(valueClasses);
      missing = true;
    } else {
      // The cap keeps a value out of class number valueClasses, which belongs to the missing
      // items.
      classes.Classes()[i] = static_cast<std::uint8_t>(std::min(ClassOf(source.values[position], limits, same), valueClasses - 1));
    }
  }
  if (missing) names.push_back("Missing values");
  return static_cast<int>(names.size());
}

void Finish(CClassInfo& classes, std::vector<std::string> names, const std::string& name) {
  // SetItemCount left the count at 1, and RemoveEmptyClasses walks down from the count, so the
  // real count has to be stored before that call.
  classes.SetClassCountField(static_cast<int>(names.size()));
  classes.ClassNames() = std::move(names);
  if (!name.empty()) classes.SetName("Classification from values of " + name);
  classes.RemoveEmptyClasses();
}

}  // namespace

bool BuildFromDistinctValues(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source) {
  std::vector<float> sorted(source.values);
  std::sort(sorted.begin(), sorted.end());
  std::vector<float> distinct;
  bool overflow = false;
  const double same = SameValueTolerance(LargestMagnitude(sorted));
  for (float v : sorted) {
    // Each entry is the smallest value of its group; later values within the tolerance of it join
    // it and get no class of their own.
    if (!distinct.empty() && v <= static_cast<double>(distinct.back()) + same) continue;
    if (static_cast<int>(distinct.size()) == kMostValueClasses) {
      overflow = true;
      // A 64th distinct value has turned up. Keeping 62 limits leaves the 63rd class for
      // everything above the last of them, so there are 62 names with "=" and one with ">".
      distinct.resize(kMostValueClasses - 1);
      break;
    }
    distinct.push_back(v);
  }
  std::vector<std::string> names;
  for (float d : distinct) names.push_back(source.name + " = " + FormatTrimmed(d));
  if (overflow) names.push_back(source.name + " > " + FormatTrimmed(distinct.back()));
  Assign(classes, items, source, distinct, static_cast<int>(names.size()), names);
  Finish(classes, std::move(names), source.name);
  return true;
}

bool BuildFromThresholds(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source,
                         const std::vector<float>& limits) {
  std::vector<std::string> names;
  // The loop runs one past the last limit, because n limits separate n + 1 classes.
  for (std::size_t k = 0; k <= limits.size(); ++k) names.push_back(source.name + "-" + std::to_string(k + 1));
  Assign(classes, items, source, limits, static_cast<int>(names.size()), names);
  Finish(classes, std::move(names), source.name);
  return true;
}

bool BuildEqualIntervals(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source, int intervals,
                         const ConfirmLimits& confirm) {
  if (source.values.empty()) return false;
  intervals = std::max(intervals, 1);
  float min = 0, max = 0;
  GetMinMax(source.values, min, max);
  const float width = (max - min) / intervals;
  std::vector<float> limits;
  float limit = min;
  // Only the inner boundaries are limits: from 0 to 10 with 4 intervals the width is 2.5 and the
  // limits are 2.5, 5 and 7.5. A single interval has none, so there is nothing to confirm.
  for (int k = 1; k < intervals; ++k) limits.push_back(limit += width);
  if (intervals >= 2 && !confirm(limits)) return false;
  return BuildFromThresholds(classes, items, source, limits);
}

bool BuildSimilarCounts(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source, int intervals,
                        const ConfirmLimits& confirm) {
  int distinct = 0;
  float min = 0, max = 0;
  CountDistinctValues(source.values, distinct, min, max);
  std::vector<float> limits;
  const int count = ComputeClassLimits(source.values, std::max(intervals, 1), distinct, limits);
  if (count > 1 && !confirm(limits)) return false;
  return BuildFromThresholds(classes, items, source, limits);
}

bool BuildSelectedThresholds(CClassInfo& classes, const std::vector<int>& items, const ClassSource& source,
                             const ConfirmLimits& confirm) {
  const float median = GetQuantile(source.values, 0.5);
  std::vector<float> limits;
  // A quartile equal to the median is left out, as it would repeat a limit and create an empty
  // class. Quartiles of 1, 1 and 3 give the limits 1 and 3.
  if (const float q = GetQuantile(source.values, 0.25); q < median) limits.push_back(q);
  limits.push_back(median);
  if (const float q = GetQuantile(source.values, 0.75); q > median) limits.push_back(q);
  if (!confirm(limits)) return false;
  // The callback may have changed the limits in any order, but ClassOf needs them ascending.
  std::sort(limits.begin(), limits.end());
  return BuildFromThresholds(classes, items, source, limits);
}

bool BuildFromDummies(CClassInfo& classes, const std::vector<int>& items, const std::vector<ClassSource>& dummies,
                      UserMessages& messages, ProjectLogSink& log) {
  if (static_cast<int>(dummies.size()) > kMostDummies)
    messages.Show("There are too many dummy variables selected!\r\nOnly the first 62 will be used.",
                  UserMessages::Icon::Exclamation, 0);
  const int used = std::min(static_cast<int>(dummies.size()), kMostDummies);
  const std::uint8_t other = static_cast<std::uint8_t>(used);
  const std::uint8_t missing = static_cast<std::uint8_t>(used + 1);
  classes.SetItemCount(static_cast<int>(items.size()));
  // An item stays in "OTHER" unless some dummy claims it or lacks a value for it.
  std::fill(classes.Classes().begin(), classes.Classes().end(), other);
  bool anyMissing = false;
  for (int d = 0; d < used; ++d) {
    const ClassSource& dummy = dummies[d];
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::uint8_t& entry = classes.Classes()[i];
      const auto at = std::find(dummy.dataItems.begin(), dummy.dataItems.end(), items[i]);
      const std::size_t position = static_cast<std::size_t>(at - dummy.dataItems.begin());
      if (at == dummy.dataItems.end() || position >= dummy.values.size()) {
        // One missing entry outweighs every dummy: it replaces a class already given, and the
        // tests below never change it back.
        entry = missing;
        anyMissing = true;
        continue;
      }
      if (dummy.values[position] <= kDummyZero) continue;
      // The first dummy that is set decides the class. A later one that is also set changes
      // nothing and is only logged.
      if (entry == other) {
        entry = static_cast<std::uint8_t>(d);
      } else if (entry != missing) {
        AddToProjectLog(log,
                        "Sample " + std::to_string(items[i]) +
                            " has nonzero value for more than one\r\nof the selected dummy variables!\r\n",
                        kLogSkipped);
      }
    }
  }
  // The order must match the numbers given above: the dummies from 0, then other, then missing.
  std::vector<std::string> names;
  for (int d = 0; d < used; ++d) names.push_back(dummies[d].name);
  names.push_back("OTHER");
  if (anyMissing) names.push_back("MissingEntries");
  Finish(classes, std::move(names), std::string());
  return true;
}

}  // namespace grapher
