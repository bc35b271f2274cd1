#pragma once
// The record readers of the four forms. Each returns a failure message, or an empty text
// when the records were read.
#include <span>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "FileHeader.h"
#include "format/LineSource.h"

namespace datafile {

// What every record reader shares: the sample bookkeeping and where the rows go.
class RecordContext {
 public:
  RecordContext(fmtio::FileLineSource& source, const ReadLimits& limits, RowSink& sink, DataFileInfo& info)
      : source(source), limits(limits), sink_(sink), info_(info) {}

  // Announces the number of variables, checking it against the limit.
  std::string begin(DataForm form, int nVariables);
  // Passes a sample's values on; one numbered above the storage limit is only noted. For a sink
  // that keeps single precision, a value beyond its range refuses the file, and one nearer 0
  // than its smallest normal value, or with more digits than it keeps, is noted.
  std::string store(int sampleNumber, std::span<const double> values);
  // Once the records are read: why the file is refused when a sample could not be stored, or "".
  std::string unstoredSamples() const;
  // Once the records are read: the values that single precision keeps with fewer digits or as 0.
  std::string smallValues() const;
  // Once the records are read: the values whose written digits single precision changes.
  std::string changedValues() const;
  // What the read passes over, for the user.
  void warn(const std::string& text) { info_.warn(text); }
  // By sample number, non-zero for those stored.
  const std::vector<char>& heldSamples() const { return held_; }
  // Solution files name their samples in the rows.
  void setSampleLabel(int sampleNumber, const Label& label);

  fmtio::FileLineSource& source;
  const ReadLimits& limits;
  int previousSample = 0;  // the last sample number read completely

 private:
  RowSink& sink_;
  DataFileInfo& info_;
  int largestUnstored_ = 0;
  std::vector<std::string> small_;
  std::vector<std::string> changed_;
  std::vector<char> held_;
};

std::string readFullRecords(RecordContext& context, const FileHeader& header);
std::string readCondensedRecords(RecordContext& context, const FileHeader& header);
std::string readFreeRecords(RecordContext& context, const FileHeader& header);
std::string readSolutionScores(RecordContext& context, const FileHeader& header);

}  // namespace datafile
