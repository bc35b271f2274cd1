#include "ProjectSettings.h"

#include "../archive/Archive.h"

namespace grapher {

CProjectSettings::CProjectSettings(bool legendOption, int legendMode)
    : legendOption(legendOption), legendMode(legendMode) {
  if (legendMode == 2 || legendMode == 3) legendLayout = {0, 1, 2, 8};
}

const SerialClass& CProjectSettings::Class() {
  static const SerialClass serialClass{"CProjectSettings", 256, [] { return std::make_unique<CProjectSettings>(); }};
  return serialClass;
}

void CProjectSettings::Serialize(Archive& archive) {
  CProjectSettings loaded;
  CProjectSettings& t = archive.IsStoring() ? *this : loaded;
  auto io = [&archive](int& value) {
    std::int32_t word = value;
    archive.Io(word);
    value = word;
  };
  for (float& v : t.scaleRanges) archive.Io(v);
  for (int& v : t.rangeModes) io(v);
  for (float& v : t.fitLimits) archive.Io(v);
  for (float& v : t.weightLimits) archive.Io(v);
  io(t.horizontalAxis);
  io(t.verticalAxis);
  for (int& v : t.displayModes) io(v);
  io(t.value27);
  for (bool& v : t.options) archive.Io(v);
  archive.Io(t.value38);
  archive.Io(t.arrowsAsSymbols);
  archive.Io(t.linearCombinationsOff);
  archive.Io(t.legendOption);
  io(t.legendMode);
  for (int& v : t.legendLayout) io(v);
  archive.IoList(t.flags);
  if (archive.IsLoading()) *this = loaded;
}

}  // namespace grapher
