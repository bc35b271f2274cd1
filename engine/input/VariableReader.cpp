/*
 * Fills one table of explanatory variables from a file. The dialogue settles the columns and
 * products first, since the record reader needs them to lay out the values; records are then
 * matched to the species samples by number, and labels are read last from the same line source.
 * The two entry points differ in whose sample numbers get negated and in the capacities they pass.
 */
#include "input/VariableReader.h"

#include "LabelBlocks.h"
#include "input/VariableFile.h"
#include "input/VariableLabels.h"
#include "input/VariableRecords.h"
#include "input/VariableSelection.h"

namespace engine {

void readVars(Engine& engine, std::vector<int>& sampleNumbers, const std::vector<datafile::Label>& sampleLabels,
              VariableTable& table, VariableKind kind, const std::string& fileName, VariableCapacity capacity) {
  fmtio::FileLineSource source(fileName);
  const VariableMessages messages(engine, kind, fileName, &source);
  // Set before the file is opened for its head, so that read failures from there on are reported
  // through messages. Each of the two objects refers to the other, so both must live until the
  // last read.
  source.onReadFailure = [&messages](const std::string& reason) { messages.readFailure(reason); };
  VariableFile file = openVariableFile(engine, source, messages);

  VariableSelection selection = selectVariables(engine, messages, kind, file.nvar, capacity.variables);
  if (engine.settings.longDialogue) askProducts(engine, messages, selection, file.nvar, capacity.variables);
  // Catches what the dialogue lets through: accepting all columns is not checked there, and
  // products add to the count. Exactly the capacity is still accepted.
  if (static_cast<long long>(selection.columns.size()) > capacity.variables)
    messages.tooManyVariables(capacity.variables, 70);

  readVariableRecords({messages, source, file, selection, kind, capacity.values}, sampleNumbers, table);
  datafile::LabelNotes labelNotes;
  const FileLabels labels = readFileLabels(engine, messages, source, file, sampleNumbers, labelNotes);
  table.labels = outputLabels(labels.columns, selection);
  if (file.head.form != DataForm::Solution)
    compareSampleLabels(engine, messages, source, labels, sampleNumbers, sampleLabels, labelNotes);
  table.nvar = static_cast<int>(selection.columns.size());
  // Each variable keeps the number of its column in the file (products: beyond the file's).
  table.numbers.clear();
  // With 5 columns in the file, a selection of {2, 5} gives the numbers 3 and 6, the 6 being the
  // first product.
  for (int column : selection.columns) table.numbers.push_back(column + 1);
  if (kind == VariableKind::Covariables) listCovariableNames(engine, table.labels);
}

void readCovariables(Engine& engine, AnalysisData& data, const std::string& fileName) {
  // Copied before the environmental variables are read: that read negates numbers in the species'
  // own list, and matching needs them positive and increasing.
  data.covariableSampleNumbers = data.species.isampno;
  readVars(engine, data.covariableSampleNumbers, data.species.sampleLabels, data.covariables, VariableKind::Covariables,
           fileName, {engine.dims.namax, engine.dims.nadat});
}

void readEnvironmental(Engine& engine, AnalysisData& data, const std::string& fileName) {
  readVars(engine, data.species.isampno, data.species.sampleLabels, data.environmental, VariableKind::Environmental,
           fileName, {engine.dims.nzmax, engine.dims.nzdat});
}

}  // namespace engine
