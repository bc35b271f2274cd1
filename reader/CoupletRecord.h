#pragma once
// One record of a condensed data file: a sample number and couplets of a variable (or
// species) number and a value, one line read whole, however wide its format. Every reader of
// condensed files (the reader and the engine) reads its records here, by one rule: a couplet
// numbered 0, or left blank, ends the record's couplets, and those written after it are not
// read, which the record names for the user, as it names a value that such a couplet carries.
#include <cstddef>
#include <string>
#include <vector>

#include "format/Format.h"
#include "format/InputList.h"
#include "format/LineSource.h"
#include "ReadWarnings.h"

namespace datafile {

class CoupletRecord {
 public:
  explicit CoupletRecord(int couplets);
  CoupletRecord(const CoupletRecord&) = delete;  // the input list points into this record
  CoupletRecord& operator=(const CoupletRecord&) = delete;

  // past, when given, notes what the lines hold beyond the format; the record then also notes
  // the couplets written after its end. A reader's first pass gives none, so nothing is noted twice.
  fmtio::ReadStatus read(const fmtio::Format& format, fmtio::FileLineSource& source, TextPastFormat* past = nullptr);

  // The couplets that count: those before the first numbered 0 (or blank).
  std::size_t couplets() const { return couplets_; }
  // The largest variable number among the couplets that count, 0 when there are none.
  int largestVariable() const;
  // Empty when no record held couplets after its end nor a value in a couplet numbered 0.
  std::string warning() const;

  int sample = 0;
  std::vector<int> numbers;
  std::vector<double> values;

 private:
  fmtio::InputList items_;
  std::size_t couplets_ = 0;
  std::vector<std::string> unread_;  // "variables 4 and 6 on line 7", one per record
  std::vector<std::string> carried_;  // "3 on line 7": values of couplets numbered 0, one per record
};

}  // namespace datafile
