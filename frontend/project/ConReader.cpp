#include "project/ConReader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/ConDialogue.h"
#include "dialogue/ConWalk.h"
#include "dialogue/ResultCodes.h"
#include "dialogue/SizeFit.h"
#include "format/InputFile.h"
#include "project/ConQuestions.h"
#include "project/ConWriter.h"
#include "project/DataFileCheck.h"
#include "project/DataFileLoading.h"
#include "project/DocumentServices.h"
#include "project/ItemRanges.h"
#include "project/ProjectValidation.h"
#include "project/ReaderCall.h"
#include "services/MessageBoxes.h"
#include "files/RegularFile.h"
#include "files/WriteTarget.h"
#include "io/FileIdentity.h"
#include "io/OutputTarget.h"
#include "io/RunFileRoles.h"
#include "permutation/PermutationFileCheck.h"
#include "format/InputStream.h"
#include "startup/IniFile.h"

namespace gradwin {
namespace {

namespace answers = engine::answers;
using answers::Fault;
using answers::Question;
using questions::wordsOf;

// Why a project file cannot be read; the reason follows "Error parsing project file:".
struct ParseError {
  std::string reason;
  int number;
  int help;
};



std::string shown(double value, bool whole) {
  if (whole) return std::to_string(static_cast<long long>(value));
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// "Forward selection not in range (0,3)", "Error in input" or the decimal-comma advice, then
// where and what: "Line 9 (Forward selection): "x" where a whole number from 0 to 3 is expected".
ParseError refusalOf(const answers::Refusal& r) {
  const questions::QuestionWords q = wordsOf(r.question);
  switch (r.fault) {
    case Fault::Ended:
      return {"Premature end of project file\r\nLine " + std::to_string(r.line) +
                  ": the file ends where an answer is expected",
              5152, 3043};
    case Fault::FirstLine:
      return {"Invalid first line\r\nLine " + std::to_string(r.line) + ": a CON file begins with 0 or 2", 5155, 3046};
    case Fault::NoPrintFile: return {"Missing print file name", questions::kAnswerNumber, questions::kAnswerHelp};
    case Fault::NoSolFile: return {"No solution file name given", 5156, 3047};
    case Fault::WeightListEnded:
      return {std::string(q.failure) + "\r\nLine " + std::to_string(r.line) + ": the file ends where an answer is expected",
              q.number, q.help};
    case Fault::TooManyWeights: return {q.failure, q.number, q.help};
    case Fault::UnstartedRange: {
      const questions::QuestionWords weight =
          wordsOf(r.question == Question::SpeciesNumber ? Question::SpeciesWeight : Question::SampleWeight);
      return {std::string(weight.failure) + "\r\nLine " + std::to_string(r.line) + " (" + q.name + "): \"" + r.token +
                  "\" ends a range, but no single number below " + r.token.substr(1) + " comes before it",
              weight.number, weight.help};
    }
    case Fault::BlocksNotFirst:
      return {"Variables defining blocks must be the first covariables.\r\nLine " + std::to_string(r.line) + " (" +
                  q.name + "): covariable " + r.token +
                  " follows covariables that define no blocks: select the covariables that define blocks first",
              q.number, q.help};
    case Fault::NoEnvironmentalData:
      return {"No environmental data for a direct analysis\r\nLine " + std::to_string(r.line) + " (" + q.name +
                  "): analysis " + r.token + " relates the species to environmental variables, but no file of them is given",
              q.number, q.help};
    case Fault::DesignUnfit:
    case Fault::SizesUnfit:
      return {r.unfit.failure + "\r\nLine " + std::to_string(r.line) + " (" + q.name + "): \"" + r.token + "\": " +
                  r.unfit.detail,
              q.number, q.help};
    case Fault::Unreadable: return {r.token, 5154, 3045};
    case Fault::NotACandidate:
      return {"Incorrect variable # in forward selection\r\nLine " + std::to_string(r.line) + " (" + q.name +
                  "): variable " + r.token + " is no candidate of the selection",
              q.number, q.help};
    case Fault::UnreadableFile:
    case Fault::FileInUse:
      return {r.token + "\r\nLine " + std::to_string(r.line) + " (" + q.name + "): the run stops at this name",
              q.number, q.help};
    case Fault::UnfitPermutations:
      return {r.token + "\r\nLine " + std::to_string(r.line) + " (" + q.name + "): the run's test stops on this file",
              q.number, q.help};
    case Fault::Answer: break;
  }
  // The model codes of a non-standard analysis have no range.
  if (r.question == Question::ModelCodes)
    return {"Error in input\r\nLine " + std::to_string(r.line) + " (" + q.name + "): \"" + r.token +
                "\" where four whole numbers are expected",
            q.number, q.help};
  const std::string lo = shown(r.lo, r.whole), hi = shown(r.hi, r.whole);
  std::string reason = r.outcome == engine::AnswerOutcome::DecimalComma ? engine::decimalCommaRefusal(r.token)
                       : q.failure                                     ? q.failure
                       : r.outcome == engine::AnswerOutcome::NotANumber
                           ? "Error in input"
                           : std::string(q.name) + " not in range (" + lo + "," + hi + ")";
  reason += "\r\nLine " + std::to_string(r.line) + " (" + q.name + "): \"" + r.token + "\" where " +
            (r.whole ? "a whole number" : "a number") + " from " + lo + " to " + hi + " is expected";
  return {std::move(reason), q.number, q.help};
}

// A project is one analysis, and its file is written back with every answer it holds: a file
// that goes on to another analysis with the same data is one for the console program.
ParseError furtherAnalysisRefusal(const answers::WalkedAnswers& a) {
  const questions::QuestionWords q = wordsOf(a.furtherAnalysisQuestion);
  return {"Gradix for Windows runs one analysis per project\r\nLine " + std::to_string(a.furtherAnalysisLine) + " (" +
              q.name + "): another analysis with the current data follows; run this file in the console program",
          q.number, q.help};
}

// Whether the steps answer only what the project writes of its own: with tests, a test of the
// best at each step with the first test's number of permutations; without, nothing.
bool answersOfItsOwn(const answers::WalkedAnswers& a) {
  if (!a.answersBeforeEnd.empty()) return false;
  const std::vector<answers::StepAnswer> own =
      *a.stepsTested ? std::vector<answers::StepAnswer>{{answers::kTestBest, a.permutations}}
                     : std::vector<answers::StepAnswer>{};
  return std::all_of(a.stepAnswers.begin(), a.stepAnswers.end(), [&own](const auto& step) { return step == own; });
}

// Numbers from 1 as the project's, from 0.
std::vector<int> fromZero(const std::vector<int>& numbers) {
  std::vector<int> list;
  for (const int n : numbers) list.push_back(n - 1);
  return list;
}
std::vector<Product> fromZero(const std::vector<std::pair<int, int>>& pairs) {
  std::vector<Product> list;
  for (const auto& [a, b] : pairs) list.push_back({a - 1, b - 1});
  return list;
}

// The variables of a file from the first to the last that are not in the list.
std::vector<int> complement(const std::vector<int>& selected, int nVars) {
  std::vector<int> rest;
  for (int v = 0; v < nVars; ++v)
    if (!contains(selected, v)) rest.push_back(v);
  return rest;
}

// A list of deleted or selected variables of one file.
struct VariableList {
  std::vector<int>* list;
  bool selection = false;
};

// Turns a selection into the deletions it leaves (a variable selected twice is kept once).
void settleSelection(VariableList& v, int nVars) {
  if (!v.selection) return;
  v.selection = false;
  *v.list = complement(*v.list, nVars);
}

// The numbers of samples and of variables of a data file.
struct DataSizes {
  int samples = -1, variables = -1;  // -1: the file cannot be read
};

DataSizes sizesOf(const std::filesystem::path& path, const DocumentServices& services) {
  // Room for every label: a call without it fails, and would count every variable as left.
  ReaderCall call(answers::kMostSamples, answers::kMostSamples);
  int nSamples = 0, nVars = 0;
  if (call.run(services.reader, path.string(), nSamples, nVars) != 1) return {};
  return {nSamples, nVars};
}

// The number of variables of a data file; -1 when it cannot be read.
int countVariables(const std::filesystem::path& path, const DocumentServices& services) {
  return sizesOf(path, services).variables;
}

// The walked answers into the project record; the data files answer what the walk asks of
// them.
class ConReader : public answers::WalkData {
 public:
  explicit ConReader(ProjectDocument& doc) : doc_(doc), s_(doc.settings()) {}

  void read(const std::vector<std::string>& lines, const std::string& unreadableRest) {
    readInitializationFile();
    try {
      const answers::WalkedAnswers a = answers::walkCon(lines, ini_, *this, unreadableRest);
      if (a.furtherAnalysisLine > 0) throw furtherAnalysisRefusal(a);
      applyBeforeTests(a);
      applyTests(a);
      s_.stepLinesAsRead.clear();
      s_.writtenWithoutStepLines.clear();
      // Steps only the data can read stand as read, with the lines after them, which the run
      // may read as other answers; but for a test after them, which the project leaves out.
      if (a.dataDecidedStepLine > 0 && !testIgnored_)
        s_.stepLinesAsRead.assign(lines.begin() + a.firstStepLine - 1, lines.end());
    } catch (const answers::RefusedAnswers& refused) {
      throw refusalOf(refused.refusal);
    }
  }

  // What the end of the file leaves: selections become deletions once the files are known.
  void settleSelections() {
    settleSelection(covar_, s_.nCovar);
    settleSelection(env_, s_.nEnv);
    settleSelection(suppl_, s_.nSuppl);
    if (!s_.delCovar.empty()) s_.deleteChoices |= kChoiceCovar;
    if (!s_.delEnv.empty()) s_.deleteChoices |= kChoiceEnv;
    if (!s_.delSuppl.empty()) s_.deleteChoices |= kChoiceSuppl;
  }

 private:
  // The engine's answers to the questions that a file leaves blank or does not ask are the
  // initialization file's, where the run (in the project's folder) reads one; a file there
  // that cannot be read is told, as the run tells it.
  void readInitializationFile() {
    const engine::IniResult ini = engine::readIni(ini_, engine::iniCandidates(doc_.folder().string()));
    if (!doc_.services().boxes) return;
    for (const engine::IniResult::Unreadable& file : ini.unreadable)
      doc_.services().boxes->show(engine::unreadableIniText(file), kBoxExclamation, questions::kAnswerHelp);
  }

  int variableCount(VariableFile file, const answers::WalkedAnswers& a) override {
    const std::string& name = file == VariableFile::Covariables      ? a.covariableFile
                              : file == VariableFile::Environmental ? a.environmentalFile
                                                                    : a.supplementaryFile;
    return countVariables(besideProject(name, doc_.folder()), doc_.services());
  }

  int blocks(const answers::WalkedAnswers& a) override {
    applyBeforeTests(a);
    s_.blockCovar = fromZero(a.design.blockCovariables);
    s_.nBlocks = 0;
    s_.blockSizes.clear();
    if (!s_.covarFile.empty()) {
      const std::filesystem::path path = besideProject(s_.covarFile, doc_.folder());
      std::error_code error;
      if (!std::filesystem::exists(path, error)) throw ParseError{"Cannot find covariables file", 5170, 3061};
      auto info = readDataFileInfo(path, s_.covarFile, doc_.services());
      if (!info) throw ParseError{"Cannot parse covariables file", 5171, 3062};
      s_.nCovar = info->nVars;
      s_.covarNames = std::move(info->varLabels);
      s_.nSamples = info->nSamples;
    } else {
      s_.nCovar = 0;
    }
    settleSelection(covar_, s_.nCovar);
    blocksComputed_ = true;
    if (s_.nCovar < 1) throw ParseError{"Inappropriate covariables file", 5172, 3063};
    if (!computeBlocks(doc_)) throw ParseError{"Cannot determine conditioning blocks", 5173, 3064};
    return s_.nBlocks;
  }

  // The run opens the file beside the project and stops at a name it cannot read, saying so as
  // the console program does.
  std::string unreadableFile(const std::string& name) override {
    const std::filesystem::path path = besideProject(name, doc_.folder());
    const std::string problem = engine::readProblem(path.string(), false);
    if (problem.empty()) return {};
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return "Error, no file with this name: " + name;
    return "Error, cannot read file " + name + ": " + problem;
  }

  // An output may not be one of the files the run holds (as the engine opens them, beside the
  // project): its data, this CON file, the print file.
  std::string runFileRole(const std::string& name, const answers::WalkedAnswers& a) override {
    const auto beside = [this](const std::string& file) {
      return file.empty() ? file : besideProject(file, doc_.folder()).string();
    };
    engine::RunFileNames files;
    files.species = beside(a.speciesFile);
    files.covariables = beside(a.covariableFile);
    files.environmental = beside(a.environmentalFile);
    files.replayed = doc_.path().string();
    files.print = beside(a.printFile);
    return engine::runFileRole(beside(name), files);
  }

  std::string outputRefusal(const std::string& name, engine::OutputKind kind) override {
    return engine::outputRefusal(platform::writeTargetOf(besideProject(name, doc_.folder()).string(), doc_.folder()),
                                 kind);
  }

  std::string unfitPermutations(const std::string& name, int records, const answers::WalkedAnswers& a) override {
    const int samples = activeSampleCount(a);
    if (samples < 0) return {};  // the species data say why when they are read
    return engine::unfitPermutationRecords(besideProject(name, doc_.folder()).string(), samples, records);
  }

  std::optional<engine::SpeciesTable> speciesTable(const answers::WalkedAnswers& a) override {
    return engine::speciesTableOf(besideProject(a.speciesFile, doc_.folder()).string());
  }

  // The blocks' sizes as their reading counted them; without blocks, every active sample of
  // the species data.
  int blockSize(int block, const answers::WalkedAnswers& a) override {
    if (a.design.permutationType != 2)
      return blocksComputed_ && block < static_cast<int>(s_.blockSizes.size())
                 ? s_.blockSizes[static_cast<std::size_t>(block)]
                 : -1;
    return activeSampleCount(a);
  }

  // The samples of the species data that the answers leave active; -1 when the data cannot be
  // read.
  int activeSampleCount(const answers::WalkedAnswers& a) const {
    const int samples = sizesOf(besideProject(a.speciesFile, doc_.folder()), doc_.services()).samples;
    if (samples < 0) return -1;
    const std::vector<bool> active = answers::activeSamples(a, samples);
    return static_cast<int>(std::count(active.begin(), active.end(), true));
  }

  void notice(Notice notice) override {
    if (notice == Notice::SelectionWithTest) testIgnored_ = true;
    if (!doc_.services().boxes) return;
    if (notice == Notice::SelectionWithTest)
      doc_.services().boxes->show("Gradix for Windows does not support forward selection\n\rand permutation tests "
                                  "in the same analysis - MCPT ignored",
                                  kBoxInformation, 3075);
    else
      doc_.services().boxes->show("Gradix for Windows does not support non-uniform\n\rpermutation restrictions: "
                                  "the analysis can be incorrect",
                                  kBoxInformation, 3157);
  }

  // The answers up to the permutation tests (the blocks of a test need them).
  void applyBeforeTests(const answers::WalkedAnswers& a) {
    s_.maxSizes.reset();
    if (a.sizes) s_.maxSizes = a.sizes->sizes;
    s_.speciesFile = a.speciesFile;
    explanatoryFile(s_.covarFile, s_.nCovar, a.covariableFile);
    explanatoryFile(s_.envFile, s_.nEnv, a.environmentalFile);
    s_.solFile = a.solFile;
    s_.printFile = a.printFile;
    s_.analysisType = a.analysisType;
    if (a.canonicalAxes) s_.hybridAxes = *a.canonicalAxes;
    // Detrending is set by the file only for detrended analyses; the others keep the
    // record's, which they do not use.
    s_.forwardSelection = s_.permutationTest = s_.autoSelection = false;
    s_.nothingSelected = s_.everyCandidateAnswer = false;
    if (a.longDialogue && answers::asksForwardSelection(a.analysisType, !a.environmentalFile.empty())) {
      const int fs = a.forwardSelection;
      s_.forwardSelection = fs >= 1;
      s_.autoSelection = fs == 1 || fs == 2;
      s_.bestK = fs == 2 ? -1 : 0;
      s_.acceptedVariables.clear();
      s_.stepAnswers.clear();
      s_.answersBeforeEnd.clear();
    }
    if (a.detrending) s_.detrending = *a.detrending;
    if (a.segmentsAnswered) {
      s_.segments = a.segments;
      s_.rescalingPasses = a.rescalingPasses;
      s_.rescalingThreshold = a.rescalingThreshold;
    }
    if (a.biplotAxes) s_.biplotAxes = *a.biplotAxes;
    s_.scalingCode = a.scalingCode;
    s_.diagnostics = a.diagnostics;

    s_.delSamples = fromZero(a.omittedSamples);
    s_.delCovar.clear();
    s_.covarProducts.clear();
    if (!s_.covarFile.empty()) applySelection(a, a.covariables, covar_, s_.covarProducts);
    s_.delEnv.clear();
    s_.envProducts.clear();
    s_.supplProducts.clear();
    if (!s_.envFile.empty()) applySelection(a, a.environment, env_, s_.envProducts);

    s_.transformation = a.transformation;
    if (s_.transformation == 1) {
      s_.logA = a.logA;
      s_.logC = a.logB;
    }
    if (s_.transformation == 3) {
      s_.couplets.clear();
      for (const auto& [from, to] : a.couplets) s_.couplets.push_back({from, to});
    }

    s_.delSpecies.clear();
    s_.supplSpecies.clear();
    s_.supplSamples.clear();
    s_.speciesWeights.clear();
    s_.sampleWeights.clear();
    // Weights are taken by the engine's rule; a sample weighted to deletion keeps its weight
    // of 0, which the file writes back.
    using answers::WeightEffect;
    for (const answers::WeightAnswers& group : a.speciesWeights)
      for (const int item : group.items) {
        const WeightEffect effect = answers::weightEffect(group.weight);
        if (effect == WeightEffect::Deletes) s_.delSpecies.push_back(item - 1);
        else if (effect == WeightEffect::MakesPassive) s_.supplSpecies.push_back(item - 1);
        else s_.speciesWeights.push_back({item - 1, group.weight});
      }
    for (const answers::WeightAnswers& group : a.sampleWeights)
      for (const int item : group.items) {
        if (answers::weightEffect(group.weight) == WeightEffect::MakesPassive) s_.supplSamples.push_back(item - 1);
        else s_.sampleWeights.push_back({item - 1, group.weight});
      }

    if (a.speciesCentring) s_.speciesCentring = *a.speciesCentring;
    if (a.sampleCentring) s_.sampleCentring = *a.sampleCentring;
    if (a.downweighting) s_.downweightRare = *a.downweighting;
    rebuildChoices();
  }

  void applySelection(const answers::WalkedAnswers& a, const answers::VariableAnswers& answers, VariableList& v,
                      std::vector<Product>& products) {
    v.selection = answers.choice == 1;
    if (answers.choice != 0) *v.list = fromZero(answers.numbers);
    if (a.longDialogue) products = fromZero(answers.products);
  }

  void explanatoryFile(std::string& file, int& count, const std::string& name) {
    if (name.empty()) {
      file.clear();
      count = 0;
    } else {
      file = name;
    }
  }

  void rebuildChoices() {
    s_.deleteChoices = (s_.delSamples.empty() ? 0 : kChoiceSamples) | (s_.delSpecies.empty() ? 0 : kChoiceSpecies);
    s_.weightChoices =
        (s_.sampleWeights.empty() ? 0 : kChoiceSamples) | (s_.speciesWeights.empty() ? 0 : kChoiceSpecies);
    s_.interactionChoices = (s_.envProducts.empty() ? 0 : kChoiceEnv) | (s_.covarProducts.empty() ? 0 : kChoiceCovar);
    s_.supplementChoices =
        (s_.supplSamples.empty() ? 0 : kChoiceSamples) | (s_.supplSpecies.empty() ? 0 : kChoiceSpecies);
  }

  // The tests, the selection's steps and the supplementary variables.
  void applyTests(const answers::WalkedAnswers& a) {
    // The blocks' reading settled the covariables' selection, which the answers give anew.
    if (blocksComputed_) settleSelection(covar_, s_.nCovar);
    s_.permutationTest = a.tested;
    if (a.testType > 0) s_.mcTestType = a.testType;
    if (a.tested) applyDesign(a.design);
    if (a.permutationsRead) {
      s_.nPermutations = answers::permutationCount(a.permutations);
      s_.reducedModel = answers::testsReducedModel(a.permutations);
    }
    if (a.stepsTested) {
      s_.permutationTest = *a.stepsTested;
      // Answer 2 reads its steps as 1 does: steps that a 0 ends are that many, the answer kept.
      s_.everyCandidateAnswer = s_.bestK < 0 && a.stepsEndedByZero;
      if (s_.bestK >= 0 || s_.everyCandidateAnswer) s_.bestK = static_cast<int>(a.acceptedSteps.size());
      s_.nothingSelected = a.nothingSelected();
      if (std::any_of(a.acceptedSteps.begin(), a.acceptedSteps.end(), [](int n) { return n != 0; }))
        s_.acceptedVariables = a.acceptedSteps;
      if (!answersOfItsOwn(a)) {
        s_.stepAnswers = a.stepAnswers;
        s_.answersBeforeEnd = a.answersBeforeEnd;
      }
    }
    if (a.selectionCorrelations) s_.selectionCorrelations = *a.selectionCorrelations;
    if (a.correlations) s_.correlations = *a.correlations;
    if (a.outputPlaces > 0) applyResultCodes(s_.resultCodes, a.outputCodesLine, a.outputPlaces);
    if (a.supplementaryRead) applySupplementary(a);
  }

  // A blank line empties the codes (the engine's defaults); the places a line leaves out keep
  // the project's.
  static void applyResultCodes(std::vector<int>& codes, const std::string& line, std::size_t places) {
    if (engine::keepsDefaults(line)) {
      codes.clear();
      return;
    }
    codes.resize(std::max(codes.size(), places), kDefaultResultCode);
    engine::readResultCodes(line, std::span<int>(codes).first(places));
  }

  void applyDesign(const answers::DesignAnswers& d) {
    if (doc_.services().boxes)
      for (std::size_t k = 0; k < d.passedOver.size(); ++k)
        doc_.services().boxes->show("Covariable " + std::to_string(d.passedOver[k]) +
                                        " is not in the covariable data (line " +
                                        std::to_string(d.passedOverLines[k]) + "):\n\rit defines no blocks",
                                    kBoxInformation, 3060);
    s_.permutationType = d.permutationType;
    s_.permutationFile = d.permutationFile;
    const int type = d.permutationType;
    if (type != 3 && type != 4) {
      s_.blockCovar.clear();
      s_.nBlocks = type == 2 ? 1 : 0;
      s_.blockSizes.clear();
    }
    s_.blockRestrictions.clear();
    if (type == 2 || type == 4) {
      s_.restrictionType = d.restriction;
      s_.sameBlocks = d.sameBlocks;
      for (const answers::BlockAnswers& b : d.blockDesigns) {
        BlockRestriction& r = s_.blockRestrictions.emplace_back();
        r.gridRows = b.gridRows.value_or(r.gridRows);
        r.splitGridRows = b.splitGridRows.value_or(r.splitGridRows);
        r.splitsPerWhole = b.splitsPerWhole.value_or(r.splitsPerWhole);
        r.wholePlotExch = b.wholePlotExchangeability.value_or(r.wholePlotExch);
        r.splitPlotExch = b.splitPlotExchangeability.value_or(r.splitPlotExch);
        r.takeCount = b.take.value_or(r.takeCount);
        r.skipCount = b.skip.value_or(r.skipCount);
      }
    }
    if (d.seeded) {
      constexpr auto& seeds = answers::kSeeds;
      const int seed1 = d.seed1 != 0 ? d.seed1 : seeds.byDefault, seed2 = d.seed2 != 0 ? d.seed2 : seeds.second.byDefault;
      s_.leverageSeeds = d.leverageCorrection();
      s_.seed1 = s_.leverageSeeds ? seeds.byDefault : seed1;
      s_.seed2 = s_.leverageSeeds ? seeds.second.byDefault : seed2;
    }
  }

  void applySupplementary(const answers::WalkedAnswers& a) {
    s_.supplNames.clear();
    s_.nSuppl = 0;
    if (a.supplementaryFile.empty()) return;
    s_.supplFile = a.supplementaryFile;
    s_.delSuppl.clear();
    applySelection(a, a.supplementary, suppl_, s_.supplProducts);
    if (!s_.supplProducts.empty()) s_.interactionChoices |= kChoiceSuppl;
    s_.supplAnalysis = a.passiveAnalysis;
    if (a.passiveCorrelations) s_.supplCorrelations = *a.passiveCorrelations;
    if (a.passivePlaces > 0) applyResultCodes(s_.supplResultCodes, a.passiveCodesLine, a.passivePlaces);
  }

  ProjectDocument& doc_;
  ProjectSettings& s_;
  engine::EngineSettings ini_;
  bool blocksComputed_ = false;
  bool testIgnored_ = false;  // a test after the selection, which the project leaves out
  VariableList covar_{&s_.delCovar};
  VariableList env_{&s_.delEnv};
  VariableList suppl_{&s_.delSuppl};
};

// The box names the file, as the one of a file that cannot be read does.
bool showParseError(const ProjectDocument& doc, const ParseError& e) {
  if (doc.services().boxes)
    doc.services().boxes->showNumbered("Error parsing project file\r\n\"" + doc.path().string() + "\":\r\n" + e.reason,
                                       kBoxExclamation, e.number, e.help);
  return false;
}

// A file that cannot be read is no parse error: the box names it and the system's reason.
bool showUnreadable(const ProjectDocument& doc, const char* failure, const std::string& reason, int number, int help) {
  if (doc.services().boxes)
    doc.services().boxes->showNumbered(std::string(failure) + "\r\n\"" + doc.path().string() + "\":\r\n" + reason,
                                       kBoxExclamation, number, help);
  return false;
}

}  // namespace

bool readConFile(ProjectDocument& doc) {
  if (const platform::Outcome file = platform::regularFile(doc.path().string()); !file)
    return showUnreadable(doc, "Cannot access the project file", file.reason(), 5153, 3044);
  fmtio::InputStream in(doc.path().string());
  if (!in.is_open()) return showUnreadable(doc, "Cannot open the project file", in.error(), 5154, 3045);
  // Read whole before the settings change, so that a failed read leaves the project as it was.
  // A CR before the line end is dropped; a line longer than any answer can be ends what can
  // be read, and the walk stops there if the engine would read it.
  std::vector<std::string> lines;
  fmtio::LineRead read;
  for (std::string line; (read = fmtio::readInputLine(in, line)) == fmtio::LineRead::Line;)
    lines.push_back(std::move(line));
  if (in.failed()) return showUnreadable(doc, "Cannot open the project file", in.error(), 5154, 3045);
  const std::string unreadableRest = read == fmtio::LineRead::TooLong ? fmtio::tooLongLineText(lines.size() + 1) : "";
  ProjectSettings& s = doc.settings();
  s.supplFile.clear();
  ConReader reader(doc);
  try {
    reader.read(lines, unreadableRest);
  } catch (const ParseError& e) {
    return showParseError(doc, e);
  }
  dropRepeatedItems(s);
  if (!checkDataFiles(doc)) return false;
  reader.settleSelections();
  if (!doc.validate(true, false)) return false;
  if (!s.stepLinesAsRead.empty()) s.writtenWithoutStepLines = conFileTextWithoutStepLines(s);
  return true;
}

}  // namespace gradwin
