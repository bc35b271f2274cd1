#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/FieldParse.h"
#include "format/SeparatedFields.h"
#include "FormReaders.h"
#include "format/FormatReader.h"
#include "ReaderMessages.h"

namespace datafile {
namespace {

std::string_view fieldOf(const std::string& line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return std::string_view(line).substr(first - 1, count);
}

bool isSampleScoresTitle(const std::string& line) {
  return fieldOf(line, 1, 14) == " SAMPLE SCORES" || fieldOf(line, 7, 14) == " Sample scores";
}

// The compact layout writes integer scores and states on each section's options line the
// multiplier that made them; scores are divided by it so that they come back at scale.
int multiplierOf(const std::string& optionsLine) {
  long long m = 0;
  if (fieldOf(optionsLine, 1, 19) != " GRADIX options -- ") return 0;
  if (!fmtio::parseIntegerField(fieldOf(optionsLine, 52, 6), m) || m <= 0 || m > 1000000) return 0;
  return static_cast<int>(m);
}

// The row layouts of the two solution-file layouts: sample number, label, four scores.
struct RowLayout {
  const char* sampleNumber;
  const char* row;
  int linesAfterTitle;
};
constexpr RowLayout kCompact{"(1X,I5)", "(1X,I5,2X,A4,A4,1X,4I5)", 1};
constexpr RowLayout kTabbed{"(I5)", "(I5,3X,A4,A4)", 5};

// The tabbed layout's scores follow the label, each behind the field separator, in 9 columns or
// as many more as a wide value needs: they are read field by field, not by column.
bool readSeparatedScores(const std::string& line, std::array<double, 4>& scores) {
  const std::vector<std::string_view> fields = fmtio::separatedFields(line, fmtio::kScoreRowValues, scores.size());
  if (fields.size() < scores.size()) return false;
  for (std::size_t k = 0; k < scores.size(); ++k)
    if (fields[k].find_first_not_of(' ') == std::string_view::npos || !fmtio::parseRealField(fields[k], 0, scores[k]))
      return false;
  return true;
}

// The engine may close the sample scores of a linear analysis with the projection of the
// data's origin, a row labelled ORIGIN numbered above every sample: it is no sample.
struct ScoreRow {
  int sample = 0;
  Label label;
  std::array<double, 4> scores{};
};

bool isOriginLabel(const Label& label) { return label == Label::fromText("ORIGIN"); }

std::string storeRow(RecordContext& context, const ScoreRow& row) {
  if (std::string error = context.store(row.sample, row.scores); !error.empty()) return error;
  context.setSampleLabel(row.sample, row.label);
  return {};
}

}  // namespace

std::string readSolutionScores(RecordContext& context, const FileHeader& header) {
  if (std::string error = context.begin(DataForm::Solution, 4); !error.empty()) return error;
  const bool compact = header.formatLine.substr(1, 6) == "GRADIX";
  const RowLayout& layout = compact ? kCompact : kTabbed;

  std::string line;
  int multiplier = multiplierOf(header.formatLine);
  for (;;) {
    if (!context.source.next(line)) return messages::kSolutionEnds;
    if (line.size() > kRecordColumns) line.resize(kRecordColumns);
    if (isSampleScoresTitle(line)) break;
    if (int m = multiplierOf(line)) multiplier = m;
  }
  for (int i = 0; i < layout.linesAfterTitle; ++i)
    if (!context.source.next(line)) return messages::kSolutionEnds;
  // Without a readable multiplier, integer scores are taken as hundredths.
  const double divisor = compact ? (multiplier > 0 ? multiplier : 100) : 1.0;

  const fmtio::Format numberFormat = fmtio::Format::compile(layout.sampleNumber);
  const fmtio::Format rowFormat = fmtio::Format::compile(layout.row);
  // A row labelled ORIGIN waits until the next row shows it was not the last one.
  std::optional<ScoreRow> origin;
  for (;;) {
    if (!context.source.next(line)) return {};
    if (compact && line.size() > kRecordColumns) line.resize(kRecordColumns);
    int sample = 0;
    fmtio::TextLineSource numberSource(line);
    fmtio::InputList numberItem;
    numberItem.integers(&sample);
    if (fmtio::readFormatted(numberFormat, numberSource, numberItem) != fmtio::ReadStatus::Ok) return {};
    // A blank line, a falling number or an unreadable row ends the scores.
    if (sample <= 0 || sample < context.previousSample) return {};
    if (sample == context.previousSample) return messages::nonSequential(sample, context.previousSample);

    Label label;
    std::array<double, 4> scores{};
    std::array<double, 4> raw{};
    std::array<int, 4> integers{};
    fmtio::TextLineSource rowSource(line);
    fmtio::InputList rowItems;
    rowItems.integers(&sample).texts(label.chars.data(), 2, 4);
    if (compact) rowItems.integers(integers.data(), 4);
    if (fmtio::readFormatted(rowFormat, rowSource, rowItems) != fmtio::ReadStatus::Ok) return {};
    if (!compact)
      if (const auto problem = fmtio::separatorProblem(line, fmtio::kScoreRowValues))
        return "Scores of sample " + std::to_string(sample) + ": " + *problem;
    if (!compact && !readSeparatedScores(line, raw)) return {};
    for (std::size_t k = 0; k < 4; ++k)
      scores[k] = compact ? integers[k] / divisor : raw[k];

    if (origin) {
      if (std::string error = storeRow(context, *origin); !error.empty()) return error;
      origin.reset();
    }
    const ScoreRow row{sample, label, scores};
    if (isOriginLabel(label)) origin = row;
    else if (std::string error = storeRow(context, row); !error.empty()) return error;
    context.previousSample = sample;
  }
}

}  // namespace datafile
