/*
 * Reads the variable and sample labels that follow the data of an explanatory-variable file, puts
 * the variables' labels in output order and compares the sample labels with those of the species
 * data. readFileLabels comes first: its FileLabels supply the columns for outputLabels and the
 * samples for compareSampleLabels. File labels are held by sample number, whereas the species
 * data's labels follow the stored order, so the comparison goes through sampleNumbers. Trouble
 * with labels is warned about here, not made a stop.
 */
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

}  // namespace

FileLabels readFileLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                          const VariableFile& file, const std::vector<int>& sampleNumbers,
                          datafile::LabelNotes& notes) {
  FileLabels labels;
  // A solution file gets four fixed names, matching its nvar of 4. samples stays empty and
  // samplesRead false, so compareSampleLabels must return before it looks up a label.
  if (file.head.form == DataForm::Solution) {
    labels.columns = {Label::fromText("AX1"), Label::fromText("AX2"), Label::fromText("AX3"), Label::fromText("AX4")};
    return labels;
  }
  labels.columns.resize(static_cast<std::size_t>(file.nvar));
  // The file's sample block covers its own samples; the species samples are compared with it.
  const int highest = std::max(static_cast<int>(file.heldSamples.size()),
                               sampleNumbers.empty() ? 0 : std::abs(sampleNumbers.back()));
  labels.samples.resize(static_cast<std::size_t>(highest));
  const std::size_t read =
      datafile::readLabels(source, {{&labels.columns}, {&labels.samples, &file.heldSamples}}, notes);
  // The count is of blocks, in the order they are passed: 2 means both were read, 1 the variables
  // only, and 0 neither, in which case the default names below are used.
  labels.samplesRead = read > 1;
  if (read > 0) return labels;
  showAndPrint(engine, fmtio::write("(' ***WARNING*** End of file detected when reading names'/' of ',A,"
                                    "'variables'/' in file ',A)",
                                    {messages.word(), messages.fileName()}));
  for (int v = 1; v <= file.nvar; ++v)
    labels.columns[static_cast<std::size_t>(v) - 1] = defaultVariableLabel(v, file.nvar);
  return labels;
}

std::vector<Label> outputLabels(std::vector<Label> columns, const VariableSelection& selection) {
  // Product labels are appended behind the file's columns, so indices run on: with 5 columns the
  // first product is index 5, and selection.columns can name it like any other. Each is appended
  // before the next is formed, so a later product may refer to an earlier one. The by-value
  // parameter leaves the caller's columns as they were.
  for (const auto& [a, b] : selection.products)
    columns.push_back(
        datafile::productLabel(columns[static_cast<std::size_t>(a)], columns[static_cast<std::size_t>(b)]));
  std::vector<Label> labels;
  for (int c : selection.columns) labels.push_back(columns[static_cast<std::size_t>(c)]);
  return labels;
}

void compareSampleLabels(Engine& engine, const VariableMessages& messages, fmtio::FileLineSource& source,
                         const FileLabels& labels, const std::vector<int>& sampleNumbers,
                         const std::vector<Label>& speciesSampleLabels, const datafile::LabelNotes& notes) {
  warnAboutFile(engine, notes.warning(), messages.fileName());  // both blocks at once, as the reader names them
  // Without a sample block there are only empty labels, which would make named samples look
  // different, so the comparison is left out.
  if (!labels.samplesRead) {
    showAndPrint(engine, fmtio::write("(/' ***** WARNING *****'/' Missing sample names in ','file with ',A,"
                                      "'variables'/' *************************'/)",
                                      {messages.word()}));
    return;
  }
  warnAboutFile(engine, datafile::linesAfterLabelsWarning(source), messages.fileName());
  std::vector<std::size_t> differing;
  for (std::size_t k = 0; k < sampleNumbers.size(); ++k) {
    const int n = sampleNumbers[k];
    // Keeps the position k, not the number, because speciesSampleLabels runs parallel to
    // sampleNumbers. If position 2 holds sample 7, samples[6] is compared with
    // speciesSampleLabels[2].
    if (n > 0 && labels.samples[static_cast<std::size_t>(n) - 1] != speciesSampleLabels[k]) differing.push_back(k);
  }
  if (differing.empty()) return;
  showAndPrint(engine, fmtio::write("(/' ***** WARNING *****'/1X,I6,' Sample names in species data do not agree with "
                                    "those'/' in the file with ',A,'variables'/' *************************')",
                                    {static_cast<long long>(differing.size()), messages.word()}));
  showAndPrint(engine,
               fmtio::write("(8X,'Sample name in file with'/5X,'N species',2X,A,'variables'/)", {messages.word()}));
  for (std::size_t i = 0; i < differing.size(); ++i) {
    // Reached only with an eleventh difference: ten differences are listed in full without this
    // closing line.
    if (i == kListedDifferences) {
      showAndPrint(engine, fmtio::write("(' and some more'/'*************************'/)"));
      break;
    }
    const std::size_t k = differing[i];
    const int n = sampleNumbers[k];
    const Label& species = speciesSampleLabels[k];
    const Label& file = labels.samples[static_cast<std::size_t>(n) - 1];
    showAndPrint(engine, fmtio::write("(1X,I5,2X,A,16X,A)", {n, species.shown(), file.shown()}));
  }
}

void listCovariableNames(Engine& engine, const std::vector<Label>& labels) {
  static const fmtio::Format kNames = fmtio::Format::compile("((7(1X,A)/))");
  std::vector<std::string> shown;
  for (const Label& l : labels) shown.push_back(l.shown());
  // The items are made from views of the strings in shown, so shown is filled first and left alone
  // until the lines are formatted. Growing it in the same loop could move the strings under the
  // views. The format puts seven names on a line: 16 names take lines of 7, 7 and 2.
  std::vector<fmtio::OutItem> names;
  for (const std::string& name : shown) names.emplace_back(std::string_view(name));
  const std::string frame = fmtio::write("(1X,78('*'))");
  const std::string lines =
      frame + fmtio::write("(20X,' Names of covariables')") + frame + fmtio::formatLines(kNames, names) + frame;
  engine.printText(lines);
  engine.console.text(lines);
}

}  // namespace engine
