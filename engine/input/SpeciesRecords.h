#pragma once
// The data records of a species file in its three forms, read into a collector.
#include "input/DataHead.h"
#include "format/LineSource.h"
#include "input/SpeciesCollector.h"
#include "input/SpeciesMessages.h"

namespace engine {

struct SpeciesReading {
  fmtio::FileLineSource& source;
  const DataHead& head;
  const SpeciesMessages& messages;
  SpeciesCollector& collector;
  int sampleLimit;      // higher sample numbers abort as soon as they are read
  int highest = 0;      // the highest sample number
  long long nspec = 0;  // condensed format: the highest species number
};

void readFullSpecies(SpeciesReading& reading);
void readCondensedSpecies(SpeciesReading& reading);
void readFreeSpecies(SpeciesReading& reading);

}  // namespace engine
