#include "dialogue/ConWalk.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "dialogue/ConAnswers.h"
#include "dialogue/CoupletList.h"
#include "dialogue/FileAnswer.h"
#include "dialogue/ResultCodes.h"
#include "dialogue/SizeFit.h"
#include "core/MaxDimensions.h"
#include "format/InputList.h"
#include "format/LineSource.h"
#include "format/ListReader.h"
#include "io/RunFileRoles.h"

namespace engine::answers {
namespace {

// An item of a numbered list lies within the largest data table; 0 ends the list.
inline constexpr int kMostItems = kMostSamples;

// A question as the walk asks it: the table's range (narrowed where an earlier answer bounds
// it) and default (the initialization file's, where it gives one).
template <typename T>
struct Asking {
  Question question;
  T lo, hi, byDefault;
};

template <typename T>
constexpr Asking<T> ask(Question question, const Range<T>& range) {
  return {question, range.lo, range.hi, range.byDefault};
}
template <typename T>
constexpr Asking<T> ask(Question question, const Range<T>& range, T byDefault) {
  return {question, range.lo, range.hi, byDefault};
}
constexpr Asking<int> item(Question question) { return {question, 1, kMostItems, 0}; }
// An item within a file of `count` items (the widest range when the count is unknown, -1).
constexpr Asking<int> item(Question question, int count) { return {question, 1, count < 0 ? kMostItems : count, 0}; }

bool contains(const std::vector<int>& list, int number) {
  return std::find(list.begin(), list.end(), number) != list.end();
}

// The variables of a file of `count` that the engine keeps, numbers from 1 in its order: those
// selected (one selected again is dropped as dependent on itself) or those not deleted.
std::vector<int> keptVariables(const VariableAnswers& v, int count) {
  std::vector<int> kept;
  if (v.choice == 1) {
    for (const int n : v.numbers)
      if (!contains(kept, n)) kept.push_back(n);
    return kept;
  }
  for (int n = 1; n <= count; ++n)
    if (!contains(v.numbers, n)) kept.push_back(n);
  return kept;
}

// What the answers make of each of the samples numbered 1 to `count`: omitted or weighted
// last to be deleted they are left out, weighted last to be passive they are passive.
enum class SampleRole { Active, Passive, Left };
std::vector<SampleRole> sampleRoles(const WalkedAnswers& answers, int count) {
  std::vector<SampleRole> roles(static_cast<std::size_t>(std::max(count, 0)), SampleRole::Active);
  const auto mark = [&roles, count](int number, SampleRole role) {
    if (number >= 1 && number <= count) roles[static_cast<std::size_t>(number) - 1] = role;
  };
  for (const WeightAnswers& group : answers.sampleWeights) {
    const WeightEffect effect = weightEffect(group.weight);
    const SampleRole role = effect == WeightEffect::Weights        ? SampleRole::Active
                            : effect == WeightEffect::MakesPassive ? SampleRole::Passive
                                                                   : SampleRole::Left;
    for (const int number : group.items) mark(number, role);
  }
  for (const int number : answers.omittedSamples) mark(number, SampleRole::Left);
  return roles;
}

// The walk stops at a line for a reason other than a refused answer.
[[noreturn]] void stop(Fault fault, int line, Question question = Question::LongDialogue, std::string token = {}) {
  Refusal r;
  r.fault = fault;
  r.question = question;
  r.token = std::move(token);
  r.line = line;
  throw RefusedLine(std::move(r));
}

struct BlocksUnknown {};

// One reading of a file. At each selection step that names a variable after a best that may
// have taken it, `bestTook` chooses (in the order the steps come; false beyond its end) whether
// the reading takes it as added, or as taken by a best, which the engine asks again for.
class Walk {
 public:
  Walk(const std::vector<std::string>& lines, const std::string& unreadableRest, const EngineSettings& ini,
       WalkData& data, const std::vector<bool>& bestTook)
      : lines_(lines),
        unreadableRest_(unreadableRest),
        ini_(ini),
        data_(data),
        bestTook_(bestTook),
        correlations_(ini.correlationOutput) {}

  WalkedAnswers run() {
    try {
      walk();
    } catch (const BlocksUnknown&) {
      a_.stoppedAtBlocks = true;
    } catch (const RefusedLine& refused) {
      throw RefusedAnswers(refused.refusal, a_);
    }
    return a_;
  }
  // The SOL file's line, where it skips the file; 0 where it names one.
  int solSkippedLine() const { return solSkippedLine_; }
  // The steps met that only the data can read, each a choice of the reading.
  std::size_t choicesMet() const { return choicesMet_; }
  bool testIgnored() const { return testIgnored_; }

 private:
  void walk() {
    readHead();
    readOptions();
    readVariables();
    readTransformation();
    readWeights();
    readCentring();
    if (a_.longDialogue && a_.forwardSelection >= 1) {
      a_.selectionCorrelations = correlations();
      a_.selectionTest = number(ask(Question::SelectionTest, kSelectionTest));
      a_.tested = a_.selectionTest != 0;
      if (a_.tested) readDesign(Design::Selection);
      else readSelectionSteps();
    } else {
      readFurtherAnalyses();
    }
  }

  // --- lines ---
  // The engine stops at a line it cannot read, wherever it asks for it.
  std::optional<std::string> next() {
    if (at_ >= lines_.size()) {
      if (!unreadableRest_.empty())
        stop(Fault::Unreadable, static_cast<int>(at_) + 1, Question::LongDialogue, unreadableRest_);
      return std::nullopt;
    }
    return lines_[at_++];
  }
  std::string required() {
    const auto line = next();
    if (!line) stop(Fault::Ended, static_cast<int>(at_) + 1);
    return *line;
  }
  int lineNumber() const { return static_cast<int>(at_); }

  template <typename T>
  [[noreturn]] void refuse(const Asking<T>& q, AnswerOutcome outcome, std::string_view token) const {
    Refusal r;
    r.question = q.question;
    r.outcome = outcome;
    r.token = std::string(token);
    r.line = lineNumber();
    r.lo = static_cast<double>(q.lo);
    r.hi = static_cast<double>(q.hi);
    r.whole = std::is_integral_v<T>;
    throw RefusedLine(std::move(r));
  }
  template <typename T>
  [[noreturn]] void outOfRange(const Asking<T>& q, T value) const {
    refuse(q, AnswerOutcome::OutOfRange, std::to_string(value));
  }

