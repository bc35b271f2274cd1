#include "ConReader.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>

#include "AnswerText.h"
#include "DataFileCheck.h"
#include "DataFileLoading.h"
#include "ItemRanges.h"
#include "InputFile.h"
#include "ProjectValidation.h"
#include "ReaderCall.h"

namespace gradwin {
namespace {

struct ParseError {
  std::string reason;
  int number;
  int help;
};

ParseError rangeError(const char* item, int lo, int hi, int number, int help) {
  return {std::string(item) + " not in range (" + std::to_string(lo) + "," + std::to_string(hi) + ")", number, help};
}

// A numbered item with its valid range; outside it the reading stops with its error.
struct Item {
  const char* name;
  int lo, hi;
  int number, help;
};

constexpr Item kAnalysisType{"Analysis type", 1, 9, 5157, 3048};
constexpr Item kCanonicalAxes{"Canonical axes number", 1, 3, 5158, 3049};
constexpr Item kForwardSelection{"Forward selection", 0, 3, 5159, 3050};
constexpr Item kDetrending{"Detrending type", 1, 4, 5160, 3051};
constexpr Item kScaling{"Scaling type", -3, 3, 5161, 3052};
constexpr Item kCovarSelection{"Delete/select covariables", -1, 1, 5162, 3053};
constexpr Item kEnvSelection{"Delete/select env.variables", -1, 1, 5163, 3054};
constexpr Item kTransformation{"Transformation type", 0, 3, 5164, 3055};
constexpr Item kPermutationType{"Permutation type", 0, 4, 5168, 3059};
constexpr Item kRestriction{"Permut.restriction type", -3, 3, 5174, 3065};
constexpr Item kGridRows{"Grid rows", 1, 25000, 5175, 3066};
constexpr Item kSplitPlots{"# split-plots", 1, 25000, 5176, 3067};
constexpr Item kTake{"TAKE number", 1, 25000, 5177, 3068};
constexpr Item kSkip{"SKIP number", 0, 25000, 5178, 3069};
constexpr Item kWholePlotExch{"Whole plot exchangeability", -2, 3, 5179, 3070};
constexpr Item kSplitPlotExch{"Split-plot exchangeability", -5, 6, 5180, 3071};
constexpr Item kSeed{"Seed 1", 1, 30000, 5181, 3072};
constexpr Item kPermutations{"Number of permutations", -9999, 9999, 5182, 3073};
constexpr Item kFurtherAnalyses{"Further analyses?", 0, 4, 5183, 3074};
constexpr Item kTestType{"Permutation test type", 0, 4, 5184, 3076};
constexpr Item kSpeciesCentring{"Standardization by species", 0, 4, 5220, 3154};
constexpr Item kSampleCentring{"Standardization by samples", 0, 3, 5221, 3155};

// Entries of the numbered lists: an item number outside 1..25000 (the largest data table) is
// refused with the error of the list's part of the file, before any range is expanded.
constexpr int kMostItems = 25000;
constexpr Item kSampleNumber{"Sample number", 1, kMostItems, 5152, 3043};
constexpr Item kCovariableNumber{"Covariable number", 1, kMostItems, 5162, 3053};
constexpr Item kEnvVariableNumber{"Env.variable number", 1, kMostItems, 5163, 3054};
constexpr Item kSupplVariableNumber{"Suppl.variable number", 1, kMostItems, 5163, 3054};
constexpr Item kBlockCovariableNumber{"Covariable number", 1, kMostItems, 5169, 3060};
constexpr Item kSpeciesNumber{"Species number", 1, kMostItems, 5166, 3057};
constexpr Item kWeightedSampleNumber{"Sample number", 1, kMostItems, 5167, 3058};

// Ranges of one weight list together expand to no more entries than a table has items; more
// can only come from a damaged file.
constexpr long long kMostWeightEntries = kMostItems;

constexpr double kUnitWeightTolerance = 0.0001;
constexpr double kDeletedBelow = 0.0001;
constexpr double kSupplementaryUpTo = 0.0105;

// The lines of the file; a CR before the line end is dropped. A line longer than any answer
// can be ends the file there, so the answer it stands for is missing.
class Lines {
 public:
  explicit Lines(std::istream& in) {
    for (std::string line; fmtio::readInputLine(in, line) == fmtio::LineRead::Line;)
      lines_.push_back(std::move(line));
  }
  std::optional<std::string> next() {
    if (at_ >= lines_.size()) return std::nullopt;
    return lines_[at_++];
  }
  // A line the file must hold here.
  std::string required() {
    auto line = next();
    if (!line) throw ParseError{"Premature end of project file", 5152, 3043};
    return *line;
  }
  void skip() { required(); }
  // Gives back the line read last.
  void unread() { --at_; }

