#pragma once
// One record of a condensed data file: a sample number and couplets of a variable (or
// species) number and a value, one line of at most 80 columns.
#include <vector>

#include "Format.h"
#include "InputList.h"
#include "LineSource.h"

namespace engine {

class CoupletRecord {
 public:
  explicit CoupletRecord(int couplets);
  CoupletRecord(const CoupletRecord&) = delete;  // the input list points into this record
  CoupletRecord& operator=(const CoupletRecord&) = delete;

  // Couplets left blank read as number 0, which ends a record's couplets.
  fmtio::ReadStatus read(const fmtio::Format& format, fmtio::LineSource& source);

  int sample = 0;
  std::vector<int> numbers;
  std::vector<double> values;

 private:
  fmtio::InputList items_;
};

}  // namespace engine
