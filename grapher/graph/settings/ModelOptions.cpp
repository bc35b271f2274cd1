/*
 * Stores, loads and limits the default options of the three kinds of response model. Each
 * Serialize passes its field list to SerializeWhole, which protects the record from a load that
 * breaks off. Loading accepts the numbers as they come, so Limit has to follow before they are
 * used.
 */
#include "graph/settings/ModelOptions.h"

#include <cmath>

#include "datafilewriter/ReadBackText.h"

namespace graph {
namespace {

// A flag that only the stored word 1 sets.
void IoStrictFlag(grapher::Archive& ar, bool& flag) {
  // Goes through a whole word: a stored 2 loads as false.
  std::int32_t word = flag ? 1 : 0;
  ar.Io(word);
  if (ar.IsLoading()) flag = word == 1;
}

// Loads into a copy and takes it only when every field has been read.
template <class Record>
void SerializeWhole(grapher::Archive& ar, Record& record, void (*fields)(grapher::Archive&, Record&)) {
  if (ar.IsStoring()) {
    fields(ar, record);
    return;
  }
  // An archive error thrown while the fields are read leaves the caller's record as it was.
  Record loaded = record;
  fields(ar, loaded);
  record = loaded;
}

// False for not-a-number, since both comparisons fail.
bool InRange(float value, float lo, float hi) { return value >= lo && value <= hi; }

}  // namespace

void GlmOrGamOptions::SerializeCommon(grapher::Archive& ar) {
  ar.Io(family);
  IoStrictFlag(ar, selection);
  ar.Io(binomialTotalMode);
}

void GlmOrGamOptions::LimitCommon() {
  if (family < kFamilyGaussian || family > kFamilyGammaLog) family = kFamilyGaussian;
  if (binomialTotalMode < kBinarize || binomialTotalMode > kAskForTotal) binomialTotalMode = kMaximumTotal;
}

void GlmOptions::Serialize(grapher::Archive& ar) {
  // The fields must be reached through r, which is the copy when loading. The record type is
  // spelled out because it cannot be deduced from a lambda.
  SerializeWhole<GlmOptions>(ar, *this, [](grapher::Archive& a, GlmOptions& r) {
    r.SerializeCommon(a);
    a.Io(r.degree);
    a.Io(r.entryThreshold);
    IoStrictFlag(a, r.interaction);
  });
}

void GlmOptions::Limit() {
  LimitCommon();
  if (degree < 1 || degree > 3) degree = 1;
  if (UsesAic())
    entryThreshold = kAicThreshold;
  else if (!InRange(entryThreshold, kMinThreshold, kMaxThreshold))
    entryThreshold = std::isnan(entryThreshold) || entryThreshold < kMinThreshold ? kMinThreshold : kMaxThreshold;
}

void GamOptions::Serialize(grapher::Archive& ar) {
  SerializeWhole<GamOptions>(ar, *this, [](grapher::Archive& a, GamOptions& r) {
    r.SerializeCommon(a);
    a.Io(r.df1);
    a.Io(r.df2);
  });
}

float GamOptions::LimitDf(float df) {
  // Written as a negation so that not-a-number also gets the lower limit.
  if (!(df >= kMinDf)) return kMinDf;
  return df > kMaxDf ? kMaxDf : df;
}

void GamOptions::Limit() {
  LimitCommon();
  df1 = LimitDf(df1);
  df2 = LimitDf(df2);
}

void LoessOptions::Serialize(grapher::Archive& ar) {
  SerializeWhole<LoessOptions>(ar, *this, [](grapher::Archive& a, LoessOptions& r) {
    a.Io(r.degree);
    // The archive holds the span as a float, while the record keeps a double.
    float stored = static_cast<float>(r.span);
    a.Io(stored);
    if (a.IsLoading()) r.span = datafile::typedValue(stored);
    for (bool* flag : {&r.dropSquare[0], &r.dropSquare[1], &r.parametric[0], &r.parametric[1], &r.normalize, &r.robust})
      a.Io(*flag);
  });
}

// A span out of range, or not-a-number, takes the default and not the nearest limit.
double LoessOptions::LimitSpan(double value) { return value >= kMinSpan && value <= kMaxSpan ? value : kDefaultSpan; }

void LoessOptions::Limit() {
  if (degree != 1 && degree != 2) degree = 1;
  span = LimitSpan(span);
}

}  // namespace graph