  // One or two values of a line; `ranged` false reads any value, for the caller to check.
  template <typename T>
  std::pair<T, T> read(int count, const Asking<T>& first, const Asking<T>& second, const std::string& line,
                       bool ranged = true) {
    a_.askedLines.push_back({lineNumber(), first.question, static_cast<double>(first.lo),
                             static_cast<double>(first.hi), std::is_integral_v<T>});
    T a = first.byDefault, b = second.byDefault;
    constexpr T kLowest = std::numeric_limits<T>::lowest(), kHighest = std::numeric_limits<T>::max();
    const AnswerRead r = ranged ? readAnswer(line, count, first.lo, a, first.hi, second.lo, b, second.hi)
                                : readAnswer(line, count, kLowest, a, kHighest, kLowest, b, kHighest);
    if (r.outcome != AnswerOutcome::Taken) refuse(r.value == 2 ? second : first, r.outcome, r.token);
    return {a, b};
  }
  template <typename T>
  T number(const Asking<T>& q) {
    return read(1, q, q, required()).first;
  }
  template <typename T>
  T number(const Asking<T>& q, const std::string& line) {
    return read(1, q, q, line).first;
  }
  template <typename T>
  std::pair<T, T> pair(const Asking<T>& first, const Asking<T>& second) {
    return read(2, first, second, required());
  }
  int anyNumber(const Asking<int>& q, const std::string& line) { return read(1, q, q, line, false).first; }

  // A file-name line (FileAnswer.h): the name, the default for a blank answer, or none.
  static std::string fileName(std::string_view line, const std::string& byDefault) {
    const FileAnswer answer = fileAnswerOf(nameFieldOf(line));
    if (answer.kind == FileAnswerKind::Default) return byDefault;
    return answer.kind == FileAnswerKind::Name ? answer.name : std::string();
  }
  std::string fileName(const std::string& byDefault) { return fileName(required(), byDefault); }

  // An item number lies within every table, then within its file (`within`): a number past
  // any table is refused as such.
  void checkItem(const Asking<int>& q, const Asking<int>& within, int n) const {
    if (n < q.lo || n > q.hi) outOfRange(q, n);
    if (n > within.hi) outOfRange(within, n);
  }

  // Item numbers, one a line, ended by a 0 (or a blank line); `lines` gets the line of each.
  void numberList(const Asking<int>& q, const Asking<int>& within, std::vector<int>& list, std::vector<int>& lines) {
    list.clear();
    lines.clear();
    for (;;) {
      const int n = anyNumber(q, required());
      if (n == 0) return;
      checkItem(q, within, n);
      list.push_back(n);
      lines.push_back(lineNumber());
    }
  }
  // Pairs of item numbers ended by "0 0"; a pair with one 0 names no product: the engine
  // passes over it.
  void productList(const Asking<int>& q, const Asking<int>& within, std::vector<std::pair<int, int>>& products,
                   std::vector<int>& lines) {
    products.clear();
    lines.clear();
    for (;;) {
      const auto [a, b] = read(2, q, q, required(), false);
      for (const int n : {a, b})
        if (n != 0) checkItem(q, within, n);
      if (a == 0 && b == 0) return;
      if (a == 0 || b == 0) continue;
      products.emplace_back(a, b);
      lines.push_back(lineNumber());
    }
  }

  // --- the dialogue ---
  void readHead() {
    if (!isConFirstLine(required())) stop(Fault::FirstLine, lineNumber());
    a_.longDialogue = number(ask(Question::LongDialogue, kLongDialogue, ini_.longDialogue)) == 1;
    if (a_.longDialogue)
      while (number(ask(Question::ChangeSizes, kChangeSizes)) != 0) readSizes();
    a_.speciesFile = fileName(ini_.speciesFile);
    openedAtItsLine(a_.speciesFile, Question::SpeciesFile);
    a_.speciesRead = true;
    a_.covariableFile = fileName(ini_.covariableFile);
    openedAtItsLine(a_.covariableFile, Question::CovariableFile);
    a_.environmentalFile = fileName(ini_.environmentalFile);
    openedAtItsLine(a_.environmentalFile, Question::EnvironmentalFile);
    const std::string print = fileName(ini_.printFile);
    if (print.empty()) stop(Fault::NoPrintFile, lineNumber());
    writtenAtItsLine(print, Question::PrintFile, OutputKind::PrintFile);
    a_.printFile = print;
    const std::string sol = fileName(ini_.solFile);
    if (sol.empty()) solSkippedLine_ = lineNumber();
    writtenAtItsLine(sol, Question::SolFile, OutputKind::Solution);
    a_.solFile = sol;
    a_.solRead = true;
    // The programs that read CON files run the standard analyses only; the engine reads the
    // model codes of another before it goes on, and stops where it cannot.
    const std::string line = required();
    const int offered = offeredAnalysis(ini_.analysisNumber, !a_.environmentalFile.empty());
    if (int type = offered; readAnswer(line, kAnalysisType.lo, type, kAnalysisType.hi).outcome == AnswerOutcome::Taken &&
                            type > kLastStandardAnalysis) {
      const std::size_t at = at_;
      readModelCodes();
      at_ = at;
    }
    a_.analysisType =
        number(ask(Question::AnalysisType, Range<int>(within(kAnalysisType, 1, kLastStandardAnalysis)), offered), line);
    // A replayed run stops here; a typed one offers the indirect analysis instead.
    if (isCanonicalAnalysis(a_.analysisType) && a_.environmentalFile.empty())
      stop(Fault::NoEnvironmentalData, lineNumber(), Question::AnalysisType, std::to_string(a_.analysisType));
    if (isHybridAnalysis(a_.analysisType)) a_.canonicalAxes = number(ask(Question::CanonicalAxes, kCanonicalAxes));
  }

  // The four model codes of a non-standard analysis, read list-directed over the lines they
  // take: the engine stops at the end of the file, or at a line that does not read.
  void readModelCodes() {
    class Lines : public fmtio::LineSource {
     public:
      explicit Lines(Walk& walk) : walk_(walk) {}
      bool next(std::string& line) override {
        const auto read = walk_.next();
        if (read) line = *read;
        return read.has_value();
      }

     private:
      Walk& walk_;
    } lines(*this);
    std::array<int, 4> codes{};
    const fmtio::ReadStatus read = fmtio::readList(lines, fmtio::InputList().integers(codes.data(), codes.size()));
    if (read == fmtio::ReadStatus::EndOfFile) stop(Fault::Ended, lineNumber() + 1);
    if (read == fmtio::ReadStatus::Ok) return;
    const std::string& refused = lines_[at_ - 1];
    refuse(Asking<int>{Question::ModelCodes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0},
           AnswerOutcome::NotANumber, trimmed(std::string_view(refused).substr(0, refused.find('='))));
  }

