// Names in every script run through the console engine and read back from its SOL and print
// files by every reader of them: the graphing program's SOL import and its reader of PRC reports,
// the reader's solution-file form, and the front-end's reader of a forward selection. And the
// print file and the screen line their columns up by the cells of a fixed-pitch font (two for a
// wide letter, none for an accent) as for ASCII names. The tables copied for other programs (the
// forward selection's summary, gradplot's labels) hold each name as written, without its padding.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "text/TextLetters.h"
#include "project/ConWriter.h"
#include "project/commands/PrcReports.h"
#include "project/imports/SolInfo.h"
#include "project/summaries/VarSummaries.h"
#include "project/tests/DefaultAnswers.h"
#include "project/variables/VarCollection.h"
#include "run/SelectionLog.h"
#include "run/SelectionSummary.h"
#include "testing/GeneratedLabels.h"
#include "testing/TempFolder.h"
#include "tests/ProcessRun.h"

namespace {

namespace fs = std::filesystem;

// The labels of a run's data: species, samples, environmental variables, each as its 8 bytes.
struct RunLabels {
  std::vector<std::string> species, samples, variables;
};

std::string labelLines(const std::vector<std::string>& labels) {
  std::string text;
  for (std::size_t i = 0; i < labels.size(); ++i) text += labels[i] + (i % 10 == 9 || i + 1 == labels.size() ? "\n" : "");
  return text;
}

// A full-format file of the values, its labels ten a line, 8 bytes each, as the suite writes them.
std::string dataFile(const std::string& title, const std::vector<std::vector<int>>& values,
                     const std::vector<std::string>& variables, const std::vector<std::string>& samples) {
  std::string text = title + "\n(I5," + std::to_string(variables.size()) + "F5.0)\n" +
                     std::to_string(variables.size()) + "\n";
  char field[32];
  for (std::size_t s = 0; s < values.size(); ++s) {
    std::snprintf(field, sizeof field, "%5zu", s + 1);
    text += field;
    for (int v : values[s]) {
      std::snprintf(field, sizeof field, "%5d", v);
      text += field;
    }
    text += "\n";
  }
  return text + "    0\n" + labelLines(variables) + labelLines(samples);
}

// Each label's ASCII shadow, which tables lay out in the same columns.
std::vector<std::string> shadows(const std::vector<std::string>& labels) {
  std::vector<std::string> result;
  for (const std::string& l : labels) result.push_back(readertest::labelOf(readertest::shadowOf(l)));
  return result;
}

struct Outputs {
  std::string print, screen, sol;
};

// Runs the forward selection of all variables of an RDA or a CCA on the data in the folder,
// with every result table in the print file, the SOL file and on the screen.
Outputs run(const fs::path& folder, const RunLabels& labels, const std::vector<std::vector<int>>& species,
            const std::vector<std::vector<int>>& env, bool linear) {
  testfolder::write(folder / "names_species.dta", dataFile("names", species, labels.species, labels.samples));
  testfolder::write(folder / "names_env.dta", dataFile("names env", env, labels.variables, labels.samples));
  gradwin::ProjectSettings s;
  s.speciesFile = "names_species.dta";
  s.envFile = "names_env.dta";
  s.solFile = "names.sol";
  s.nSpecies = static_cast<int>(labels.species.size());
  s.nSamples = static_cast<int>(labels.samples.size());
  s.nEnv = static_cast<int>(labels.variables.size());
  s.analysisType = linear ? 2 : 5;
  s.scalingCode = linear ? 0 : 7;
  s.forwardSelection = true;
  s.autoSelection = true;
  s.bestK = s.nEnv;
  s.resultCodes = std::vector<int>(gradwin::kResultItems, 6);
  testfolder::write(folder / "names.con", gradwin::conFileText(s));
  const testprocess::Outcome out = testprocess::run(GRADIX_PROGRAM, {"names.con"}, "", folder.string(), {"GRADIXINI="});
  EXPECT_EQ(out.exitStatus, 0) << out.output;
  return {testfolder::read(folder / gradwin::kPrintFileName), out.output, testfolder::read(folder / "names.sol")};
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines without the reader's warnings about the data files, which names of several bytes may
// draw where ASCII names do not (" ***WARNING*** ...", through " in file NAME").
std::vector<std::string> linesBesidesWarnings(const std::string& text) {
  std::vector<std::string> lines;
  bool warning = false;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind(" ***WARNING*** ", 0) == 0) warning = true;
    if (!warning) lines.push_back(line);
    if (line.rfind(" in file ", 0) == 0) warning = false;
  }
  return lines;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The labels of a labels variable of the imported solution, by item number.
std::map<int, std::string> importedLabels(const grapher::CVarCollection& collection, int id) {
  std::vector<grapher::TaggedLabel> labels;
  EXPECT_TRUE(collection.GetLabels(id, labels));
  std::map<int, std::string> byNumber;
  for (const grapher::TaggedLabel& l : labels) byNumber[l.GetTag()] = l.GetText();
  return byNumber;
}

void expectImported(const std::map<int, std::string>& read, const std::vector<std::string>& written,
                    const std::string& what) {
  EXPECT_FALSE(read.empty()) << what;
  for (const auto& [number, label] : read) {
    ASSERT_GE(number, 1) << what;
    ASSERT_LE(number, static_cast<int>(written.size())) << what;
    EXPECT_EQ(label, trimmed(written[static_cast<std::size_t>(number) - 1])) << what << " " << number;
  }
}

TEST(OutputNames, GeneratedNamesReadBackFromTheSolAndPrintFilesByEveryReader) {
  std::mt19937 random(1204);
  for (std::size_t c = 0; c < readertest::propertyCases(12); ++c) {
    const bool linear = c % 2 == 0;
    const std::size_t samples = 8 + random() % 8, nSpecies = 3 + random() % 12, nEnv = 2 + random() % 3;
    RunLabels labels;
    for (const std::string& name : readertest::generatedNames(random, nSpecies))
      labels.species.push_back(readertest::labelOf(name));
    for (const std::string& name : readertest::generatedNames(random, samples))
      labels.samples.push_back(readertest::labelOf(name));
    for (const std::string& name : readertest::generatedNames(random, nEnv))
      labels.variables.push_back(readertest::labelOf(name));
    std::vector<std::vector<int>> species(samples), env(samples);
    for (std::size_t s = 0; s < samples; ++s) {
      for (std::size_t j = 0; j < nSpecies; ++j) species[s].push_back(1 + static_cast<int>(random() % 9));
      for (std::size_t k = 0; k < nEnv; ++k) env[s].push_back(static_cast<int>(random() % 100));
    }
    const std::string what = labelLines(labels.species) + labelLines(labels.samples) + labelLines(labels.variables);
    const fs::path folder = testfolder::make();
    const Outputs written = run(folder, labels, species, env, linear);

    EXPECT_TRUE(platform::isUtf8(written.sol)) << what;
    grapher::CVarCollection collection;
    collection.SetType(grapher::CVarCollection::kSolution);
    grapher::SolInfo sol;
    DefaultAnswers messages;
    ASSERT_TRUE(sol.Read((folder / "names.sol").string(), collection, true, false, true, messages))
        << messages.shown << what;
    expectImported(importedLabels(collection, sol.speciesLabelsId), labels.species, "species\n" + what);
    expectImported(importedLabels(collection, sol.sampleLabelsId), labels.samples, "samples\n" + what);
    expectImported(importedLabels(collection, sol.envLabelsId), labels.variables, "variables\n" + what);
    std::vector<std::string> speciesTexts;
    std::vector<int> speciesNumbers;
    for (const auto& [number, label] : importedLabels(collection, sol.speciesLabelsId)) {
      speciesNumbers.push_back(number);
      speciesTexts.push_back(label);
    }
    grapher::LabelVSummary copied;
    copied.SetInfo(speciesTexts, "Spec.Labels", static_cast<int>(speciesTexts.size()), nullptr, &speciesNumbers);
    for (std::size_t i = 0; i < speciesNumbers.size(); ++i)
      EXPECT_NE(copied.CopyText().find("\n" + std::to_string(speciesNumbers[i]) + "\t" +
                                       trimmed(labels.species.at(static_cast<std::size_t>(speciesNumbers[i]) - 1)) + "\n"),
                std::string::npos)
          << copied.CopyText();

    const datafile::DataTable scores = datafile::readDataTable((folder / "names.sol").string());
    ASSERT_TRUE(scores.info.ok) << scores.info.message;
    for (int number : scores.sampleNumbers)
      EXPECT_EQ(scores.info.sampleLabels.at(static_cast<std::size_t>(number) - 1).text(),
                labels.samples.at(static_cast<std::size_t>(number) - 1))
          << what;

    const auto selection = gradwin::run::parseSelectionLog(written.print, false, static_cast<int>(nEnv));
    ASSERT_TRUE(selection) << written.print;
    EXPECT_FALSE(selection->marginal.empty()) << written.print;
    for (const gradwin::run::MarginalEffect& effect : selection->marginal) {
      ASSERT_GE(effect.number, 1) << written.print;
      EXPECT_EQ(effect.label, trimmed(labels.variables.at(static_cast<std::size_t>(effect.number) - 1)))
          << written.print;
      EXPECT_GE(effect.extraFit, 0.0) << written.print;
      const std::string row = trimmed(labels.variables.at(static_cast<std::size_t>(effect.number) - 1)) + "\t" +
                              std::to_string(effect.number) + "\t";
      EXPECT_NE(gradwin::run::summaryClipboardText(*selection, false).find("\n" + row), std::string::npos) << row;
    }
    if (linear) {
      const std::vector<grapher::PrcReport> reports = grapher::ReadPrcReports(linesOf(written.print));
      ASSERT_FALSE(reports.empty()) << written.print;
      ASSERT_FALSE(reports.front().variables.empty()) << written.print;
      for (const grapher::PrcVariable& v : reports.front().variables)
        EXPECT_EQ(v.name, trimmed(labels.variables.at(static_cast<std::size_t>(v.number) - 1))) << written.print;
    }

    // The same run with ASCII names of the same cells and blanks: every line of the print file
    // and of the screen has its other characters in the same columns.
    const Outputs ascii = run(folder, {shadows(labels.species), shadows(labels.samples), shadows(labels.variables)},
                              species, env, linear);
    for (const auto& [text, asciiText] : {std::pair(written.print, ascii.print), std::pair(written.screen, ascii.screen)}) {
      const std::vector<std::string> lines = linesBesidesWarnings(text), asciiLines = linesBesidesWarnings(asciiText);
      ASSERT_EQ(lines.size(), asciiLines.size()) << text;
      for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(readertest::columnMask(lines[i]), readertest::columnMask(asciiLines[i])) << lines[i];
    }
  }
}

}  // namespace