 private:
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
};

int inRange(int value, const Item& item) {
  if (value < item.lo || value > item.hi) throw rangeError(item.name, item.lo, item.hi, item.number, item.help);
  return value;
}

bool isNoFile(const std::string& answer) { return answer.empty() || answer == "S" || answer == "s"; }

// A list of item numbers, one a line, ended by a line whose number is below 1; 0-based.
std::vector<int> numberList(Lines& lines, const Item& item) {
  std::vector<int> list;
  for (int n; (n = leadingInt(lines.required())) >= 1;) list.push_back(inRange(n, item) - 1);
  return list;
}

// Pairs of item numbers, one pair a line, ended by a line whose first number is below 1; 0-based.
std::vector<Product> productList(Lines& lines, const Item& item) {
  std::vector<Product> products;
  for (;;) {
    const std::string line = lines.required();
    const int a = leadingInt(line);
    if (a < 1) return products;
    products.push_back({inRange(a, item) - 1, inRange(leadingInt(secondField(line)), item) - 1});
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
  ConReader(ProjectDocument& doc, Lines& lines) : doc_(doc), s_(doc.settings()), lines_(lines) {}

  void read() {
    readHead();
    readOptions();
    readVariables();
    readTransformation();
    readWeights();
    readCentring();
    rebuildChoices();
    if (longDialogue_ && s_.forwardSelection) {
      lines_.skip();  // correlations
      s_.permutationTest = leadingInt(lines_.required()) != 0;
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
  int number() { return leadingInt(lines_.required()); }
  int number(const Item& item) { return inRange(number(), item); }
  std::string answer() { return answerText(lines_.required()); }

  void readHead() {
    const std::string first = lines_.required();
    const auto c = first.find_first_not_of(' ');
    if (c == std::string::npos || (first[c] != '0' && first[c] != '2'))
      throw ParseError{"Invalid first line", 5155, 3046};
    const std::string second = lines_.required();
    const auto d = second.find_first_not_of(' ');
    if (d == std::string::npos || (second[d] != '0' && second[d] != '1'))
      throw ParseError{"Invalid LONG DIALOG option", 5156, 3047};
    longDialogue_ = second[d] == '1';
    if (longDialogue_)
      while (number() != 0)
        for (int i = 0; i < 3; ++i) lines_.skip();  // the new maximum sizes

    s_.speciesFile = answer();
    readExplanatoryName(s_.covarFile, s_.nCovar);
    readExplanatoryName(s_.envFile, s_.nEnv);
    lines_.skip();  // the print file
    s_.solFile = answer();
    if (s_.solFile.empty()) throw ParseError{"No solution file name given", 5156, 3047};
    s_.analysisType = number(kAnalysisType);
    if (isHybrid(s_.analysisType)) s_.hybridAxes = number(kCanonicalAxes);
    // Detrending is set by the file only for detrended analyses; the others keep the
    // record's, which they do not use.
    s_.forwardSelection = s_.permutationTest = s_.autoSelection = false;
  }

  void readExplanatoryName(std::string& file, int& count) {
    const std::string name = answer();
    if (isNoFile(name)) {
      file.clear();
      count = 0;
    } else {
      file = name;
    }
  }

  void readOptions() {
    const int type = s_.analysisType;
    if (!longDialogue_) {
      if (isLinear(type)) s_.scalingCode = 1;
      else if (!isDetrended(type)) s_.scalingCode = 6;
      else {
        s_.detrending = 1;
        s_.scalingCode = 9;
      }
      return;
    }
    if (!s_.envFile.empty() && (type == 2 || type == 3 || type == 5 || type == 6)) {
      const int fs = number(kForwardSelection);
      s_.forwardSelection = fs >= 1;
      s_.autoSelection = fs == 1 || fs == 2;
      s_.bestK = fs == 2 ? -1 : 0;
    }
    if (isDetrended(type)) {
      s_.detrending = number(kDetrending);
      if (s_.detrending == 1)
        for (int i = 0, n = s_.envFile.empty() ? 3 : 4; i < n; ++i) lines_.skip();
    }
    if (isDetrended(type) && s_.detrending == 1) {
      s_.scalingCode = 9;
    } else {
      const int scaling = number(kScaling);
      if (scaling != 0) s_.scalingCode = (scaling > 0 ? scaling - 1 : 2 - scaling) + (isLinear(type) ? 0 : 6);
    }
    lines_.skip();  // diagnostics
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

  void readSelection(const Item& item, const Item& variable, VariableList& v, std::vector<Product>& products) {
    const int mode = number(item);
    v.selection = mode == 1;
    if (mode != 0) *v.list = numberList(lines_, variable);
    if (longDialogue_) products = productList(lines_, variable);
  }

  void readTransformation() {
    s_.transformation = number(kTransformation);
    if (s_.transformation == 1) {
      const std::string line = lines_.required();
      s_.logA = static_cast<float>(leadingReal(line));
      s_.logC = static_cast<float>(leadingReal(secondField(line)));
    }
    if (s_.transformation == 3) {
      s_.couplets.clear();
      for (;;) {
        const std::string line = lines_.required();
        const double x = leadingReal(line);
        if (x < 0) break;
        s_.couplets.push_back({static_cast<float>(x), static_cast<float>(leadingReal(secondField(line)))});
      }
    }
  }

  // One list of weights: a weight, then item numbers (a negative one ends a range) up to a
  // 0, until the weight of 1 that ends the list. Numbers are checked before a range is
  // expanded, so a range never reaches past the largest table.
  template <typename Place>
  void readWeightList(const char* failure, int number, int help, const Item& item, Place place) {
    long long placed = 0;
    for (;;) {
      const auto line = lines_.next();
      if (!line) throw ParseError{failure, number, help};
      const double w = leadingReal(*line);
      if (std::fabs(w - 1.0) <= kUnitWeightTolerance) return;
      int last = 0;
      for (int n; (n = this->number()) != 0;) {
        if (n < -item.hi || n > item.hi) throw rangeError(item.name, item.lo, item.hi, item.number, item.help);
        if (n > 0) {
          place(n - 1, w);
          last = n;
        } else if (last > 0 && last < -n) {
          placed += -n - last;
          if (placed > kMostWeightEntries) throw ParseError{failure, number, help};
          for (int i = last + 1; i <= -n; ++i) place(i - 1, w);
          last = -n;
        }
      }
    }
  }

  void readWeights() {
    s_.delSpecies.clear();
    s_.supplSpecies.clear();
    s_.supplSamples.clear();
    if (!longDialogue_) return;
    s_.speciesWeights.clear();
    s_.sampleWeights.clear();
    readWeightList("Error reading species weight value", 5166, 3057, kSpeciesNumber, [&](int i, double w) {
      if (w < kDeletedBelow) s_.delSpecies.push_back(i);
      else if (w <= kSupplementaryUpTo) s_.supplSpecies.push_back(i);
      else s_.speciesWeights.push_back({i, static_cast<float>(w)});
    });
    readWeightList("Error reading sample weight value", 5167, 3058, kWeightedSampleNumber, [&](int i, double w) {
      if (w <= kSupplementaryUpTo) s_.supplSamples.push_back(i);
      else s_.sampleWeights.push_back({i, static_cast<float>(w)});
    });
  }

  void readCentring() {
    const bool linear = isLinear(s_.analysisType);
    if (!longDialogue_) {
      if (linear) {
        s_.speciesCentring = 3;
        s_.sampleCentring = 0;
      }
      return;
    }
    if (linear) {
      s_.speciesCentring = number(kSpeciesCentring);
      s_.sampleCentring = number(kSampleCentring);
    } else {
      s_.downweightRare = number() != 0;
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
    ReaderCall call(0, 0);
    int nSamples = 0, nVars = 0;
    if (call.run(doc_.services().reader, path.string(), nSamples, nVars) != 1) return true;
    return nVars > static_cast<int>(s_.delEnv.size());
  }

  void readFurtherAnalyses() {
    if (longDialogue_ && environmentRemains()) lines_.skip();  // correlations
    lines_.skip();                                              // output options
    const auto line = lines_.next();
    const int further = inRange(line ? leadingInt(*line) : 0, kFurtherAnalyses);
    if (further == 2 || further == 3) return readPassive();
    if (further != 1) return;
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
    if (type == 0) s_.permutationFile = answer();
    if (type == 2) s_.nBlocks = 1;
    if (type == 3 || type == 4) readBlocks();
    if (type == 2 || type == 4) readRestriction();
    if (type != 0) readSeeds();
    if (s_.forwardSelection) return readSelectionSteps();
    const int n = number();
    s_.nPermutations = std::abs(n);
    s_.reducedModel = n < 0;
    const auto next = lines_.next();
    const int further = next ? leadingInt(*next) : 0;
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
        const bool same = number() != 0;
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
    const std::string rule = lines_.required();
    block.takeCount = inRange(leadingInt(rule), kTake);
    block.skipCount = inRange(leadingInt(secondField(rule)), kSkip);
    block.wholePlotExch = number(kWholePlotExch);
    if (block.wholePlotExch == 2 || block.wholePlotExch == -2) block.gridRows = number(kGridRows);
    block.splitPlotExch = number(kSplitPlotExch);
    const int e = block.splitPlotExch;
    if (e == 2 || e == -2 || e == 5 || e == -5) block.splitGridRows = number(kGridRows);
  }

  void readSeeds() {
    const std::string line = lines_.required();
    const int seed1 = inRange(leadingInt(line), kSeed);
    const std::string_view second = secondField(line);
    const int seed2 = second.empty() ? kDefaultSeed2 : leadingInt(second);
    s_.leverageSeeds = seed1 == 1 && seed2 == 1;
    s_.seed1 = s_.leverageSeeds ? kDefaultSeed1 : seed1;
    s_.seed2 = s_.leverageSeeds ? kDefaultSeed2 : seed2;
  }

  void takePermutations(int n) {
    inRange(n, kPermutations);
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
      const int n = leadingInt(*line);
      if (n < 0) {
        const int permutations = number();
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
    const std::string name = answerText(*line);
    if (isNoFile(name)) return;
    s_.supplFile = name;
    s_.delSuppl.clear();
    const int mode = number();
    suppl_.selection = mode == 1;
    if (mode != 0) s_.delSuppl = numberList(lines_, kSupplVariableNumber);
    if (longDialogue_) s_.supplProducts = productList(lines_, kSupplVariableNumber);
    if (!s_.supplProducts.empty()) s_.interactionChoices |= kChoiceSuppl;
  }

  ProjectDocument& doc_;
  ProjectSettings& s_;
  Lines& lines_;
  bool longDialogue_ = false;
  VariableList covar_{&s_.delCovar};
  VariableList env_{&s_.delEnv};
  VariableList suppl_{&s_.delSuppl};
};

bool showParseError(const ProjectDocument& doc, const ParseError& e) {
  if (doc.services().boxes)
    doc.services().boxes->showNumbered("Error parsing project file:\r\n" + e.reason, kBoxExclamation, e.number, e.help);
  return false;
}

}  // namespace

bool readConFile(ProjectDocument& doc) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(doc.path(), error))
    return showParseError(doc, {"Cannot access the project file", 5153, 3044});
  std::ifstream in(doc.path(), std::ios::binary);
  if (!in) return showParseError(doc, {"Cannot open the project file", 5154, 3045});
  ProjectSettings& s = doc.settings();
  s.supplFile.clear();
  Lines lines(in);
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