  // New maximum sizes; a blank answer keeps the size in force, which the engine offers.
  void readSizes() {
    ChangedSizes c;
    SizeAnswers& s = c.sizes;
    const auto passive = static_cast<int>(passiveSampleLimit(dims_));
    std::tie(s.active, s.passive) =
        pair(ask(Question::ActiveSamples, Range<int>(kSampleSizes), static_cast<int>(dims_.mmax) - passive),
             ask(Question::PassiveSamples, kSampleSizes.second, passive));
    c.samplesLine = lineNumber();
    s.species = number(ask(Question::SpeciesSize, kSpeciesSize, static_cast<int>(dims_.nmax)));
    c.speciesLine = lineNumber();
    std::tie(s.covariables, s.environmental) =
        pair(ask(Question::CovariableSize, Range<int>(kVariableSizes), static_cast<int>(dims_.namax)),
             ask(Question::EnvironmentalSize, kVariableSizes.second, static_cast<int>(dims_.nzmax)));
    c.variablesLine = lineNumber();
    a_.sizes = c;
    const std::optional<MaxDimensions> dims = dimensionsOf(s);
    if (!dims)
      unfitSizes({SizeUnfit::Line::Covariables, kNoRoomForSpecies, "these sizes leave the species data no room"});
    dims_ = *dims;
  }

  // The engine stops where its data go beyond the changed sizes: the line of the size is named.
  [[noreturn]] void unfitSizes(const SizeUnfit& unfit) const {
    const SizeAnswers& s = a_.sizes->sizes;
    Refusal r;
    r.fault = Fault::SizesUnfit;
    switch (unfit.line) {
      case SizeUnfit::Line::Samples:
        r.question = Question::ActiveSamples;
        r.line = a_.sizes->samplesLine;
        r.token = std::to_string(s.active) + " " + std::to_string(s.passive);
        break;
      case SizeUnfit::Line::Species:
        r.question = Question::SpeciesSize;
        r.line = a_.sizes->speciesLine;
        r.token = std::to_string(s.species);
        break;
      case SizeUnfit::Line::Covariables:
      case SizeUnfit::Line::Environmental:
        r.question =
            unfit.line == SizeUnfit::Line::Covariables ? Question::CovariableSize : Question::EnvironmentalSize;
        r.line = a_.sizes->variablesLine;
        r.token = std::to_string(s.covariables) + " " + std::to_string(s.environmental);
        break;
    }
    r.unfit = {0, unfit.failure, unfit.detail};
    throw RefusedLine(std::move(r));
  }
  void fitSizes(const std::optional<SizeUnfit>& unfit) const {
    if (unfit) unfitSizes(*unfit);
  }

  // The samples of the species data that the engine keeps, in order (none when unknown): all
  // but those omitted.
  std::vector<int> speciesSamples() const {
    std::vector<int> samples;
    if (species_)
      for (const SpeciesTable::Sample& sample : species_->samples)
        if (!contains(a_.omittedSamples, sample.number)) samples.push_back(sample.number);
    return samples;
  }

  // The highest number of a sample of the species data, or of those not omitted (-1: unknown).
  int highestSample(bool kept) const {
    int highest = -1;
    if (species_)
      for (const SpeciesTable::Sample& sample : species_->samples)
        if (!kept || !contains(a_.omittedSamples, sample.number)) highest = std::max(highest, sample.number);
    return highest;
  }

  // The samples of the species data that the answers give a role.
  long long samplesAs(SampleRole role) const {
    if (!species_ || species_->samples.empty()) return 0;
    const std::vector<SampleRole> roles = sampleRoles(a_, species_->samples.back().number);
    return std::count_if(species_->samples.begin(), species_->samples.end(), [&](const SpeciesTable::Sample& s) {
      return roles[static_cast<std::size_t>(s.number) - 1] == role;
    });
  }

  // The columns that the engine reads of a file of `count` variables: each selected (again
  // when selected again) or each not deleted, then the products.
  long long keptColumns(const VariableAnswers& v, int count) const {
    long long kept = v.choice == 1 ? static_cast<long long>(v.numbers.size())
                                   : static_cast<long long>(keptVariables(v, count).size());
    if (a_.longDialogue) kept += static_cast<long long>(v.products.size());
    return kept;
  }

  // Changed sizes hold the variables of each file the answers keep.
  void fitVariables(bool covariables, const VariableAnswers& v, int count) const {
    if (a_.sizes && count >= 0) fitSizes(variablesUnfit(dims_, covariables, keptColumns(v, count), speciesSamples()));
  }

  Asked asked() const {
    return {.longDialogue = a_.longDialogue,
            .covariables = !a_.covariableFile.empty(),
            .environment = !a_.environmentalFile.empty(),
            .analysisType = a_.analysisType,
            .detrending = a_.detrending.value_or(0),
            .transformation = a_.transformation};
  }

  void readOptions() {
    const int type = a_.analysisType;
    const bool linear = isLinearAnalysis(type);
    if (!a_.longDialogue) {
      // The short dialogue asks none of these: the engine detrends by segments (with Hill's
      // scaling) and scales the others its own way.
      if (isDetrendedAnalysis(type)) a_.detrending = 1;
      a_.scalingCode = shortDialogueScalingCode(type, ini_.scalingCode);
      a_.segments = ini_.segments;
      a_.rescalingPasses = ini_.rescalingPasses;
      a_.rescalingThreshold = ini_.rescalingThreshold;
      a_.segmentsAnswered = true;
      a_.biplotAxes = ini_.biplotAxes;
      a_.diagnostics = ini_.diagnostics;
      return;
    }
    if (when::forwardSelection(asked())) a_.forwardSelection = number(ask(Question::ForwardSelection, kForwardSelection));
    if (when::detrended(asked())) {
      // The engine offers polynomials to a detrended canonical analysis.
      a_.detrending = number(ask(Question::Detrending, kDetrending, type == 7 ? 1 : 2));
      if (when::segments(asked())) {
        a_.segments = number(ask(Question::Segments, kSegments, ini_.segments));
        a_.rescalingPasses = number(ask(Question::Rescaling, kRescaling, ini_.rescalingPasses));
        // The engine sets the threshold to its default before asking it.
        a_.rescalingThreshold = number(ask(Question::RescalingThreshold, kRescalingThreshold));
        a_.segmentsAnswered = true;
        if (when::segmentBiplot(asked())) a_.biplotAxes = number(ask(Question::BiplotAxes, kBiplotAxes, ini_.biplotAxes));
      }
    }
    if (!when::scaling(asked())) {
      a_.scalingCode = kHillScalingCode;
    } else {
      // The engine asks again after an answer of 0.
      const auto q = ask(Question::Scaling, kScaling, scalingOfPair(ini_.scalingCode, linear));
      int scaling = 0;
      while ((scaling = number(q)) == 0) {
      }
      a_.scalingCode = scalingCode(scaling, linear);
    }
    a_.diagnostics = number(ask(Question::Diagnostics, kDiagnostics, ini_.diagnostics));
  }

