#include "graph/settings/ModelOptions.h"

#include <cmath>

namespace graph {
namespace {

// A flag that only the stored word 1 sets.
void IoStrictFlag(grapher::Archive& ar, bool& flag) {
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
  Record loaded = record;
  fields(ar, loaded);
  record = loaded;
}

bool InRange(float value, float lo, float hi) { return value >= lo && value <= hi; }

}  // namespace

void CGlmOrGamOptions::SerializeCommon(grapher::Archive& ar) {
  ar.Io(family);
  IoStrictFlag(ar, selection);
  ar.Io(binomialTotalMode);
}

void CGlmOrGamOptions::LimitCommon() {
  if (family < kFamilyGaussian || family > kFamilyGammaLog) family = kFamilyGaussian;
  if (binomialTotalMode < kBinarize || binomialTotalMode > kAskForTotal) binomialTotalMode = kMaximumTotal;
}

void CGlmOptions::Serialize(grapher::Archive& ar) {
  SerializeWhole<CGlmOptions>(ar, *this, [](grapher::Archive& a, CGlmOptions& r) {
    r.SerializeCommon(a);
    a.Io(r.degree);
    a.Io(r.entryThreshold);
    IoStrictFlag(a, r.interaction);
  });
}

void CGlmOptions::Limit() {
  LimitCommon();
  if (degree < 1 || degree > 3) degree = 1;
  if (UsesAic())
    entryThreshold = kAicThreshold;
  else if (!InRange(entryThreshold, kMinThreshold, kMaxThreshold))
    entryThreshold = std::isnan(entryThreshold) || entryThreshold < kMinThreshold ? kMinThreshold : kMaxThreshold;
}

void CGamOptions::Serialize(grapher::Archive& ar) {
  SerializeWhole<CGamOptions>(ar, *this, [](grapher::Archive& a, CGamOptions& r) {
    r.SerializeCommon(a);
    a.Io(r.df1);
    a.Io(r.df2);
  });
}

float CGamOptions::LimitDf(float df) {
  if (!(df >= kMinDf)) return kMinDf;
  return df > kMaxDf ? kMaxDf : df;
}

void CGamOptions::Limit() {
  LimitCommon();
  df1 = LimitDf(df1);
  df2 = LimitDf(df2);
}

void CLoessOptions::Serialize(grapher::Archive& ar) {
  SerializeWhole<CLoessOptions>(ar, *this, [](grapher::Archive& a, CLoessOptions& r) {
    a.Io(r.degree);
    a.Io(r.span);
    for (bool* flag : {&r.dropSquare[0], &r.dropSquare[1], &r.parametric[0], &r.parametric[1], &r.normalize, &r.robust})
      a.Io(*flag);
  });
}

float CLoessOptions::LimitSpan(float value) { return InRange(value, kMinSpan, kMaxSpan) ? value : kDefaultSpan; }

void CLoessOptions::Limit() {
  if (degree != 1 && degree != 2) degree = 1;
  span = LimitSpan(span);
}

}  // namespace graph
