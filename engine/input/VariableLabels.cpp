#include "input/VariableLabels.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "LabelBlocks.h"

namespace engine {
namespace {

constexpr int kListedDifferences = 10;

std::vector<Label> fileColumnLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                                    const VariableFile& file, datafile::LabelNotes& notes) {
  if (file.head.form == DataForm::Solution) {
    return {Label::fromText("AX1"), Label::fromText("AX2"), Label::fromText("AX3"), Label::fromText("AX4")};
  }
  std::vector<Label> labels(static_cast<std::size_t>(file.nvar));
  if (datafile::readLabelBlock(source, labels, notes)) return labels;
  showAndPrint(engine, fmtio::write("(' ***WARNING*** End of file detected when reading names'/' of ',A,"
                                    "'variables'/' in file ',A)",
                                    {messages.word(), messages.fileName()}));
  for (int v = 1; v <= file.nvar; ++v) labels[static_cast<std::size_t>(v) - 1] = defaultVariableLabel(v, file.nvar);
  return labels;
}

}  // namespace

std::vector<Label> readVariableLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                                      const VariableFile& file, const VariableSelection& selection,
                                      datafile::LabelNotes& notes) {
  std::vector<Label> columns = fileColumnLabels(engine, messages, source, file, notes);
  for (const auto& [a, b] : selection.products)
    columns.push_back(
        datafile::productLabel(columns[static_cast<std::size_t>(a)], columns[static_cast<std::size_t>(b)]));
  std::vector<Label> labels;
  for (int c : selection.columns) labels.push_back(columns[static_cast<std::size_t>(c)]);
  return labels;
}

void compareSampleLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                         const std::vector<char>& fileHeld, const std::vector<int>& sampleNumbers,
                         const std::vector<Label>& speciesSampleLabels, datafile::LabelNotes& notes) {
  // The file's label block covers its own samples; the species samples are compared with it.
  const int highest =
      std::max(static_cast<int>(fileHeld.size()), sampleNumbers.empty() ? 0 : std::abs(sampleNumbers.back()));
  std::vector<Label> fileLabels(static_cast<std::size_t>(highest));
  const bool read = datafile::readLabelBlock(source, fileLabels, notes, &fileHeld);
  warnAboutFile(engine, notes.warning(), messages.fileName());  // both blocks at once, as the reader names them
  if (!read) {
    showAndPrint(engine, fmtio::write("(/' ***** WARNING *****'/' Missing sample names in ','file with ',A,"
                                      "'variables'/' *************************'/)",
                                      {messages.word()}));
    return;
  }
  warnAboutFile(engine, datafile::linesAfterLabelsWarning(source), messages.fileName());
  std::vector<std::size_t> differing;
  for (std::size_t k = 0; k < sampleNumbers.size(); ++k) {
    const int n = sampleNumbers[k];
    if (n > 0 && fileLabels[static_cast<std::size_t>(n) - 1] != speciesSampleLabels[k]) differing.push_back(k);
  }
  if (differing.empty()) return;
  showAndPrint(engine, fmtio::write("(/' ***** WARNING *****'/1X,I6,' Sample names in species data do not agree with "
                                    "those'/' in the file with ',A,'variables'/' *************************')",
                                    {static_cast<long long>(differing.size()), messages.word()}));
  showAndPrint(engine,
               fmtio::write("(8X,'Sample name in file with'/5X,'N species',2X,A,'variables'/)", {messages.word()}));
  for (std::size_t i = 0; i < differing.size(); ++i) {
    if (i == kListedDifferences) {
      showAndPrint(engine, fmtio::write("(' and some more'/'*************************'/)"));
      break;
    }
    const std::size_t k = differing[i];
    const int n = sampleNumbers[k];
    const Label& species = speciesSampleLabels[k];
    const Label& file = fileLabels[static_cast<std::size_t>(n) - 1];
    showAndPrint(engine, fmtio::write("(1X,I5,2X,A,16X,A)", {n, species.shown(), file.shown()}));
  }
}

void listCovariableNames(Engine& engine, const std::vector<Label>& labels) {
  static const fmtio::Format kNames = fmtio::Format::compile("((7(1X,A)/))");
  std::vector<std::string> shown;
  for (const Label& l : labels) shown.push_back(l.shown());
  std::vector<fmtio::OutItem> names;
  for (const std::string& name : shown) names.emplace_back(std::string_view(name));
  const std::string frame = fmtio::write("(1X,78('*'))");
  const std::string lines =
      frame + fmtio::write("(20X,' Names of covariables')") + frame + fmtio::formatLines(kNames, names) + frame;
  engine.printText(lines);
  engine.console.text(lines);
}

}  // namespace engine