  void readVariables() {
    // The engine reads the species data before it asks which samples to omit, and bounds the
    // numbers of samples and species by them.
    species_ = data_.speciesTable(a_);
    if (a_.sizes && species_) fitSizes(speciesUnfit(dims_, *species_, isLinearAnalysis(a_.analysisType)));
    const auto sample = item(Question::OmittedSample);
    numberList(sample, item(Question::OmittedSample, highestSample(false)), a_.omittedSamples,
               a_.omittedSampleLines);
    if (!a_.covariableFile.empty()) {
      covariableCount_ = readSelection(Question::CovariableChoice, Question::CovariableNumber,
                                       WalkData::VariableFile::Covariables, a_.covariables);
      fitVariables(true, a_.covariables, covariableCount_);
    }
    if (!a_.environmentalFile.empty()) {
      environmentalCount_ = readSelection(Question::EnvironmentalChoice, Question::EnvironmentalNumber,
                                          WalkData::VariableFile::Environmental, a_.environment);
      fitVariables(false, a_.environment, environmentalCount_);
    }
  }

  // The selection or deletion of a file's variables, and their products, each number within
  // the file; returns the file's count of variables (-1: unknown).
  int readSelection(Question choice, Question number, WalkData::VariableFile file, VariableAnswers& v) {
    const int count = data_.variableCount(file, a_);
    v.choice = this->number(ask(choice, kVariableChoice));
    if (v.choice != 0) numberList(item(number), item(number, count), v.numbers, v.numberLines);
    if (a_.longDialogue) productList(item(number), item(number, count), v.products, v.productLines);
    return count;
  }

  // The variables of a file that the engine keeps, in its order (products after the
  // variables, numbered past the file's); none when the caller cannot count them.
  static std::optional<std::vector<int>> keptOf(const std::string& file, const VariableAnswers& v, int count) {
    if (file.empty() || count < 0) return std::nullopt;
    std::vector<int> kept = keptVariables(v, count);
    for (std::size_t k = 1; k <= v.products.size(); ++k) kept.push_back(count + static_cast<int>(k));
    return kept;
  }
  std::optional<std::vector<int>> keptCovariables() const {
    return keptOf(a_.covariableFile, a_.covariables, covariableCount_);
  }

  void readTransformation() {
    a_.transformation = number(ask(Question::Transformation, kTransformation, ini_.transformation));
    const bool linear = isLinearAnalysis(a_.analysisType);
    if (when::logConstants(asked())) {
      // B starts at the initialization file's for linear methods, at 1 for unimodal ones.
      std::tie(a_.logA, a_.logB) =
          pair(ask(Question::LogA, Range<double>(kLogConstants)),
               linear ? ask(Question::LogB, kLogConstants.second, static_cast<double>(ini_.logTransformB))
                      : ask(Question::LogB, kUnimodalLogB));
    }
    if (when::couplets(asked())) {
      CoupletList list;
      for (;;) {
        const auto [from, to] = pair(ask(Question::CoupletFrom, Range<double>(kCouplet)),
                                     ask(Question::CoupletTo, linear ? kCouplet.second : kUnimodalCoupletTo));
        if (from < 0) break;
        list.add({from, to});
      }
      for (const Couplet& c : list.kept()) a_.couplets.emplace_back(c[0], c[1]);
    }
  }

  // One list of weights: a weight, then item numbers up to a 0, until the weight of 1 that
  // ends the list. A negative number ends a range that the single number before it starts
  // (-1 ends none and is passed over); any other is refused, as the engine refuses it.
  // Numbers are checked before a range is expanded, so a range never reaches past the
  // largest table; they lie within the data's `count` items (-1: unknown), either sign.
  std::vector<WeightAnswers> weightList(Question weightQuestion, Question itemQuestion, int count) {
    std::vector<WeightAnswers> list;
    const auto weight = ask(weightQuestion, Range<double>(kWeight));
    const auto q = item(itemQuestion);
    const Asking<int> within{itemQuestion, -count, count, 0};
    long long placed = 0;
    for (;;) {
      const auto line = next();
      if (!line) stop(Fault::WeightListEnded, lineNumber() + 1, weightQuestion);
      const double w = number(weight, *line);
      if (endsWeights(w)) return list;
      WeightAnswers& group = list.emplace_back();
      group.weight = w;
      const auto place = [&group, this](int number) {
        group.items.push_back(number);
        group.itemLines.push_back(lineNumber());
      };
      int single = 0;
      for (int n; (n = anyNumber(q, required())) != 0;) {
        if (n < -q.hi || n > q.hi) outOfRange(q, n);
        if (count >= 0 && (n < -count || n > count)) outOfRange(within, n);
        if (n > 0) {
          place(n);
          single = n;
          continue;
        }
        if (n == -1) continue;
        if (single == 0 || -n <= single)
          stop(Fault::UnstartedRange, lineNumber(), itemQuestion, std::to_string(n));
        placed += -n - single;
        if (placed > kMostItems) stop(Fault::TooManyWeights, lineNumber(), weightQuestion);
        for (int i = single + 1; i <= -n; ++i) place(i);
        single = 0;
      }
    }
  }

  void readWeights() {
    if (!when::longDialogue(asked())) return;  // the short dialogue weights nothing
    a_.speciesWeights = weightList(Question::SpeciesWeight, Question::SpeciesNumber, species_ ? species_->species : -1);
    a_.sampleWeights = weightList(Question::SampleWeight, Question::WeightedSampleNumber, highestSample(true));
    if (!a_.sizes) return;
    const long long passive = samplesAs(SampleRole::Passive);
    fitSizes(passiveUnfit(dims_, passive));
    // Detrending by polynomials adds its covariables to those kept.
    const int way = a_.detrending.value_or(0);
    if (isDetrendedAnalysis(a_.analysisType) && way >= 2 && (a_.covariableFile.empty() || covariableCount_ >= 0)) {
      const long long covariables = a_.covariableFile.empty() ? 0 : keptColumns(a_.covariables, covariableCount_);
      fitSizes(polynomialUnfit(dims_, way, covariables, samplesAs(SampleRole::Active) + passive));
    }
  }

