/*
 * Runs a whole read: opens the file, reads its header, lets the reader for that form pass samples
 * to the sink, then reads or makes the labels. These steps share one line source, so their order
 * is that of the file. A message from the header or the records ends the read with ok still false.
 */
#include "DataFileReading.h"

#include "FileHeader.h"
#include "FormReaders.h"
#include "LabelBlocks.h"
#include "ReaderMessages.h"

namespace datafile {

const char* formName(DataForm form) {
  switch (form) {
    case DataForm::Full: return "full";
    case DataForm::Condensed: return "condensed";
    case DataForm::Free: return "free";
    case DataForm::Solution: return "solution";
  }
  return "";
}

namespace {

std::string readRecords(RecordContext& context, const FileHeader& header) {
  switch (header.form) {
    case DataForm::Full: return readFullRecords(context, header);
    case DataForm::Condensed: return readCondensedRecords(context, header);
    case DataForm::Free: return readFreeRecords(context, header);
    case DataForm::Solution: return readSolutionScores(context, header);
  }
  return {};
}

class TableSink : public RowSink {
 public:
  explicit TableSink(DataTable& table) : table_(table) {}
  std::string row(int sampleNumber, std::span<const double> values) override {
    table_.sampleNumbers.push_back(sampleNumber);
    // Rows lie end to end, which DataTable::value() counts on: with 5 variables, row 1 and
    // variable 2 are at 1 * 5 + 2 = 7.
    table_.values.insert(table_.values.end(), values.begin(), values.end());
    return {};
  }

 private:
  DataTable& table_;
};

}  // namespace

DataFileInfo readDataFile(const std::string& path, RowSink& sink, const ReadLimits& limits) {
  DataFileInfo info;
  fmtio::FileLineSource source(path);
  if (!source.isOpen()) {
    info.message = messages::because(messages::kOpen, source.error());
    return info;
  }
  // A failed read is no end of the file: it is told in place of what the end would have meant.
  const auto readFailed = [&] {
    const std::string reason = source.readFailure();
    if (!reason.empty()) info.message = messages::because(messages::kRead, reason);
    return !reason.empty();
  };
  FileHeader header;
  info.message = readFileHeader(source, header);
  // readFailed() comes first so that it runs even when a message is set, and replaces it.
  if (readFailed() || !info.message.empty()) return info;
  info.form = header.form;
  info.title = header.title;

  RecordContext context(source, limits, sink, info);
  info.message = readRecords(context, header);
  if (info.message.empty()) info.message = context.unstoredSamples();
  if (readFailed() || !info.message.empty()) return info;
  info.warn(context.smallValues());
  info.warn(context.changedValues());

  if (header.form == DataForm::Solution) setSolutionLabels(info);
  else readLabelBlocks(source, info, limits.sampleLabelDefault, context.heldSamples());
  // Labels that stop short only bring defaults and a warning, so a failed read must be caught
  // here, before ok is set.
  if (readFailed()) return info;
  info.ok = true;
  return info;
}

DataTable readDataTable(const std::string& path, const ReadLimits& limits) {
  DataTable table;
  TableSink sink(table);
  // The rows stored before a failure stay in the table; info.ok tells such a table from a whole
  // one.
  table.info = readDataFile(path, sink, limits);
  return table;
}

}  // namespace datafile
