#include "project/ConReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "project/AnswerText.h"
#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConAnswers.h"
#include "dialogue/FileAnswer.h"
#include "project/ConFileLines.h"
#include "project/ConQuestions.h"
#include "project/DataFileCheck.h"
#include "project/DataFileLoading.h"
#include "project/ItemRanges.h"
#include "project/ProjectValidation.h"
#include "project/ReaderCall.h"
#include "files/RegularFile.h"
#include "format/InputStream.h"
#include "startup/IniFile.h"

namespace gradwin {
namespace {

using namespace questions;

// Ranges of one weight list together expand to no more entries than a table has items; more
// can only come from a damaged file.
constexpr long long kMostWeightEntries = kMostItems;

constexpr double kReadUnitWeightTolerance = 0.0001;
constexpr double kDeletedBelow = 0.0001;
constexpr double kSupplementaryUpTo = 0.0105;

// The engine's answers to the questions that a file leaves blank or does not ask: the
// initialization file's, where the run (in the project's folder) reads one.
engine::EngineSettings engineDefaults(const std::filesystem::path& folder) {
  engine::EngineSettings settings;
  engine::readIni(settings, engine::iniCandidates(folder.string()));
  return settings;
}

template <typename T>
Question<T> withDefault(Question<T> question, T byDefault) {
  question.byDefault = byDefault;
  return question;
}

// A file-name line read by the engine's rule (FileAnswer.h): the name, the engine's default
// for a blank answer, or none for a skipped file.
std::string fileName(std::string_view line, const std::string& byDefault) {
  const engine::FileAnswer answer = engine::fileAnswerOf(engine::nameFieldOf(line));
  if (answer.kind == engine::FileAnswerKind::Default) return byDefault;
  return answer.kind == engine::FileAnswerKind::Name ? answer.name : std::string();
}

// An entry of a numbered list: 0 (or a blank line) ends the list.
int listEntry(ConFileLines& lines, const IntQuestion& item) {
  const int n = lines.anyAnswer(item, lines.required());
  if (n != 0 && (n < item.lo || n > item.hi)) throw lines.outOfRange(item, std::to_string(n));
  return n;
}

// A list of item numbers, one a line, ended by a 0; 0-based.
std::vector<int> numberList(ConFileLines& lines, const IntQuestion& item) {
  std::vector<int> list;
  for (int n; (n = listEntry(lines, item)) != 0;) list.push_back(n - 1);
  return list;
}

// Pairs of item numbers, one pair a line, ended by "0 0"; 0-based. A pair with one 0 names
// no product: the engine passes over it.
std::vector<Product> productList(ConFileLines& lines, const IntQuestion& item) {
  std::vector<Product> products;
  for (;;) {
    const auto [a, b] = lines.anyAnswers(item, item, lines.required());
    for (const int n : {a, b})
      if (n < 0 || n > item.hi) throw lines.outOfRange(item, std::to_string(n));
    if (a == 0 && b == 0) return products;
    if (a != 0 && b != 0) products.push_back({a - 1, b - 1});
  }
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

// Turns a selection into the deletions it leaves.
void settleSelection(VariableList& v, int nVars, int nProducts) {
  if (!v.selection) return;
  v.selection = false;
  const int selected = static_cast<int>(v.list->size());
  *v.list = nVars + nProducts - selected < 1 ? std::vector<int>() : complement(*v.list, nVars);
}

class ConReader {
 public:
  ConReader(ProjectDocument& doc, ConFileLines& lines)
      : doc_(doc), s_(doc.settings()), lines_(lines), ini_(engineDefaults(doc.folder())) {}

  void read() {
    readHead();
    readOptions();
    readVariables();
    readTransformation();
    readWeights();
    readCentring();
    rebuildChoices();
    if (longDialogue_ && s_.forwardSelection) {
      lines_.skip(kCorrelations);
      s_.permutationTest = number(kSelectionTest) != 0;
      if (s_.permutationTest) readDesign();
      else readSelectionSteps();
    } else {
      readFurtherAnalyses();
    }
  }

  // What the end of the file leaves: selections become deletions once the files are known.
  void settleSelections() {
    settleSelection(covar_, s_.nCovar, static_cast<int>(s_.covarProducts.size()));
    settleSelection(env_, s_.nEnv, static_cast<int>(s_.envProducts.size()));
    settleSelection(suppl_, s_.nSuppl, static_cast<int>(s_.supplProducts.size()));
    if (!s_.delCovar.empty()) s_.deleteChoices |= kChoiceCovar;
    if (!s_.delEnv.empty()) s_.deleteChoices |= kChoiceEnv;
    if (!s_.delSuppl.empty()) s_.deleteChoices |= kChoiceSuppl;
  }

 private:
  int number(const IntQuestion& question) { return lines_.answer(question); }
  std::string fileName(const std::string& byDefault) { return gradwin::fileName(lines_.required(), byDefault); }

  void readHead() {
    if (!engine::isConFirstLine(lines_.required())) throw ParseError{"Invalid first line", 5155, 3046};
    longDialogue_ = number(kLongDialogue) == 1;
    if (longDialogue_)
      while (number(kChangeSizes) != 0) skipMaximumSizes();

    s_.speciesFile = fileName(ini_.speciesFile);
    readExplanatoryName(s_.covarFile, s_.nCovar, ini_.covariableFile);
    readExplanatoryName(s_.envFile, s_.nEnv, ini_.environmentalFile);
    // The print file: the front-end writes its own, but the engine needs one.
    if (fileName(ini_.printFile).empty()) throw ParseError{"Missing print file name", kAnswerNumber, kAnswerHelp};
    s_.solFile = fileName(ini_.solFile);
    if (s_.solFile.empty()) throw ParseError{"No solution file name given", 5156, 3047};
    s_.analysisType = number(kAnalysisType);
    if (isHybrid(s_.analysisType)) s_.hybridAxes = number(kCanonicalAxes);
    // Detrending is set by the file only for detrended analyses; the others keep the
    // record's, which they do not use.
    s_.forwardSelection = s_.permutationTest = s_.autoSelection = false;
  }

  void skipMaximumSizes() {
    lines_.answers(kActiveSamples, kPassiveSamples, lines_.required());
    lines_.skip(kMostSpecies);
    lines_.answers(kMostCovariables, kMostEnvVariables, lines_.required());
  }

  void readExplanatoryName(std::string& file, int& count, const std::string& byDefault) {
    const std::string name = fileName(byDefault);
    if (name.empty()) {
      file.clear();
      count = 0;
    } else {
      file = name;
    }
  }

  void readOptions() {
    const int type = s_.analysisType;
    if (!longDialogue_) {
      // The short dialogue asks none of these: the engine detrends by segments (with Hill's
      // scaling) and scales the others its own way.
      if (isDetrended(type)) s_.detrending = 1;
      s_.scalingCode = engine::answers::shortDialogueScalingCode(type, ini_.scalingCode);
      s_.segments = ini_.segments;
      s_.rescalingPasses = ini_.rescalingPasses;
      s_.rescalingThreshold = ini_.rescalingThreshold;
      s_.biplotAxes = ini_.biplotAxes;
      s_.diagnostics = ini_.diagnostics;
      return;
    }
    if (engine::answers::asksForwardSelection(type, !s_.envFile.empty())) {
      const int fs = number(kForwardSelection);
      s_.forwardSelection = fs >= 1;
      s_.autoSelection = fs == 1 || fs == 2;
      s_.bestK = fs == 2 ? -1 : 0;
    }
    if (isDetrended(type)) {
      // The engine offers polynomials to a detrended canonical analysis.
      IntQuestion detrending = kDetrending;
      detrending.byDefault = type == 7 ? 1 : 2;
      s_.detrending = number(detrending);
      if (s_.detrending == 1) readSegmentOptions();
    }
    if (!engine::answers::asksScaling(type, s_.detrending)) {
      s_.scalingCode = engine::answers::kHillScalingCode;
    } else {
      // The engine asks again after an answer of 0.
      IntQuestion question = kScaling;
      question.byDefault = engine::answers::scalingOfPair(ini_.scalingCode, isLinear(type));
      int scaling = 0;
      while ((scaling = number(question)) == 0) {
      }
      s_.scalingCode = engine::answers::scalingCode(scaling, isLinear(type));
    }
    s_.diagnostics = number(withDefault(kDiagnostics, ini_.diagnostics));
  }

  // Detrending by segments: their number, the rescaling and its threshold, and with
  // environmental data the axes of the biplot.
  void readSegmentOptions() {
    s_.segments = number(withDefault(kSegments, ini_.segments));
    s_.rescalingPasses = number(withDefault(kRescaling, ini_.rescalingPasses));
    s_.rescalingThreshold = lines_.answer(withDefault(kRescalingThreshold, ini_.rescalingThreshold), lines_.required());
    if (!s_.envFile.empty()) s_.biplotAxes = number(withDefault(kBiplotAxes, ini_.biplotAxes));
  }

  void readVariables() {
    s_.delSamples = numberList(lines_, kSampleNumber);
    s_.delCovar.clear();
    s_.covarProducts.clear();
    if (!s_.covarFile.empty()) readSelection(kCovarSelection, kCovariableNumber, covar_, s_.covarProducts);
    s_.delEnv.clear();
    s_.envProducts.clear();
    s_.supplProducts.clear();
    if (!s_.envFile.empty()) readSelection(kEnvSelection, kEnvVariableNumber, env_, s_.envProducts);
  }

  void readSelection(const IntQuestion& item, const IntQuestion& variable, VariableList& v, std::vector<Product>& products) {
    const int mode = number(item);
    v.selection = mode == 1;
    if (mode != 0) *v.list = numberList(lines_, variable);
    if (longDialogue_) products = productList(lines_, variable);
  }

  void readTransformation() {
    s_.transformation = number(withDefault(kTransformation, ini_.transformation));
    const bool linear = isLinear(s_.analysisType);
    if (s_.transformation == 1) {
      const auto [a, c] = lines_.answers(kLogA, linear ? kLinearLogB : kUnimodalLogB, lines_.required());
      s_.logA = static_cast<float>(a);
      s_.logC = static_cast<float>(c);
    }
    if (s_.transformation == 3) {
      s_.couplets.clear();
      for (;;) {
        const auto [from, to] = lines_.answers(kCoupletFrom, linear ? kLinearCoupletTo : kUnimodalCoupletTo,
                                               lines_.required());
        if (from < 0) break;
        s_.couplets.push_back({static_cast<float>(from), static_cast<float>(to)});
      }
    }
  }

  // One list of weights: a weight, then item numbers up to a 0, until the weight of 1 that
  // ends the list. A negative number ends a range that the single number before it starts
  // (-1 ends none and is passed over); any other is refused, as the engine refuses it.
  // Numbers are checked before a range is expanded, so a range never reaches past the
  // largest table.
  template <typename Place>
  void readWeightList(const RealQuestion& weight, const IntQuestion& item, Place place) {
    long long placed = 0;
    for (;;) {
      const auto line = lines_.next();
      if (!line) throw ParseError{weight.failure, weight.number, weight.help};
      const double w = lines_.answer(weight, *line);
      if (std::fabs(w - 1.0) <= kReadUnitWeightTolerance) return;
      int single = 0;
      for (int n; (n = lines_.anyAnswer(item, lines_.required())) != 0;) {
        if (n < -item.hi || n > item.hi) throw lines_.outOfRange(item, std::to_string(n));
        if (n > 0) {
          place(n - 1, w);
          single = n;
          continue;
        }
        if (n == -1) continue;
        if (single == 0 || -n <= single) throw unstartedRange(weight, item, n);
        placed += -n - single;
        if (placed > kMostWeightEntries) throw ParseError{weight.failure, weight.number, weight.help};
        for (int i = single + 1; i <= -n; ++i) place(i - 1, w);
        single = 0;
      }
    }
  }

  ParseError unstartedRange(const RealQuestion& weight, const IntQuestion& item, int n) const {
    return {std::string(weight.failure) + "\r\nLine " + std::to_string(lines_.lineNumber()) + " (" + item.name +
                "): \"" + std::to_string(n) + "\" ends a range, but no single number below " + std::to_string(-n) +
                " comes before it",
            weight.number, weight.help};
  }

  void readWeights() {
    s_.delSpecies.clear();
    s_.supplSpecies.clear();
    s_.supplSamples.clear();
    s_.speciesWeights.clear();
    s_.sampleWeights.clear();
    if (!longDialogue_) return;  // the short dialogue weights nothing
    readWeightList(kSpeciesWeight, kSpeciesNumber, [&](int i, double w) {
      if (w < kDeletedBelow) s_.delSpecies.push_back(i);
      else if (w <= kSupplementaryUpTo) s_.supplSpecies.push_back(i);
      else s_.speciesWeights.push_back({i, static_cast<float>(w)});
    });
    readWeightList(kSampleWeight, kWeightedSampleNumber, [&](int i, double w) {
      if (w <= kSupplementaryUpTo) s_.supplSamples.push_back(i);
      else s_.sampleWeights.push_back({i, static_cast<float>(w)});
    });
  }

  void readCentring() {
    const bool linear = isLinear(s_.analysisType);
    if (!longDialogue_) {
      // Unasked, the engine centres and downweights as it would offer to, in both builds.
      s_.speciesCentring = indirectCentring(ini_.speciesCentring);
      s_.sampleCentring = ini_.sampleCentring;
      s_.downweightRare = downweighting() != 0;
      return;
    }
    if (linear) {
      // Standardisation by error variance needs the environmental variables.
      IntQuestion speciesCentring = withDefault(kSpeciesCentring, indirectCentring(ini_.speciesCentring));
      if (!isConstrained(s_.analysisType)) speciesCentring.hi = 3;
      s_.speciesCentring = number(speciesCentring);
      s_.sampleCentring = number(withDefault(kSampleCentring, ini_.sampleCentring));
    } else {
      s_.downweightRare = number(withDefault(kDownweighting, downweighting())) != 0;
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

  // The engine asks the correlations question only when environmental variables remain.
  bool environmentRemains() {
    if (s_.envFile.empty()) return false;
    if (!s_.envProducts.empty() || s_.delEnv.empty() || env_.selection) return true;
    const std::filesystem::path path = besideProject(s_.envFile, doc_.folder());
    // Room for every label: a call without it fails, and would count every variable as left.
    ReaderCall call(kMostItems, kMostItems);
    int nSamples = 0, nVars = 0;
    if (call.run(doc_.services().reader, path.string(), nSamples, nVars) != 1) return true;
    return nVars > static_cast<int>(s_.delEnv.size());
  }

  void readFurtherAnalyses() {
    const bool environment = environmentRemains();
    if (longDialogue_ && environment) lines_.skip(kCorrelations);
    // Every place the engine may ask is checked: it asks fewer only when the run leaves no
    // room for some results, which the file cannot tell.
    lines_.resultCodes(kResultCodes, environment ? kResultItems : kScoreItems, s_.resultCodes);
    const auto line = lines_.next();
    const int further = line ? lines_.answer(kFurtherAnalyses, *line) : 0;
    if (further == 2 || further == 3) return readPassive();
    if (further != 1) return;
    // The engine asks on (the test, or the next analysis): the file must answer.
    lines_.required();
    lines_.unread();
    if (s_.forwardSelection) {
      if (doc_.services().boxes)
        doc_.services().boxes->show("Gradix for Windows does not support forward selection\n\rand permutation tests "
                                    "in the same analysis - MCPT ignored",
                                    kBoxInformation, 3075);
      return;
    }
    if (!isConstrained(s_.analysisType)) return;
    const int test = number(kTestType);
    if (test <= 0) return;
    s_.permutationTest = true;
    s_.mcTestType = test;
    readDesign();
  }

  void readDesign() {
    s_.permutationType = number(kPermutationType);
    s_.blockCovar.clear();
    s_.nBlocks = 0;
    s_.permutationFile.clear();
    s_.blockSizes.clear();
    s_.blockRestrictions.clear();
    const int type = s_.permutationType;
    if (type == 0) s_.permutationFile = fileName("");
    if (type == 2) s_.nBlocks = 1;
    if (type == 3 || type == 4) readBlocks();
    if (type == 2 || type == 4) readRestriction();
    if (type != 0) readSeeds();
    if (s_.forwardSelection) return readSelectionSteps();
    takePermutations(number(kPermutations));
    const auto next = lines_.next();
    const int further = next ? lines_.answer(kFurtherAnalyses, *next) : 0;
    if (further == 2 || further == 3) readPassive();
  }

  void readBlocks() {
    s_.blockCovar = numberList(lines_, kBlockCovariableNumber);
    if (s_.blockCovar.empty()) throw ParseError{"Incorrect specification of conditioning variables", 5169, 3060};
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
    settleSelection(covar_, s_.nCovar, static_cast<int>(s_.covarProducts.size()));
    if (s_.nCovar < 1) throw ParseError{"Inappropriate covariables file", 5172, 3063};
    if (!computeBlocks(doc_)) throw ParseError{"Cannot determine conditioning blocks", 5173, 3064};
  }

  void readRestriction() {
    const int r = number(kRestriction);
    s_.restrictionType = r;
    s_.blockRestrictions.assign(static_cast<std::size_t>(s_.nBlocks), BlockRestriction{});
    s_.sameBlocks = true;
    // Time series and lines are alike in every block: nothing is asked per block.
    if (r == 1 || r == -1) return;
    for (int b = 0; b < s_.nBlocks; ++b) {
      if (b >= 1) {
        const bool same = number(kSameBlocks) != 0;
        if (b == 1 && same) {
          for (auto& block : s_.blockRestrictions) block = s_.blockRestrictions[0];
          return;
        }
        if (b == 1) {
          s_.sameBlocks = false;
          if (doc_.services().boxes)
            doc_.services().boxes->show("Gradix for Windows does not support non-uniform\n\rpermutation restrictions: "
                                        "the analysis can be incorrect",
                                        kBoxInformation, 3157);
        }
      }
      readBlockRestriction(s_.blockRestrictions[static_cast<std::size_t>(b)], r);
    }
  }

  void readBlockRestriction(BlockRestriction& block, int r) {
    if (r == 2 || r == -2) block.gridRows = number(kGridRows);
    if (r != 3) return;
    block.splitsPerWhole = number(kSplitPlots);
    std::tie(block.takeCount, block.skipCount) = lines_.answers(kTake, kSkip, lines_.required());
    block.wholePlotExch = number(kWholePlotExch);
    if (block.wholePlotExch == 2 || block.wholePlotExch == -2) block.gridRows = number(kGridRows);
    block.splitPlotExch = number(kSplitPlotExch);
    const int e = block.splitPlotExch;
    if (e == 2 || e == -2 || e == 5 || e == -5) block.splitGridRows = number(kGridRows);
  }

  void readSeeds() {
    const auto [seed1, seed2] = lines_.answers(kSeed, kSeed2, lines_.required());
    s_.leverageSeeds = seed1 == 1 && seed2 == 1;
    s_.seed1 = s_.leverageSeeds ? kDefaultSeed1 : seed1;
    s_.seed2 = s_.leverageSeeds ? kDefaultSeed2 : seed2;
  }

  void takePermutations(int n) {
    s_.nPermutations = std::abs(n);
    s_.reducedModel = n < 0;
  }

  // The steps of an unattended selection: accepting lines, tests with their number of
  // permutations, and an end line 0 unless every candidate is accepted; then the analysis
  // of the chosen variables. (Files of older versions end with blank steps.)
  void readSelectionSteps() {
    if (!s_.autoSelection) return readFurtherAnalyses();
    int accepted = 0;
    bool tested = false;
    for (;;) {
      const auto line = lines_.next();
      if (!line) return;
      const auto first = line->find_first_not_of(' ');
      if (first != std::string::npos && (*line)[first] == ',') {
        ++accepted;
        continue;
      }
      if (isAllBlanks(*line)) break;
      const int n = lines_.anyAnswer(kSelectionStep, *line);
      if (n < 0) {
        const int permutations = number(kPermutations);
        if (!tested) takePermutations(permutations);
        tested = true;
        continue;
      }
      if (n != 0) lines_.unread();
      break;
    }
    s_.permutationTest = tested;
    if (s_.bestK >= 0) s_.bestK = accepted;
    readFurtherAnalyses();
  }

  void readPassive() {
    s_.supplNames.clear();
    s_.nSuppl = 0;
    const auto line = lines_.next();
    if (!line) return;
    // The engine asks again for a name it has none for: the next line is no name.
    const std::string name = gradwin::fileName(*line, "");
    if (name.empty()) throw ParseError{"No supplementary variables file given", kAnswerNumber, kAnswerHelp};
    s_.supplFile = name;
    s_.delSuppl.clear();
    const int mode = number(kSupplSelection);
    suppl_.selection = mode == 1;
    if (mode != 0) s_.delSuppl = numberList(lines_, kSupplVariableNumber);
    if (longDialogue_) s_.supplProducts = productList(lines_, kSupplVariableNumber);
    if (!s_.supplProducts.empty()) s_.interactionChoices |= kChoiceSuppl;
  }

  int downweighting() const { return ini_.downweighting.value_or(kDownweighting.byDefault); }
  // An indirect analysis offers no standardisation by error variance.
  int indirectCentring(int centring) const { return isConstrained(s_.analysisType) ? centring : std::min(centring, 3); }

  ProjectDocument& doc_;
  ProjectSettings& s_;
  ConFileLines& lines_;
  const engine::EngineSettings ini_;
  bool longDialogue_ = false;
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
  ConFileLines lines(in);
  if (in.failed()) return showUnreadable(doc, "Cannot open the project file", in.error(), 5154, 3045);
  ProjectSettings& s = doc.settings();
  s.supplFile.clear();
  ConReader reader(doc, lines);
  try {
    reader.read();
  } catch (const ParseError& e) {
    return showParseError(doc, e);
  }
  dropRepeatedItems(s);
  if (!checkDataFiles(doc)) return false;
  reader.settleSelections();
  return doc.validate(true, false);
}

}  // namespace gradwin