  // An indirect analysis offers no standardisation by error variance.
  int indirectCentring(int centring) const {
    return isCanonicalAnalysis(a_.analysisType) ? centring : std::min(centring, 3);
  }
  int downweighting() const { return ini_.downweighting.value_or(kDownweighting.byDefault); }

  void readCentring() {
    if (!a_.longDialogue) {
      // Unasked, the engine centres and downweights as it would offer to, in both builds.
      a_.speciesCentring = indirectCentring(ini_.speciesCentring);
      a_.sampleCentring = ini_.sampleCentring;
      a_.downweighting = downweighting() != 0;
      return;
    }
    if (when::linearCentring(asked())) {
      // Standardisation by error variance needs the environmental variables.
      auto species = ask(Question::SpeciesCentring, kSpeciesCentring, indirectCentring(ini_.speciesCentring));
      if (!isCanonicalAnalysis(a_.analysisType)) species.hi = 3;
      a_.speciesCentring = number(species);
      a_.sampleCentring = number(ask(Question::SampleCentring, kSampleCentring, ini_.sampleCentring));
    } else {
      a_.downweighting = number(ask(Question::Downweighting, kDownweighting, downweighting())) != 0;
    }
  }

  // Whether variables of a file of `count` (-1: unknown) remain after its deletions, for the
  // correlations question.
  static bool variablesRemain(const VariableAnswers& v, int count) {
    if (!v.products.empty() || v.choice == 1) return true;
    return count < 0 || !keptVariables(v, count).empty();
  }

  // The output of correlations, asked in the long dialogue: a blank answer keeps the one in
  // force, first the initialization file's, then the last answer (2 and 3 act as 1); the short
  // dialogue keeps the initialization file's unasked.
  int correlations() {
    if (a_.longDialogue) correlations_ = number(ask(Question::Correlations, kCorrelations, correlations_));
    return correlations_;
  }

  // A line of output codes, each within the codes' range.
  std::string outputCodes(std::size_t places) {
    std::string line = required();
    a_.askedLines.push_back({lineNumber(), Question::OutputCodes, static_cast<double>(kOutputCodes.lo),
                             static_cast<double>(kMostResultCode), true});
    if (!keepsDefaults(line)) {
      std::vector<int> codes(places, kOutputCodes.byDefault);
      const AnswerRead r = readResultCodes(line, codes);
      if (r.outcome != AnswerOutcome::Taken)
        refuse(Asking<int>{Question::OutputCodes, kOutputCodes.lo, kMostResultCode, kOutputCodes.byDefault}, r.outcome,
               r.token);
    }
    return line;
  }

  void readFurtherAnalyses() {
    const bool environment = !a_.environmentalFile.empty() && !a_.nothingSelected() &&
                             variablesRemain(a_.environment, environmentalCount_);
    if (environment) a_.correlations = correlations();
    // The summary then takes the environmental variables kept and the scores of the axes, of
    // every active sample, for the correlations, t-values and biplot scores (after a
    // selection, the variables it chose, which only the data tell).
    if (a_.sizes && a_.forwardSelection == 0 && (a_.environmentalFile.empty() || environmentalCount_ >= 0)) {
      const long long kept = a_.environmentalFile.empty() ? 0 : keptColumns(a_.environment, environmentalCount_);
      fitSizes(correlationsUnfit(dims_, kept, samplesAs(SampleRole::Active)));
    }
    a_.outputPlaces = resultPlaces(environment);
    a_.outputCodesLine = outputCodes(a_.outputPlaces);
    const int further = furtherAnalyses();
    if (further == 2 || further == 3) return readPassive();
    if (further == 4) return furtherAnalysis(Question::FurtherAnalyses);
    if (further != 1) return;
    // The engine asks on (the test, or the next analysis): the file must answer.
    required();
    --at_;
    // The test of canonical axes is asked of an analysis that keeps environmental variables.
    if (!isCanonicalAnalysis(a_.analysisType) || a_.nothingSelected())
      return furtherAnalysis(Question::FurtherAnalyses);
    a_.testType = number(ask(Question::TestType, kTestType));
    if (a_.testType <= 0) return furtherAnalysis(Question::TestType);
    if (a_.forwardSelection >= 1) return readIgnoredTest();
    a_.tested = true;
    readDesign();
  }

  // A test of the variables a selection chose, which the programs that read CON files do not
  // keep: its answers are read for where the engine stops on them, and what follows the test
  // is the file's, but the answers are not taken. Blocks of covariables end what is read: they
  // would be the data's blocks of this test, not of the selection's.
  void readIgnoredTest() {
    testIgnored_ = true;
    const DesignAnswers selectionDesign = a_.design;
    const int permutations = a_.permutations;
    readDesign(Design::Ignored);
    a_.design = selectionDesign;
    a_.permutations = permutations;
  }

  // Another analysis starts at the line just read (or at `line`): the walk ends there.
  void furtherAnalysis(Question question) { furtherAnalysis(question, lineNumber()); }
  void furtherAnalysis(Question question, int line) {
    a_.furtherAnalysisLine = line;
    a_.furtherAnalysisQuestion = question;
  }

  // "More analyses": the end of the file is none. More ordination axes (4), a further
  // analysis too, are offered only to axes neither detrended by segments nor of species data
  // left uncentred, and not after a pass of supplementary variables.
  int furtherAnalyses() {
    const auto line = next();
    auto question = ask(Question::FurtherAnalyses, kFurtherAnalyses);
    const bool uncentred =
        isLinearAnalysis(a_.analysisType) && a_.speciesCentring && leavesSpeciesUncentred(*a_.speciesCentring);
    const bool bySegments = isDetrendedAnalysis(a_.analysisType) && a_.detrending.value_or(1) == 1;
    if (bySegments || uncentred || a_.supplementaryRead) question.hi = 3;
    a_.furtherAnalyses = line ? number(question, *line) : 0;
    return a_.furtherAnalyses;
  }

