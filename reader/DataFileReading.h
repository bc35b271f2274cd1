#pragma once
// Reading a data file: the suite's plain-text table of values by sample and variable, in
// full, condensed or free format, or the sample scores of a solution file read as data.
#include <span>
#include <string>
#include <vector>

#include "DefaultLabels.h"
#include "Label.h"

namespace datafile {

enum class DataForm { Full, Condensed, Free, Solution };

const char* formName(DataForm form);

// The highest sample number a data file may hold: every program that reads one refuses a
// file that numbers a sample higher.
inline constexpr int kMostSampleNumber = 25000;

struct ReadLimits {
  int maxVariables = 5000;
  int maxStoredSample = kMostSampleNumber;  // a file that numbers a sample higher is refused
  int maxCouplets = 100;
  const char* coupletMessage = nullptr;  // wording for too many couplets; the default when null
  SampleLabelMaker sampleLabelDefault = defaultSampleLabel;  // for files without sample labels
};

// Receives the data as they are read, so that each caller stores them its own way.
class RowSink {
 public:
  virtual ~RowSink() = default;
  // Once the form and the number of variables are known. A non-empty result stops the
  // read with that message.
  virtual std::string begin(DataForm form, int nVariables) {
    (void)form;
    (void)nVariables;
    return {};
  }
  // Each stored sample, in file order, with the values as written (double precision).
  virtual std::string row(int sampleNumber, std::span<const double> values) = 0;
  // True for a sink that keeps the values in single precision: the read then refuses a value
  // beyond its range and names those it keeps with fewer digits than written.
  virtual bool singlePrecision() const { return false; }
};

struct DataFileInfo {
  bool ok = false;
  std::string message;  // why the read failed, without the leading blank callers add
  DataForm form = DataForm::Full;
  std::string title;
  int nVariables = 0;
  int highestSample = 0;  // the number of samples reported
  std::vector<Label> variableLabels;  // nVariables of them
  std::vector<Label> sampleLabels;    // by sample number, highestSample of them
  bool variableLabelsRead = false;    // false: defaults stand in
  bool sampleLabelsRead = false;
  std::string warning;  // what a successful read passed over, for the user; empty when nothing

  // Adds a line to the warning; an empty text adds nothing.
  void warn(const std::string& text) {
    if (text.empty()) return;
    if (!warning.empty()) warning += '\n';
    warning += text;
  }
};

DataFileInfo readDataFile(const std::string& path, RowSink& sink, const ReadLimits& limits = {});

// The whole table in memory: one row of values per stored sample, in file order.
struct DataTable {
  DataFileInfo info;
  std::vector<int> sampleNumbers;
  std::vector<double> values;

  double value(std::size_t row, std::size_t variable) const {
    return values[row * static_cast<std::size_t>(info.nVariables) + variable];
  }
};

DataTable readDataTable(const std::string& path, const ReadLimits& limits = {});

}  // namespace datafile
