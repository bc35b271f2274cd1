/*
 * Builds the default diagram settings and passes them through an archive in a fixed order.
 * Serialize writes that order out by hand, one code path for saving and loading, so a value added,
 * dropped or moved there changes the format of stored projects.
 */
#include "project/document/ProjectSettings.h"

#include "project/archive/Archive.h"

namespace grapher {

CProjectSettings::CProjectSettings(bool insertLegend, int legendPosition)
    : insertLegend(insertLegend), legendPosition(legendPosition) {
  // A legend along the top or bottom edge starts with sectionsLayout 0 and itemsWrap 8; the side
  // positions keep the header's 1 and 4.
  if (legendPosition == 2 || legendPosition == 3) {
    sectionsLayout = 0;
    itemsWrap = 8;
  }
}

const SerialClass& CProjectSettings::Class() {
  static const SerialClass serialClass{"CProjectSettings", 256, [] { return std::make_unique<CProjectSettings>(); }};
  return serialClass;
}

void CProjectSettings::Serialize(Archive& archive) {
  // Loading fills a temporary that replaces this object after the last value, so an exception on
  // the way leaves the current settings whole.
  CProjectSettings loaded;
  CProjectSettings& t = archive.IsStoring() ? *this : loaded;
  auto io = [&archive](int& value) {
    std::int32_t word = value;
    archive.Io(word);
    value = word;
  };
  // The stored order differs from the fields' order: correlations of both variable kinds come
  // before their t-values.
  for (Range* r : {&t.sampleFit, &t.speciesFit}) archive.Io((*r)[0]), archive.Io((*r)[1]);
  io(t.environmentalAttributeDisplay);
  io(t.supplementaryAttributeDisplay);
  archive.Io(t.sampleMinAxisFit);
  archive.Io(t.speciesMinAxisFit);
  for (Range* r : {&t.sampleW, &t.speciesW, &t.EnvCorE, &t.PasCorE, &t.EnvTVal, &t.PasTVal})
    archive.Io((*r)[0]), archive.Io((*r)[1]);
  io(t.horizontalAxis);
  io(t.verticalAxis);
  for (int* v : {&t.speciesLabels, &t.sampleLabels, &t.envLabels, &t.supplLabels, &t.extraLabels}) io(*v);
  for (bool* v : {&t.flipHorizontal, &t.flipVertical, &t.speciesEnvelopes, &t.sampleEnvelopes, &t.envEnvelopes,
                  &t.supplEnvelopes, &t.plotIncomplSeries, &t.samplePies, &t.speciesPies, &t.samplePiesByPresence,
                  &t.speciesPiesByPresence, &t.ArrowsAsSymbols, &t.forceSamp, &t.insertLegend})
    archive.Io(*v);
  for (int* v : {&t.legendPosition, &t.sectionsLayout, &t.sectionsWrap, &t.itemsLayout, &t.itemsWrap}) io(*v);
  archive.IoList(t.kindOrder);
  if (archive.IsLoading()) *this = loaded;
}

}  // namespace grapher