  // The design of a test: of the selection's steps, of the test after the analysis, or of one
  // the walk reads without keeping.
  enum class Design { Selection, Analysis, Ignored };
  void readDesign(Design of = Design::Analysis) {
    DesignAnswers& d = a_.design;
    d = DesignAnswers();
    // Blocks are defined by the covariables kept.
    const auto kept = keptCovariables();
    const bool covariables = !a_.covariableFile.empty() && (!kept || !kept->empty());
    d.permutationType =
        number(ask(Question::PermutationType, Range<int>(within(kPermutationType, 0, covariables ? 4 : 2))));
    const int type = d.permutationType;
    if (type == 0) {
      // Asked again after a skip, which leaves no name to keep.
      std::string name = kDefaultPermutationFile;
      while ((name = fileName(name)).empty()) {
      }
      d.permutationFile = name;
      openedAtItsLine(name, Question::PermutationFile);
      permutationFileLine_ = lineNumber();
    }
    if (type == 2) d.blocks = 1;
    if (type == 3 || type == 4) readBlocks(kept, of == Design::Ignored);
    if (type == 2 || type == 4) readRestriction();
    if (type != 0) readSeeds();
    if (of == Design::Selection) return readSelectionSteps();
    a_.permutations = number(ask(Question::Permutations, kPermutations));
    if (of == Design::Analysis) {
      a_.permutationsRead = true;
      recordsServe(a_.permutations);
    }
    const int further = furtherAnalyses();
    if (further == 1 || further == 4) return furtherAnalysis(Question::FurtherAnalyses);
    if (further == 2 || further == 3) readPassive();
  }

  // The covariables that define blocks, numbered up to one past the highest kept. The engine
  // passes over a number given again or not kept; without any it permutes as without blocks;
  // and it stops unless those it takes lead the covariables kept.
  void readBlocks(const std::optional<std::vector<int>>& kept, bool ignored) {
    DesignAnswers& d = a_.design;
    const auto q = item(Question::BlockCovariable);
    const auto within = kept ? item(q.question, *std::max_element(kept->begin(), kept->end()) + 1) : q;
    for (int n; (n = anyNumber(q, required())) != 0;) {
      checkItem(q, within, n);
      if (contains(d.blockCovariables, n) || (kept && !contains(*kept, n))) {
        d.passedOver.push_back(n);
        d.passedOverLines.push_back(lineNumber());
        continue;
      }
      d.blockCovariables.push_back(n);
      d.blockCovariableLines.push_back(lineNumber());
    }
    if (d.blockCovariables.empty()) {
      d.permutationType -= 2;
      d.blocks = 1;
      return;
    }
    if (kept) {
      const auto leading = kept->begin() + static_cast<std::ptrdiff_t>(d.blockCovariables.size());
      for (std::size_t k = 0; k < d.blockCovariables.size(); ++k)
        if (std::find(kept->begin(), leading, d.blockCovariables[k]) == leading)
          stop(Fault::BlocksNotFirst, d.blockCovariableLines[k], q.question, std::to_string(d.blockCovariables[k]));
    }
    if (ignored) throw BlocksUnknown();
    d.blocks = data_.blocks(a_);
    if (d.blocks < 0) throw BlocksUnknown();
  }

  // The design of each block until one has the same layout as the blocks after it: the
  // engine gives each of those the layout of the block before.
  void readRestriction() {
    DesignAnswers& d = a_.design;
    d.restriction = number(ask(Question::Restriction, kRestriction));
    const int r = d.restriction;
    unfitIf(restrictionFault(r), Question::Restriction, std::to_string(r));
    d.blockDesigns.assign(static_cast<std::size_t>(std::max(d.blocks, 0)), BlockAnswers{});
    d.sameBlocks = true;
    // Time series and lines are alike in every block: nothing is asked per block.
    if (r == 1 || r == -1) return;
    for (int b = 0; b < d.blocks; ++b) {
      if (b >= 1 && number(ask(Question::SameBlocks, kSameBlocks)) == 1) {
        for (int k = b; k < d.blocks; ++k) copyLayout(k, r);
        return;
      }
      if (b == 1) {
        d.sameBlocks = false;
        data_.notice(WalkData::Notice::NonUniformBlocks);
      }
      readBlockRestriction(b, r);
    }
  }

  // Block k takes the layout of the block before, which must fit it: the engine stops at the
  // line just read, the one that copies the layout, where it does not.
  void copyLayout(int k, int r) {
    std::vector<BlockAnswers>& designs = a_.design.blockDesigns;
    const BlockAnswers& copied = designs[static_cast<std::size_t>(k)] = designs[static_cast<std::size_t>(k) - 1];
    const int size = data_.blockSize(k, a_);
    if (size < 0) return;
    const std::string token = "1";
    if (r == 2 || r == -2)
      return unfitIf(copiedGridFault(k + 1, size, *copied.gridRows), Question::SameBlocks, token);
    if (r != 3) return;
    unfitIf(splitPlotsFault(size, *copied.splitsPerWhole), Question::SameBlocks, token);
    unfitIf(takeSkipFault(*copied.splitsPerWhole, size, *copied.take, *copied.skip), Question::SameBlocks, token);
    // The grids over the whole plots and over the split plots of each.
    if (copied.gridRows)
      unfitIf(copiedGridFault(k + 1, size / *copied.splitsPerWhole, *copied.gridRows), Question::SameBlocks, token);
    if (copied.splitGridRows)
      unfitIf(copiedGridFault(k + 1, *copied.splitsPerWhole, *copied.splitGridRows), Question::SameBlocks, token);
  }

  // The design of block b, within what its size bounds where the caller can tell it.
  void readBlockRestriction(int b, int r) {
    BlockAnswers& block = a_.design.blockDesigns[static_cast<std::size_t>(b)];
    const int size = data_.blockSize(b, a_);
    if (r == 2 || r == -2) block.gridRows = gridRows(size);
    if (r != 3) return;
    const int splits = number(ask(Question::SplitPlots, size < 0 ? Range<int>(kSplitPlots) : splitPlotsRange(size)));
    if (size >= 0) unfitIf(splitPlotsFault(size, splits), Question::SplitPlots, std::to_string(splits));
    block.splitsPerWhole = splits;
    // The rule asked last is the default.
    const BlockAnswers* before = b > 0 ? &a_.design.blockDesigns[static_cast<std::size_t>(b) - 1] : nullptr;
    const int take = before ? *before->take : kTakeSkip.byDefault;
    const int skip = before ? *before->skip : kTakeSkip.second.byDefault;
    const Range<int> skips =
        size < 0 ? Range<int>{kTakeSkip.second.lo, kTakeSkip.second.hi, skip} : skipRange(size, skip);
    std::tie(block.take, block.skip) = pair(ask(Question::Take, takeRange(splits, take)), ask(Question::Skip, skips));
    unfitIf(takeSkipFault(splits, size, *block.take, *block.skip), Question::Take,
            std::to_string(*block.take) + " " + std::to_string(*block.skip));
    // A block's blank exchangeabilities are the block before's, as its rule is.
    block.wholePlotExchangeability = number(ask(Question::WholePlotExchangeability, kWholePlotExchangeability,
                                                before ? *before->wholePlotExchangeability
                                                       : kWholePlotExchangeability.byDefault));
    const int whole = *block.wholePlotExchangeability;
    if (whole == 2 || whole == -2) block.gridRows = gridRows(size < 0 ? -1 : size / splits);
    block.splitPlotExchangeability =
        number(ask(Question::SplitPlotExchangeability, kSplitPlotExchangeability,
                   before ? carriedSplitPlotExchangeability(*before->splitPlotExchangeability)
                          : kSplitPlotExchangeability.byDefault));
    const int e = *block.splitPlotExchangeability;
    if (e == 2 || e == -2 || e == 5 || e == -5) block.splitGridRows = gridRows(splits);
  }

