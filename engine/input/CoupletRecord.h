#pragma once
// One record of a condensed data file: a sample number and couplets of a variable (or
// species) number and a value, one line read whole, however wide its format.
#include <vector>

#include "format/Format.h"
#include "format/InputList.h"
#include "format/LineSource.h"
#include "ReadWarnings.h"

namespace engine {

class CoupletRecord {
 public:
  explicit CoupletRecord(int couplets);
  CoupletRecord(const CoupletRecord&) = delete;  // the input list points into this record
  CoupletRecord& operator=(const CoupletRecord&) = delete;

  // Couplets left blank read as number 0, which ends a record's couplets. past, when given,
  // notes what the line holds beyond the format.
  fmtio::ReadStatus read(const fmtio::Format& format, fmtio::FileLineSource& source,
                         datafile::TextPastFormat* past = nullptr);

  int sample = 0;
  std::vector<int> numbers;
  std::vector<double> values;

 private:
  fmtio::InputList items_;
};

}  // namespace engine
