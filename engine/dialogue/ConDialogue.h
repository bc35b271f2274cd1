#pragma once
// The dialogue of a CON file as one table: each kind of answer line once, in the order the
// engine asks, with its answer line (the value's columns, " = " and the comment, as the
// engine writes it), when it is asked (a condition on the answers before it), its form, its
// range, the value a blank answer keeps, and the engine's status and words when the file
// gives no answer. The engine asks its questions with these entries; the front-end and the
// graphing program read and write CON files by them, so that one file is one analysis to all.
// A range the data bound as well (a sample number, a block's plots) holds here its widest.
#include <cstddef>
#include <string_view>

namespace engine::answers {

template <typename T>
struct Range {
  T lo, hi, byDefault;
};

// What a line holds.
enum class Form {
  Number,      // one whole number
  Pair,        // two whole numbers
  Real,        // one real number
  RealPair,    // two real numbers
  NumberList,  // whole numbers, one a line, ended by 0
  PairList,    // pairs, one a line, ended by "0 0"
  Weights,     // a weight, then item numbers up to a 0, until a weight of 1
  FileName,    // a name field (FileAnswer.h)
  OutputCodes, // a code for each place of the output (ResultCodes.h)
  Steps,       // the steps of a forward selection
};

// The answers read so far that decide whether a line is asked.
struct Asked {
  bool longDialogue = false;
  bool changingSizes = false;
  bool covariables = false;  // a covariables file is named
  bool environment = false;  // an environmental file is named
  int analysisType = 0;
  int detrending = 0;
  int transformation = 0;
  int variableChoice = 0;  // the last delete/select answer
  int furtherAnalyses = 0;
  int testType = 0;
  int selectionTest = 0;
  int permutationType = 0;
  int restriction = 0;
};

template <typename T>
struct Line : Range<T> {
  const char* answerLine;  // a format with one item a value and, where the question is
                           // asked of several files, one for its word
  Form form;
  int status;           // the library's exit status when the file holds no answer here
  const char* refusal;  // and its words
  bool (*asked)(const Asked&);
  Range<T> second{};  // the second value of a pair
};

// The comment of an answer line: the text after its " = " up to the closing quote.
constexpr std::string_view commentOf(const char* answerLine) {
  const std::string_view format(answerLine);
  const auto at = format.find(" = ");
  if (at == std::string_view::npos) return {};
  const auto end = format.find('\'', at);
  return format.substr(at + 3, end == std::string_view::npos ? std::string_view::npos : end - at - 3);
}

// Analysis numbers 1-9 by their place in the screen table (linear, unimodal and detrended
// rows; indirect, direct and hybrid columns), 10 a non-standard one.
constexpr bool isLinearAnalysis(int type) { return type >= 1 && type <= 3; }
constexpr bool isDetrendedAnalysis(int type) { return type >= 7 && type <= 9; }
constexpr bool isHybridAnalysis(int type) { return type == 3 || type == 6 || type == 9; }
constexpr bool isCanonicalAnalysis(int type) { return type >= 1 && type <= 9 && type % 3 != 1; }

// When each line is asked.
namespace when {
constexpr bool always(const Asked&) { return true; }
constexpr bool longDialogue(const Asked& a) { return a.longDialogue; }
constexpr bool changingSizes(const Asked& a) { return a.longDialogue && a.changingSizes; }
constexpr bool hybrid(const Asked& a) { return isHybridAnalysis(a.analysisType); }
// In a canonical analysis that is not detrended, when an environmental file is named.
constexpr bool forwardSelection(const Asked& a) {
  return a.longDialogue && a.environment && isCanonicalAnalysis(a.analysisType) &&
         !isDetrendedAnalysis(a.analysisType);
}
constexpr bool detrended(const Asked& a) { return a.longDialogue && isDetrendedAnalysis(a.analysisType); }
constexpr bool segments(const Asked& a) { return detrended(a) && a.detrending == 1; }
constexpr bool segmentBiplot(const Asked& a) { return segments(a) && a.environment; }
// Except where the axes are detrended by segments (and scaled by Hill).
constexpr bool scaling(const Asked& a) { return a.longDialogue && !segments(a); }
constexpr bool covariables(const Asked& a) { return a.covariables; }
constexpr bool environment(const Asked& a) { return a.environment; }
constexpr bool variableList(const Asked& a) { return a.variableChoice != 0; }
constexpr bool logConstants(const Asked& a) { return a.transformation == 1; }
constexpr bool couplets(const Asked& a) { return a.transformation == 3; }
constexpr bool linearCentring(const Asked& a) { return a.longDialogue && isLinearAnalysis(a.analysisType); }
constexpr bool downweighting(const Asked& a) { return a.longDialogue && !isLinearAnalysis(a.analysisType); }
constexpr bool correlations(const Asked& a) { return a.longDialogue && a.environment; }
constexpr bool furtherAnalysis(const Asked& a) { return a.furtherAnalyses == 1; }
constexpr bool supplementary(const Asked& a) { return a.furtherAnalyses == 2 || a.furtherAnalyses == 3; }
constexpr bool tested(const Asked& a) { return a.testType > 0 || a.selectionTest == 1; }
constexpr bool permutationFile(const Asked& a) { return tested(a) && a.permutationType == 0; }
constexpr bool blocks(const Asked& a) { return tested(a) && (a.permutationType == 3 || a.permutationType == 4); }
constexpr bool restriction(const Asked& a) { return tested(a) && (a.permutationType == 2 || a.permutationType == 4); }
constexpr bool grid(const Asked& a) { return restriction(a) && (a.restriction == 2 || a.restriction == -2); }
constexpr bool splitPlots(const Asked& a) { return restriction(a) && a.restriction == 3; }
constexpr bool seeds(const Asked& a) { return tested(a) && a.permutationType != 0; }
}  // namespace when

inline constexpr int kMostSamples = 25000;
inline constexpr int kMostSpecies = 5000;
inline constexpr int kMostCovariables = 2000;
inline constexpr int kMostEnvironmental = 1000;
// Grid rows, split-plots per whole plot and the take-skip rule: the block's size bounds each
// as well (DesignFit.h).
inline constexpr int kMostPlots = kMostSamples;
// The analyses of the screen table; 10 is a non-standard one.
inline constexpr int kLastStandardAnalysis = 9;

// The opening lines.
inline constexpr Line<int> kLongDialogue{
    {0, 1, 1}, "(I6,' =  long dialogue? ')", Form::Number, 34, "Error reading option for long dialog", when::always};
inline constexpr Line<int> kChangeSizes{{0, 1, 0},
                                        "(I3,' = changing maximum sizes?')",
                                        Form::Number,
                                        35,
                                        "Error reading option for data size change",
                                        when::longDialogue};
inline constexpr Line<int> kSampleSizes{{3, kMostSamples, 0}, "(2I6,' = no of active and passive samples ')",
                                        Form::Pair, 35, "Error reading option for data size change",
                                        when::changingSizes, {0, kMostSamples, 0}};
inline constexpr Line<int> kSpeciesSize{{1, kMostSpecies, 0}, "(I6,' = no of species ')", Form::Number, 35,
                                        "Error reading option for data size change", when::changingSizes};
inline constexpr Line<int> kVariableSizes{{0, kMostCovariables, 0}, "(2I6,' = no of covars. and envi. vars')",
                                          Form::Pair, 35, "Error reading option for data size change",
                                          when::changingSizes, {0, kMostEnvironmental, 0}};
// The file names (the print file's question is asked again when skipped; a skipped SOL file
// is none).
inline constexpr Line<int> kSpeciesFile{{}, "' = PRIMARY DATA FILE'", Form::FileName, 0, "", when::always};
inline constexpr Line<int> kCovariableFile{{}, "' = COVARIABLES FILE'", Form::FileName, 0, "", when::always};
inline constexpr Line<int> kEnvironmentalFile{{}, "' = ENV.VARIABLES FILE'", Form::FileName, 0, "", when::always};
inline constexpr Line<int> kPrintFile{{}, "' = OUTPUT FILE'", Form::FileName, 0, "", when::always};
inline constexpr Line<int> kSolFile{{}, "' = SOL.FILE'", Form::FileName, 0, "", when::always};

// The analysis and its options.
inline constexpr Line<int> kAnalysisType{
    {1, 10, 7}, "(I3,'  = analysis number')", Form::Number, 76, "Error reading analysis number option", when::always};
// The analysis a blank answer takes, from the initialization file's (or the last) one: a
// number that names no analysis (an initialization file may give 0) is the default DCA, and
// without environmental data a canonical one is the indirect analysis of its model.
constexpr int offeredAnalysis(int current, bool environmentalFile) {
  if (current < kAnalysisType.lo || current > kAnalysisType.hi) return kAnalysisType.byDefault;
  if (!environmentalFile && current <= kLastStandardAnalysis) return current - (current - 1) % 3;
  return current;
}
inline constexpr Line<int> kCanonicalAxes{
    {1, 3, 2}, "(I3,' = no. of canonical axes')", Form::Number, 78, "Error reading number of canon. axes", when::hybrid};
// 1 and 2 (every candidate) read their steps from the file, 3 asks them of whoever started
// the run.
inline constexpr Line<int> kForwardSelection{{0, 3, 0},
                                             "(I3,' = forward selection?')",
                                             Form::Number,
                                             79,
                                             "Error reading forward selection option",
                                             when::forwardSelection};
// The engine offers polynomials (2) to a detrended canonical analysis.
inline constexpr Line<int> kDetrending{
    {1, 4, 1}, "(I3,' = way of detrending')", Form::Number, 80, "Error reading detrending type option", when::detrended};
inline constexpr Line<int> kSegments{
    {10, 46, 26}, "(I3,17X,' = number of segments')", Form::Number, 81, "Error reading detrending option 2", when::segments};
inline constexpr Line<int> kRescaling{
    {0, 20, 4}, "(I3,' = rescaling of axes?')", Form::Number, 82, "Error reading detrending option 3", when::segments};
inline constexpr Line<double> kRescalingThreshold{{0.0, 100.0, 0.0}, "(F8.2,' = rescaling threshold')",
                                                  Form::Real, 83, "Error reading detrending option 4", when::segments};
inline constexpr Line<int> kBiplotAxes{{1, 4, 2},
                                       "(I3,' = no. of axes in spec-env biplot')",
                                       Form::Number,
                                       84,
                                       "Error reading number of axes for biplot",
                                       when::segmentBiplot};
// Asked again after a 0. The engine's own, which the short dialogue takes without asking:
// for linear methods the correlation biplot, for unimodal ones species scores that are
// weighted means of sample scores.
inline constexpr int kLinearScaling = 2;
inline constexpr int kUnimodalScaling = 2;
inline constexpr Line<int> kScaling{{-3, 3, kUnimodalScaling},
                                    "(I3,' = scaling of sample and species scores?')",
                                    Form::Number,
                                    85,
                                    "Error reading scores scaling option",
                                    when::scaling};
inline constexpr Line<int> kDiagnostics{{0, 3, 3},
                                        "(I3,' = spec and sample diagnostics')",
                                        Form::Number,
                                        86,
                                        "Error reading diagnostics output option",
                                        when::longDialogue};

// The samples and variables.
inline constexpr Line<int> kOmittedSample{{0, kMostSamples, 0},
                                          "(I6,' = sample number to be omitted')",
                                          Form::NumberList,
                                          6,
                                          "Error reading number of sample to omit",
                                          when::always};
// -1 delete, 0 keep every variable, 1 select; asked of the covariables' and environmental
// variables' files, and of a file of supplementary variables.
inline constexpr Line<int> kVariableChoice{{-1, 1, 0},
                                           "(I3,' = select/delete of ',A,'variables')",
                                           Form::Number,
                                           129,
                                           " Error reading del/sel mode for ",
                                           when::always};
inline constexpr Line<int> kVariableNumber{
    {0, kMostSamples, 0}, "(I6,1X,A,'variable to be ',A)", Form::NumberList, 0, " Error reading ", when::variableList};
inline constexpr Line<int> kProduct{{0, kMostSamples, 0},
                                    "(I5,1X,I5,1X,' = product of ',A,'variables')",
                                    Form::PairList,
                                    67,
                                    " Error reading interaction specification",
                                    when::longDialogue,
                                    {0, kMostSamples, 0}};

// The transformation of the species data.
inline constexpr Line<int> kTransformation{{0, 3, 0},
                                           "(I4,' = transformation of species data')",
                                           Form::Number,
                                           16,
                                           " Error reading data transformation option",
                                           when::always};
// ln(Ay+B): B starts at 1 for unimodal methods (kUnimodalLogB).
inline constexpr Line<double> kLogConstants{{-999.9, 999.9, 1.0},
                                            "(2F10.5,' = values of A and B in ln(Ay+B)')",
                                            Form::RealPair,
                                            17,
                                            " Error reading log-transform constants",
                                            when::logConstants,
                                            {0.0, 999.9, 1.0}};
inline constexpr Range<double> kUnimodalLogB{1.0, 999.9, 1.0};
constexpr const Range<double>& logConstantB(bool linear) { return linear ? kLogConstants.second : kUnimodalLogB; }
// A couplet of the piecewise transformation: a negative old value ends the list. The new
// value of a unimodal method is no less than 0 (kUnimodalCoupletTo).
inline constexpr Line<double> kCouplet{{-1.001, 999.9, -1.0},
                                       "(2F8.2,' = couplets for piecewise lin. transformation ')",
                                       Form::RealPair,
                                       18,
                                       " Error in couplets for piecewise transform",
                                       when::couplets,
                                       {-999.9, 999.9, 0.0}};
inline constexpr Range<double> kUnimodalCoupletTo{0.0, 999.9, 0.0};

// The weights of species, then of samples: a weight of 1 ends each list.
// A weight up to kPassiveWeight makes its items passive, one up to kDeletingWeight (0 as
// typed) deletes them; every reader of the weights takes them by this rule.
inline constexpr double kPassiveWeight = 0.01;
inline constexpr double kDeletingWeight = 1e-11;
enum class WeightEffect { Deletes, MakesPassive, Weights };
constexpr WeightEffect weightEffect(double weight) {
  return weight <= kDeletingWeight ? WeightEffect::Deletes
         : weight <= kPassiveWeight ? WeightEffect::MakesPassive
                                    : WeightEffect::Weights;
}
// A weight strictly between these is no weight: it ends its list.
inline constexpr double kNoWeightLow = 0.9999, kNoWeightHigh = 1.0001;
constexpr bool endsWeights(double weight) { return weight > kNoWeightLow && weight < kNoWeightHigh; }
inline constexpr Line<double> kWeight{{0.0, 100.0, 1.0},
                                      "(F10.5,' = weight for ',2A,' ( noweight=1)')",
                                      Form::Weights,
                                      15,
                                      " Error reading weight for ",
                                      when::longDialogue};
inline constexpr Line<int> kWeightedItem{{-kMostSamples, kMostSamples, 0},
                                         "(I6,'  = ',A,'  given nonstandard weight')",
                                         Form::NumberList,
                                         15,
                                         " Error reading weight for ",
                                         when::longDialogue};

// Centring and standardisation (linear methods); 4, by error variance, needs environmental data.
inline constexpr Line<int> kSpeciesCentring{{0, 4, 1},
                                            "(I3,' = centering/standardization by species')",
                                            Form::Number,
                                            21,
                                            " Error reading species stand. option",
                                            when::linearCentring};
inline constexpr Line<int> kSampleCentring{{0, 3, 0},
                                           "(I3,' = centering/standardization by samples')",
                                           Form::Number,
                                           22,
                                           " Error reading samples stand. option",
                                           when::linearCentring};
// Species centring 0 or 2 leaves the species data uncentred (a non-centred PCA or RDA).
constexpr bool leavesSpeciesUncentred(int speciesCentring) { return speciesCentring == 0 || speciesCentring == 2; }
// None, in both builds: a blank answer means one analysis whoever replays the file.
inline constexpr Line<int> kDownweighting{{0, 1, 0},
                                          "(I3,' = weighting of species?')",
                                          Form::Number,
                                          23,
                                          " Error reading downweighting option",
                                          when::downweighting};

// Forward selection: its test, then its steps.
inline constexpr Line<int> kCorrelations{
    {0, 4, 4}, "(I3,' = output of correlations?')", Form::Number, 87, "Error reading output option", when::correlations};
inline constexpr Line<int> kSelectionTest{{0, 1, 0},
                                          "(I4,' = Monte Carlo permutation test?')",
                                          Form::Number,
                                          114,
                                          "Error reading MCPT option in forward selection",
                                          when::always};
// A step: the variable to add (a blank accepts the best), 0 to stop, the negative number of
// a variable to test it, kTestBest to test the best; a test's number of permutations follows.
inline constexpr int kTestBest = -999;
inline constexpr Line<int> kSelectionStep{{kTestBest, kMostEnvironmental, 1},
                                          "(I6,' = env. var. added or tested')",
                                          Form::Steps,
                                          92,
                                          "Error reading var.number in forward selection",
                                          when::always};
// The steps a file holds beyond the end of a selection the engine ended itself.
inline constexpr Line<int> kStepAfterEnd{
    {kTestBest, kMostEnvironmental, 1}, "", Form::Steps, 115, "Error in premature end of forward selection", when::always};
// A file's steps accept at most one variable for each candidate its answers name (the
// environmental variables left after deletion, and their products), whatever the data drop
// later as of negligible variance; a selection of fewer ends them with a 0. The front-end
// writes the steps by this count, every reader reads them by it, and the engine passes over
// the steps left when it ends the selection itself (every candidate in, or none adding to
// the fit) up to it.
constexpr bool stepLinesLeft(int acceptingLines, int namedCandidates) { return acceptingLines < namedCandidates; }

// The output and the analyses after the first.
inline constexpr Line<int> kOutputCodes{{0, 4, 2}, "", Form::OutputCodes, 0, "", when::always};
// The places of the output-codes line: scores only, or every result while explanatory
// variables remain; after a pass of supplementary variables (2), and one with regressions (3).
inline constexpr std::size_t kScorePlaces = 2, kResultPlaces = 8, kPassivePlaces = 3, kPassiveRegressionPlaces = 6;
constexpr std::size_t resultPlaces(bool variablesRemain) { return variablesRemain ? kResultPlaces : kScorePlaces; }
constexpr std::size_t passiveResultPlaces(bool variablesRemain, int passiveAnalysis) {
  if (!variablesRemain) return kScorePlaces;
  return passiveAnalysis == 2 ? kPassivePlaces : kPassiveRegressionPlaces;
}
inline constexpr Line<int> kFurtherAnalyses{{0, 4, 0},
                                            "(I3,' = stop, more analyses, other env. data?')",
                                            Form::Number,
                                            49,
                                            "Error reading MORE ANALYSES option",
                                            when::always};
inline constexpr Line<int> kTestType{{0, 3, 0},
                                     "(I4,' = Monte Carlo permutation test?')",
                                     Form::Number,
                                     53,
                                     "Error reading MCPT option",
                                     when::furtherAnalysis};
inline constexpr Line<int> kMoreAxes{
    {1, 4, 4}, "(I4,' = how many axes more?')", Form::Number, 50, "Error reading number of extra axes", when::always};
inline constexpr Line<int> kToCovariable{{0, kMostEnvironmental, 0},
                                         "(I4,' = number of env. var. to covariable')",
                                         Form::NumberList,
                                         54,
                                         "Error reading env.variable number(->C)",
                                         when::always};
inline constexpr Line<int> kDeletedVariable{{0, kMostEnvironmental, 0},
                                            "(I5,' = number of env. variable to be deleted')",
                                            Form::NumberList,
                                            56,
                                            "Error reading env.variable to delete",
                                            when::always};
inline constexpr Line<int> kSupplementaryFile{
    {}, "' = SUPPLEMENTARY VARIABLES FILE'", Form::FileName, 0, "", when::supplementary};
inline constexpr Line<int> kAnotherSupplementaryFile{{0, 1, 0},
                                                     "(I3,' = try another file with supplementary variables?')",
                                                     Form::Number,
                                                     0,
                                                     "",
                                                     when::supplementary};

// The permutation design of a test. Conditioning blocks (3 and 4) need covariables.
inline constexpr Line<int> kPermutationType{
    {0, 4, 1}, "(I3,' = type of permutation')", Form::Number, 98, "Error reading permutation type option", when::tested};
// A blank name is this file; a skipped one is asked again, with no name to keep.
inline constexpr Line<int> kPermutationFile{{}, "' = PERMUTATION FILE'", Form::FileName, 0, "", when::permutationFile};
inline constexpr const char* kDefaultPermutationFile = "GRADIX.PER";
inline constexpr Line<int> kBlockCovariable{{0, kMostCovariables, 0},
                                            "(I5,' = number of covariable defining blocks')",
                                            Form::NumberList,
                                            101,
                                            "Error reading condit.variables",
                                            when::blocks};
inline constexpr Line<int> kRestriction{{-2, 3, 1},
                                        "(I3,' = type of restricted permutation')",
                                        Form::Number,
                                        116,
                                        "Error reading restricted permutation type",
                                        when::restriction};
inline constexpr Line<int> kSameBlocks{{0, 1, 0},
                                       "(I3,' = do further blocks have the same layout?')",
                                       Form::Number,
                                       117,
                                       "Error reading Further Blocks option",
                                       when::restriction};
inline constexpr Line<int> kGridRows{{1, kMostPlots, 2},
                                     "(I3,' = no. of rows of rectangle')",
                                     Form::Number,
                                     126,
                                     "Error reading number of grid rows",
                                     when::grid};
inline constexpr Line<int> kSplitPlots{{1, kMostPlots, 2},
                                       "(I3,' = no. of split-plits per whole-plot')",
                                       Form::Number,
                                       118,
                                       "Error reading split-plots number",
                                       when::splitPlots};
inline constexpr Line<int> kTakeSkip{{1, kMostPlots, 1},
                                     "(2I3,' = rule: take K, skip L per whole-plot')",
                                     Form::Pair,
                                     120,
                                     "Error reading split-plot finding rule",
                                     when::splitPlots,
                                     {0, kMostPlots, 0}};
inline constexpr Line<int> kWholePlotExchangeability{{-2, 3, 3},
                                                     "(I3,' = type of permutation for whole-plots')",
                                                     Form::Number,
                                                     123,
                                                     "Error reading whole-plot permutation option",
                                                     when::splitPlots};
inline constexpr Line<int> kSplitPlotExchangeability{{-5, 6, 0},
                                                     "(I3,' = type of permutation for split-plots')",
                                                     Form::Number,
                                                     124,
                                                     "Error reading split-plot permutation option",
                                                     when::splitPlots};
// A later block's blank exchangeability answers are the block before's; of the split-plots'
// a grid with the same shift in every whole plot (5) leaves its grid (2), as the engine keeps it.
constexpr int carriedSplitPlotExchangeability(int answer) { return answer == 5 || answer == -5 ? answer / 2 : answer; }
// The defaults are the generator's starting seeds; "1 1" asks for the leverage correction.
inline constexpr Line<int> kSeeds{{1, 30000, 23239},
                                  "(2I6,' = seeds for random numbers')",
                                  Form::Pair,
                                  102,
                                  "Error reading random number generator seeds",
                                  when::seeds,
                                  {1, 30000, 945}};
// A negative number of permutations tests under the reduced model.
inline constexpr Line<int> kPermutations{{-9999, 9999, -499},
                                         "(I5,' = number of permutations')",
                                         Form::Number,
                                         0,
                                         "FS:Error reading number of permutations",
                                         when::tested};
constexpr int permutationCount(int answer) { return answer < 0 ? -answer : answer; }
constexpr bool testsReducedModel(int answer) { return answer < 0; }
// The count alone, from none to the most either model takes.
inline constexpr Range<int> kPermutationCount{
    0, permutationCount(kPermutations.lo) > kPermutations.hi ? permutationCount(kPermutations.lo) : kPermutations.hi,
    permutationCount(kPermutations.byDefault)};

// The entry with its range narrowed (the data or an earlier answer bound it), its default
// kept within.
template <typename T>
constexpr Line<T> within(Line<T> line, T lo, T hi) {
  line.lo = lo;
  line.hi = hi;
  line.byDefault = line.byDefault < lo ? lo : line.byDefault > hi ? hi : line.byDefault;
  return line;
}
// The entry with another default.
template <typename T>
constexpr Line<T> withDefault(Line<T> line, T byDefault) {
  line.byDefault = byDefault;
  return line;
}

}  // namespace engine::answers