  // The rows of a grid of `plots` plots (-1: unknown), which they must fill.
  int gridRows(int plots) {
    if (plots < 0) return number(ask(Question::GridRows, kGridRows));
    const int rows = number(ask(Question::GridRows, gridRowsRange(plots)));
    unfitIf(gridFault(plots, rows), Question::GridRows, std::to_string(rows));
    return rows;
  }

  // The engine stops at the line just read where its answer does not fit the block.
  void unfitIf(const std::optional<DesignFault>& fault, Question question, std::string token) const {
    if (!fault) return;
    Refusal r;
    r.fault = Fault::DesignUnfit;
    r.question = question;
    r.token = std::move(token);
    r.line = lineNumber();
    r.unfit = *fault;
    throw RefusedLine(std::move(r));
  }

  // The run opens a file it reads at its name, and stops there when it cannot.
  void openedAtItsLine(const std::string& name, Question question) {
    if (name.empty()) return;
    if (std::string refusal = data_.unreadableFile(name); !refusal.empty())
      stop(Fault::UnreadableFile, lineNumber(), question, std::move(refusal));
  }

  // An output's name that is one of the run's own files, or a file the run never writes,
  // stops the engine at its line.
  void writtenAtItsLine(const std::string& name, Question question, OutputKind kind) {
    if (name.empty()) return;
    if (const std::string role = data_.runFileRole(name, a_); !role.empty())
      stop(Fault::FileInUse, lineNumber(), question, inUseText(name, role));
    if (std::string refusal = data_.outputRefusal(name, kind); !refusal.empty())
      stop(Fault::FileInUse, lineNumber(), question, std::move(refusal));
  }

  // The test reads its records from the design's permutation file, as many as it runs
  // permutations, and stops at one that cannot serve: the file's line names it. (The steps
  // of a selection test in turn from the records after the first test's, which only the run
  // takes.)
  void recordsServe(int permutations) {
    const DesignAnswers& d = a_.design;
    if (d.permutationType != 0) return;
    if (std::string why = data_.unfitPermutations(d.permutationFile, permutationCount(permutations), a_); !why.empty())
      stop(Fault::UnfitPermutations, permutationFileLine_, Question::PermutationFile, std::move(why));
  }

  // A blank seed is 0, for the caller's own.
  void readSeeds() {
    const auto [seed1, seed2] =
        pair(ask(Question::Seed1, Range<int>(kSeeds), 0), ask(Question::Seed2, kSeeds.second, 0));
    a_.design.seeded = true;
    a_.design.seed1 = seed1;
    a_.design.seed2 = seed2;
  }

  // The steps of an unattended selection, as the engine asks them: a number adds that
  // variable, a blank (or commas) the one offered (the best, or the one just tested), 0 ends
  // the selection; with tests, a negative number tests that variable (kTestBest the best) and
  // its number of permutations follows. The steps end once every candidate the answers name
  // is in (stepLinesLeft: the engine passes over those of variables the data drop), and the
  // engine stops at the end of the file, and at a test of a variable that is no candidate; a number
  // it cannot add (no candidate, or one added already) is asked again. Only the data tell
  // which is the best, whether the basis refuses another, and whether the engine ends the
  // selection itself (then it passes over the steps left up to a 0, which reads alike); a
  // variable added by number after a best may be one that best took, and then the engine asks
  // again: the reading chooses (bestTook_). The first 0 ends them; one before any variable is
  // accepted selects none. Each step's answers are kept as read. Without the candidates the
  // file may end within the steps, and a number ends them.
  void readSelectionSteps() {
    if (a_.forwardSelection != 1 && a_.forwardSelection != 2) return readFurtherAnalyses();
    auto candidates = keptOf(a_.environmentalFile, a_.environment, environmentalCount_);
    if (candidates && candidates->empty()) candidates.reset();
    // A blank step adds the variable offered: the best (kBest, which the data decide), or
    // the one just tested.
    constexpr int kBest = 0, kBlank = std::numeric_limits<int>::min();
    auto step = ask(Question::SelectionStep, kSelectionStep, kBlank);
    step.lo = a_.tested ? kTestBest : 0;
    if (candidates) step.hi = *std::max_element(candidates->begin(), candidates->end());
    a_.firstStepLine = lineNumber() + 1;
    std::vector<int> accepted, takenByBests;
    std::vector<std::vector<StepAnswer>> stepAnswers;
    std::vector<StepAnswer> before;  // the answers of the step being read
    int offered = kBest;
    bool tested = false;
    // A blank number of permutations is the one in force: the test's before.
    int permutationsInForce = kPermutations.byDefault;
    while (!candidates || stepLinesLeft(static_cast<int>(accepted.size()), static_cast<int>(candidates->size()))) {
      const auto line = candidates ? std::optional<std::string>(required()) : next();
      if (!line) return;
      int n = number(step, *line);
      if (n == 0) {
        a_.stepsEndedByZero = true;
        break;
      }
      if (n == kBlank) {
        n = offered;
      } else if (n < 0) {
        offered = n == kTestBest ? kBest : -n;
        if (candidates && offered != kBest && !contains(*candidates, offered))
          stop(Fault::NotACandidate, lineNumber(), Question::SelectionStep, std::to_string(offered));
        permutationsInForce = number(ask(Question::Permutations, kPermutations, permutationsInForce));
        const int permutations = permutationsInForce;
        if (!tested) {
          a_.permutations = permutations;
          a_.permutationsRead = true;
          recordsServe(permutations);
        }
        tested = true;
        before.push_back({n, permutations});
        continue;
      } else if (!candidates) {
        --at_;
        break;
      }
      offered = kBest;
      if (candidates && n != kBest && !contains(*candidates, n))
        stop(Fault::NotACandidate, lineNumber(), Question::SelectionStep, std::to_string(n));
      // One added before is collinear with the model: the engine asks again.
      if (candidates && n != kBest && (contains(accepted, n) || contains(takenByBests, n))) {
        before.push_back({n, 0});
        continue;
      }
      // A best that the reading has not yet given a variable may have taken this one.
      const auto bests = static_cast<std::size_t>(std::count(accepted.begin(), accepted.end(), kBest));
      if (candidates && n != kBest && bests > takenByBests.size()) {
        if (a_.dataDecidedStepLine == 0) a_.dataDecidedStepLine = lineNumber();
        const std::size_t choice = choicesMet_++;
        if (choice < bestTook_.size() && bestTook_[choice]) {
          takenByBests.push_back(n);
          before.push_back({n, 0});
          continue;
        }
      }
      accepted.push_back(n);
      stepAnswers.push_back(std::exchange(before, {}));
    }
    a_.stepsTested = tested;
    a_.acceptedSteps = std::move(accepted);
    a_.stepAnswers = std::move(stepAnswers);
    a_.answersBeforeEnd = std::move(before);
    readFurtherAnalyses();
  }

