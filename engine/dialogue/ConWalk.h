#pragma once
// A CON file walked by the table of its lines (ConDialogue.h), in the order the engine asks:
// its answers, or the line that the engine would stop on and why. Every program that reads
// CON files walks them so and maps the answers into its own model; where the answer to come
// depends on the data (the variables left, the blocks of the covariables), the walker asks
// its caller.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineSettings.h"
#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/ConDialogue.h"
#include "dialogue/DesignFit.h"
#include "dialogue/SizeFit.h"
#include "io/OutputTarget.h"

namespace engine::answers {

// The questions as a refusal names them (a line of the table asked of one file or list).
enum class Question {
  LongDialogue, ChangeSizes, ActiveSamples, PassiveSamples, SpeciesSize, CovariableSize, EnvironmentalSize,
  AnalysisType, CanonicalAxes, ForwardSelection, Detrending, Segments, Rescaling, RescalingThreshold, BiplotAxes,
  Scaling, Diagnostics,
  OmittedSample, CovariableChoice, CovariableNumber, EnvironmentalChoice, EnvironmentalNumber,
  SupplementaryChoice, SupplementaryNumber,
  Transformation, LogA, LogB, CoupletFrom, CoupletTo,
  SpeciesWeight, SpeciesNumber, SampleWeight, WeightedSampleNumber,
  SpeciesCentring, SampleCentring, Downweighting,
  Correlations, SelectionTest, SelectionStep, OutputCodes, FurtherAnalyses, TestType,
  PermutationType, BlockCovariable, Restriction, SameBlocks, GridRows, SplitPlots, Take, Skip,
  WholePlotExchangeability, SplitPlotExchangeability, Seed1, Seed2, Permutations, PermutationFile,
  SupplementaryFile, SpeciesFile, CovariableFile, EnvironmentalFile, ModelCodes, PrintFile, SolFile,
};

// Why the walk stopped.
enum class Fault {
  Answer,             // an answer refused (its outcome, token and range)
  Ended,              // the file ends where an answer is needed
  FirstLine,          // the first line is no CON file's
  NoPrintFile,        // the print file is skipped
  NoSolFile,          // the SOL file is skipped: the engine runs on, but the programs that
                      // read CON files show or feed its SOL file (said at the end of a file
                      // the engine runs, at the SOL file's line)
  WeightListEnded,    // the file ends within a list of weights
  UnstartedRange,     // a range end without its start
  TooManyWeights,     // ranges that reach past the largest table
  BlocksNotFirst,     // a block covariable follows covariables that define no blocks
  NoEnvironmentalData,  // a direct or hybrid analysis without an environmental variables file
  DesignUnfit,        // a design answer that does not fit its block (DesignFit.h)
  SizesUnfit,         // changed maximum sizes that leave no room for the data (SizeFit.h)
  NotACandidate,      // a selection step adds or tests a variable that is no candidate
  Unreadable,         // the line cannot be read (the token says why)
  UnreadableFile,     // a file the run reads cannot be read (the token holds the engine's words)
  FileInUse,          // an output's name is one of the run's own files, or a file the run
                      // never writes (the token holds the engine's words, RunFileRoles.h,
                      // OutputTarget.h)
  UnfitPermutations,  // the records a test reads from its permutation file cannot serve (the
                      // token says why), named at the file's line
};

struct Refusal {
  Fault fault = Fault::Answer;
  Question question = Question::LongDialogue;
  AnswerOutcome outcome = AnswerOutcome::Taken;
  std::string token;
  int line = 0;  // counted from 1
  double lo = 0, hi = 0;
  bool whole = true;  // a whole number is expected
  DesignFault unfit;  // of Fault::DesignUnfit and Fault::SizesUnfit (without a status)
};

struct WalkedAnswers;

class RefusedLine : public std::runtime_error {
 public:
  explicit RefusedLine(Refusal refusal) : std::runtime_error("CON line refused"), refusal(std::move(refusal)) {}
  Refusal refusal;
};

// The answers of one file of explanatory variables; numbers from 1. Each list has beside it
// the lines its entries were read from (counted from 1), for a caller that names them.
struct VariableAnswers {
  int choice = 0;  // -1 delete, 0 none, 1 select
  std::vector<int> numbers, numberLines;
  std::vector<std::pair<int, int>> products;  // pairs with a 0 left out
  std::vector<int> productLines;
};

// The design of one block; unanswered places stay empty.
struct BlockAnswers {
  std::optional<int> gridRows, splitGridRows, splitsPerWhole, wholePlotExchangeability, splitPlotExchangeability,
      take, skip;
};

struct DesignAnswers {
  int permutationType = kPermutationType.byDefault;
  std::string permutationFile;
  // Numbers from 1, and their lines: those the engine takes (not a repeated one, nor one it
  // does not keep, which it passes over).
  std::vector<int> blockCovariables, blockCovariableLines;
  std::vector<int> passedOver, passedOverLines;  // those it passes over, saying so
  int blocks = 0;
  int restriction = kRestriction.byDefault;
  bool sameBlocks = true;
  std::vector<BlockAnswers> blockDesigns;
  bool seeded = false;
  int seed1 = 0, seed2 = 0;  // 0: left blank, for the caller's own
  // "1 1" asks for the leverage-corrected test; a blank seed keeps the generator's own.
  bool leverageCorrection() const { return seeded && seed1 == 1 && seed2 == 1; }
};

// A weight and the items given it (numbers from 1, ranges spelled out), with the line of
// each (a range's items the line that ends it).
struct WeightAnswers {
  double weight = 1;
  std::vector<int> items, itemLines;
};

// A line read as the answer to a question, and the range its (first) value was held to.
struct AskedLine {
  int line = 0;  // counted from 1
  Question question = Question::LongDialogue;
  double lo = 0, hi = 0;
  bool whole = true;
};

// The maximum sizes of a file's last change, and the lines of its answers (counted from 1).
struct ChangedSizes {
  SizeAnswers sizes;
  int samplesLine = 0, speciesLine = 0, variablesLine = 0;
};

// What a file answers. Places left empty (std::optional) are not asked of that file: the
// caller keeps its own.
struct WalkedAnswers {
  bool longDialogue = true;
  std::optional<ChangedSizes> sizes;  // none: the engine's own
  bool speciesRead = false, solRead = false;  // the walk passed these lines
  std::string speciesFile, covariableFile, environmentalFile, printFile, solFile;  // empty: skipped
  int analysisType = kAnalysisType.byDefault;
  std::optional<int> canonicalAxes;
  int forwardSelection = 0;
  std::optional<int> detrending;
  // Detrending by segments, answered or taken unasked.
  bool segmentsAnswered = false;
  int segments = 0, rescalingPasses = 0;
  double rescalingThreshold = 0;
  std::optional<int> biplotAxes;
  int scalingCode = 0;
  int diagnostics = 0;
  std::vector<int> omittedSamples, omittedSampleLines;
  VariableAnswers covariables, environment, supplementary;
  int transformation = 0;
  double logA = 0, logB = 0;
  std::vector<std::pair<double, double>> couplets;
  std::vector<WeightAnswers> speciesWeights, sampleWeights;
  std::optional<int> speciesCentring, sampleCentring;
  std::optional<bool> downweighting;
  // The correlations asked before an unattended selection and after the analysis.
  std::optional<int> selectionCorrelations, correlations;
  // The line of output codes, checked for its places (ResultCodes.h).
  std::string outputCodesLine;
  std::size_t outputPlaces = 0;
  int selectionTest = 0;
  int furtherAnalyses = 0;
  int testType = 0;
  bool tested = false;  // a permutation test: of the selection, or after the analysis
  DesignAnswers design;
  int permutations = kPermutations.byDefault;
  bool permutationsRead = false;
  // The steps of an unattended selection: whether they test, and the variables they accept
  // in order (numbers from 1; 0 for the best of its step, which the data decide; a number
  // after a best as the reading takes it, walkCon). Empty when the file ends within them,
  // which only a file whose candidates are unknown may.
  std::optional<bool> stepsTested;
  std::vector<int> acceptedSteps;
  // A 0 ended the steps before every candidate was in.
  bool stepsEndedByZero = false;
  // The line of the first step, and of the first step that only the data can read: one that
  // adds a variable by its number after a best that may have taken it (the engine then asks
  // again, and reads the lines after it as other answers); 0 for none.
  int firstStepLine = 0, dataDecidedStepLine = 0;
  // The steps end before they accept a variable: the analysis goes on without environmental
  // variables (no correlations, the output codes of the scores, no test of canonical axes).
  bool nothingSelected() const { return stepsEndedByZero && acceptedSteps.empty(); }
  // What each accepted step answers before its variable (beside acceptedSteps), and what the
  // steps answer after the last of them, before the 0 that ends them.
  std::vector<std::vector<StepAnswer>> stepAnswers;
  std::vector<StepAnswer> answersBeforeEnd;
  // The line and question that start another analysis with the current data (other than the
  // permutation test of this one), whose answers the walk does not read; 0 for none.
  int furtherAnalysisLine = 0;
  Question furtherAnalysisQuestion = Question::FurtherAnalyses;
  bool supplementaryRead = false;  // asked for supplementary variables
  std::string supplementaryFile;
  // The pass of the supplementary variables: 2, or 3 with regressions; its correlations and
  // output codes, as after the analysis.
  int passiveAnalysis = 0;
  std::optional<int> passiveCorrelations;
  std::string passiveCodesLine;
  std::size_t passivePlaces = 0;
  // The walk ended at blocks the caller could not count: what follows is not read.
  bool stoppedAtBlocks = false;
  // The lines read as answers to numbered questions, in order, for a caller that names or
  // edits them.
  std::vector<AskedLine> askedLines;
};

// A refusal with the answers read before it.
class RefusedAnswers : public RefusedLine {
 public:
  RefusedAnswers(Refusal refusal, WalkedAnswers read) : RefusedLine(std::move(refusal)), read(std::move(read)) {}
  WalkedAnswers read;
};

// What the walk asks of the caller, who knows the data.
class WalkData {
 public:
  virtual ~WalkData() = default;
  // The files whose variables the answers select, delete and multiply by number.
  enum class VariableFile { Covariables, Environmental, Supplementary };
  // The number of variables of that file (as the answers name it), which bounds those numbers;
  // -1 when the caller cannot tell.
  virtual int variableCount(VariableFile file, const WalkedAnswers& answers) = 0;
  // The number of blocks that the block covariables define; the caller refuses the file,
  // throwing, when it cannot tell, or ends the walk there with a negative number.
  virtual int blocks(const WalkedAnswers& answers) = 0;
  // The number of samples of block `block` (from 0) that the engine permutes: the active
  // samples of that block, or of the whole data without blocks (activeSamples); -1 when the
  // caller cannot tell, and the answers that the block bounds are held to the widest ranges.
  virtual int blockSize(int block, const WalkedAnswers& answers) = 0;
  // The species data that changed maximum sizes must hold (speciesTableOf); nullopt when the
  // caller cannot read them.
  virtual std::optional<SpeciesTable> speciesTable(const WalkedAnswers& answers) = 0;
  // Why the run cannot read a file it opens at its name (of data, of supplementary
  // variables, of permutations), in the console program's words ("Error, no file with this
  // name: NAME"); empty when it can, or when the caller, which does not run the file, does not
  // look.
  virtual std::string unreadableFile(const std::string&) { return {}; }
  // The role, in the engine's words (RunFileRoles.h), of the run's own file that an output's
  // name names: its data files, this CON file, the print file named before it (in the
  // answers); empty when it names none, or when the caller does not look.
  virtual std::string runFileRole(const std::string&, const WalkedAnswers&) { return {}; }
  // Why the run never writes an output at that name whoever gave it, in the engine's words
  // (outputRefusal: an existing file of another kind, a folder, a device); empty when it may,
  // or when the caller does not look.
  virtual std::string outputRefusal(const std::string&, OutputKind) { return {}; }
  // Why the first `records` records of the permutation file, which a test reads for the active
  // samples of the answers, cannot serve it; empty when they can, or when the caller does not
  // look.
  virtual std::string unfitPermutations(const std::string&, int /*records*/, const WalkedAnswers&) { return {}; }
  // Something the caller's program does not do: a test of the variables a selection chose
  // (which the walk reads, for where the engine would stop, but does not keep), said once the
  // whole file is read; restrictions that differ between blocks, said as the walk meets them.
  enum class Notice { SelectionWithTest, NonUniformBlocks };
  virtual void notice(Notice) {}
};

// Which of the samples numbered 1 to `count` the answers leave active: those not omitted, nor
// weighted last to be passive or deleted.
std::vector<bool> activeSamples(const WalkedAnswers& answers, int count);

// Walks the lines of a CON file; unasked and blank answers take the defaults where the engine
// takes them (the initialization file's, `ini`, or an earlier answer's). Throws RefusedAnswers
// where the engine would stop. Selection steps that only the data can read are read as the run
// whose bests took other variables than the steps name, or, where that run stops, as the first
// run that goes on whose bests took some of them; where none goes on, the walk throws where
// the first stops. `unreadableRest`, when not empty, says why the file cannot be
// read past `lines` (a line too long): the walk stops there if it reads on, as the engine does.
WalkedAnswers walkCon(const std::vector<std::string>& lines, const EngineSettings& ini, WalkData& data,
                      const std::string& unreadableRest = {});

}  // namespace engine::answers