  void readPassive() {
    a_.passiveAnalysis = a_.furtherAnalyses;
    a_.supplementaryRead = true;
    a_.supplementaryFile = supplementaryFileName();
    a_.supplementary = VariableAnswers();
    const int count = readSelection(Question::SupplementaryChoice, Question::SupplementaryNumber,
                                    WalkData::VariableFile::Supplementary, a_.supplementary);
    // The results of the pass, asked as after the analysis.
    const bool remain = variablesRemain(a_.supplementary, count);
    if (remain) a_.passiveCorrelations = correlations();
    a_.passivePlaces = passiveResultPlaces(remain, a_.passiveAnalysis);
    a_.passiveCodesLine = outputCodes(a_.passivePlaces);
    const int further = furtherAnalyses();
    if (further < 1 || further > 3) return;
    const int line = lineNumber();
    // Another pass opens its file first: the run stops there when it cannot.
    if (further != 1) supplementaryFileName();
    furtherAnalysis(Question::FurtherAnalyses, line);
  }

  // The engine asks again while it has no name (a blank or skipped answer), and opens the file
  // at its name.
  std::string supplementaryFileName() {
    std::string name;
    while ((name = fileName("")).empty()) {
    }
    openedAtItsLine(name, Question::SupplementaryFile);
    return name;
  }

  const std::vector<std::string>& lines_;
  const std::string& unreadableRest_;
  const EngineSettings& ini_;
  WalkData& data_;
  const std::vector<bool>& bestTook_;
  std::size_t choicesMet_ = 0;
  std::size_t at_ = 0;
  WalkedAnswers a_;
  int correlations_;
  int covariableCount_ = -1, environmentalCount_ = -1;
  bool testIgnored_ = false;  // a test after a selection was read and not kept
  int solSkippedLine_ = 0;      // the SOL file's line, when it skips the file
  int permutationFileLine_ = 0;  // the line of the design's permutation file
  // The maximum sizes in force, and what the species data hold where sizes are changed.
  MaxDimensions dims_ = startingDimensions();
  std::optional<SpeciesTable> species_;
};

}  // namespace

std::vector<bool> activeSamples(const WalkedAnswers& answers, int count) {
  std::vector<bool> active;
  for (const SampleRole role : sampleRoles(answers, count)) active.push_back(role == SampleRole::Active);
  return active;
}

namespace {

// Another reading of a file asks the data what the first asked, and tells nothing again.
class QuietData : public WalkData {
 public:
  explicit QuietData(WalkData& data) : data_(data) {}
  int variableCount(VariableFile file, const WalkedAnswers& a) override { return data_.variableCount(file, a); }
  int blocks(const WalkedAnswers& a) override { return data_.blocks(a); }
  int blockSize(int block, const WalkedAnswers& a) override { return data_.blockSize(block, a); }
  std::optional<SpeciesTable> speciesTable(const WalkedAnswers& a) override { return data_.speciesTable(a); }
  std::string unreadableFile(const std::string& name) override { return data_.unreadableFile(name); }
  std::string runFileRole(const std::string& name, const WalkedAnswers& a) override {
    return data_.runFileRole(name, a);
  }
  std::string unfitPermutations(const std::string& name, int records, const WalkedAnswers& a) override {
    return data_.unfitPermutations(name, records, a);
  }

 private:
  WalkData& data_;
};

// The readings of steps that only the data can read, beyond which the file is taken as
// stopping where its first reading stops.
constexpr std::size_t kMostReadings = 64;

}  // namespace

WalkedAnswers walkCon(const std::vector<std::string>& lines, const EngineSettings& ini, WalkData& data,
                      const std::string& unreadableRest) {
  // First the reading whose bests took other variables than the steps name (the common run),
  // then, where it stops, the others in turn: the first that runs is the file's.
  QuietData quiet(data);
  std::vector<std::vector<bool>> readings{{}};
  std::optional<RefusedAnswers> firstStop;
  for (std::size_t k = 0; k < readings.size() && k < kMostReadings; ++k) {
    const std::vector<bool> bestTook = readings[k];
    Walk walk(lines, unreadableRest, ini, k == 0 ? data : quiet, bestTook);
    std::optional<WalkedAnswers> ran;
    try {
      ran = walk.run();
    } catch (const RefusedAnswers& refused) {
      if (!firstStop) firstStop = refused;
      for (std::size_t choice = bestTook.size(); choice < walk.choicesMet(); ++choice) {
        std::vector<bool> other = bestTook;
        other.resize(choice, false);
        other.push_back(true);
        readings.push_back(std::move(other));
      }
      continue;
    }
    // The engine runs on without a SOL file: only a file it runs is refused for that.
    if (walk.solSkippedLine() > 0) {
      Refusal r;
      r.fault = Fault::NoSolFile;
      r.line = walk.solSkippedLine();
      throw RefusedAnswers(std::move(r), std::move(*ran));
    }
    // A file the engine stops on says only why.
    if (walk.testIgnored()) data.notice(WalkData::Notice::SelectionWithTest);
    return std::move(*ran);
  }
  throw *firstStop;
}

}  // namespace engine::answers
