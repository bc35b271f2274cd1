/*
 * Reads a CON file, the recorded answers of an analysis dialogue, into the settings of one run,
 * and derives model texts and scaling factors from them. ReadConFile collects the lines,
 * ReadAnswers has answers::walkCon interpret them while the nested WalkData answers its questions
 * about the data files, and TakeFiles and TakeAnswers copy the result into the fields.
 * ProbeDataFiles comes last, since it needs the file names and turns lists of kept variables into
 * lists of deleted ones. RunOutputsOf walks a CON file without its data, for output names alone.
 */
#include "project/imports/ConInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConWalk.h"
#include "dialogue/ResultCodes.h"
#include "dialogue/SizeFit.h"
#include "core/EngineSettings.h"
#include "startup/IniFile.h"
#include "dialogue/ConAnswers.h"
#include "format/InputFile.h"
#include "project/archive/Archive.h"
#include "project/imports/DataFile.h"
#include "project/imports/ProjectPaths.h"
#include "project/imports/TxtParser.h"
#include "project/numeric/FormatText.h"
#include "text/TextCuts.h"

namespace grapher {
namespace {

constexpr int kSlots = 4;
// One list more than there are file slots: the four slots index the deletions of their variables,
// and kDeletedSamples the omitted samples.
constexpr int kDeletionLists = 5;
constexpr int kConHelp = 531;
const char* const kConError = "Error parsing CON file";

// The CON message box: the title over the text, help context 531 whatever the reader passes.
TxtParser::Callback ConMessageBox(UserMessages& messages) {
  // The callback holds the messages by reference, so it must not outlive them. A warning gets the
  // Information icon and anything else the Exclamation icon; an empty title is left out together
  // with its line break.
  return [&messages](const std::string& title, const std::string& text, bool warning, int) {
    messages.Show(title.empty() ? text : title + "\r\n" + text,
                  warning ? UserMessages::Icon::Information : UserMessages::Icon::Exclamation, kConHelp);
  };
}

void IoInt(Archive& archive, int& value) {
  std::int32_t word = value;
  archive.Io(word);
  value = word;
}

// Appends terms joined by "+" while the text is no longer than the limit; "+..." when cut. A
// term is its labels joined by ":" (none: no term); where each label stands goes to `names`.
template <class Visit>
void AppendTerms(std::string& text, int count, std::size_t limit, std::vector<platform::TextSpan>* names, Visit term) {
  // The limit is tested before a term is added, so a label is not cut but the text may pass the
  // limit by one whole term. With a limit of 72, a text of 70 characters still takes "+" and a
  // label of 20, reaching 91, and then the loop stops. Terms left over at that point show as
  // "+...".
  int i = 0;
  for (; i < count && text.size() <= limit; ++i) {
    const std::vector<std::string> labels = term(i);
    if (labels.empty()) continue;
    // The caller starts the text with "(", so a size of 1 means that no term stands there yet and
    // no "+" is due.
    if (text.size() > 1) text += "+";
    for (std::size_t k = 0; k < labels.size(); ++k) {
      if (k > 0) text += ":";
      // The place is noted before the label is appended, while the text's size is still the
      // label's first position.
      if (names) names->push_back({text.size(), labels[k].size()});
      text += labels[k];
    }
  }
  if (i < count) text += "+...";
}

// An index outside the labels gets a made-up name with its number from 1: index 5 among three
// labels gives "Var6".
std::string TermLabel(const std::vector<std::string>& labels, int index) {
  return index >= 0 && index < static_cast<int>(labels.size()) ? labels[index] : Format("Var%i", index + 1);
}

}  // namespace

// Gives the per-slot vectors their full length at once, because the reading indexes them by slot
// without checking. Serialize refuses stored vectors of another length for the same reason.
ConInfo::ConInfo()
    : fileGiven(kSlots, false),
      fileNames(kSlots),
      filePresent(kSlots, false),
      fileProblems(kSlots),
      sampleCounts(kSlots, 0),
      variableCounts(kSlots, 0),
      fileKinds(kSlots, 0),
      deletions(kDeletionLists) {}

namespace {

namespace answers = engine::answers;
using answers::Fault;
using answers::Question;

// How the import names a question in its messages.
const char* WhatOf(Question question) {
  // Questions that ask for the same sort of thing share one wording. The switch has no default,
  // which lets a compiler warn when a question is added without a name; the return after it covers
  // a value outside the cases.
  switch (question) {
    case Question::LongDialogue: return "long dialog option";
    case Question::ChangeSizes: return "change data sizes option";
    case Question::ActiveSamples:
    case Question::PassiveSamples:
    case Question::SpeciesSize:
    case Question::CovariableSize:
    case Question::EnvironmentalSize: return "data sizes";
    case Question::AnalysisType: return "analysis type";
    case Question::CanonicalAxes: return "hybrid axes";
    case Question::ForwardSelection: return "forward selection";
    case Question::Detrending: return "detrending type";
    case Question::Segments: return "number of segments";
    case Question::Rescaling: return "rescaling of axes";
    case Question::RescalingThreshold: return "rescaling threshold";
    case Question::BiplotAxes: return "biplot axes";
    case Question::Scaling: return "scaling type";
    case Question::Diagnostics: return "diagnostics";
    case Question::CovariableChoice: return "Delete/select covariables";
    case Question::EnvironmentalChoice: return "Delete/select env.variables";
    case Question::SupplementaryChoice: return "Delete/select pas.variables";
    case Question::OmittedSample:
    case Question::CovariableNumber:
    case Question::EnvironmentalNumber:
    case Question::SupplementaryNumber:
    case Question::BlockCovariable: return "Index value";
    case Question::Transformation: return "species data transformation";
    case Question::LogA:
    case Question::LogB: return "constants A and B of the log transformation";
    case Question::CoupletFrom:
    case Question::CoupletTo: return "couplet of the piecewise transformation";
    case Question::SpeciesWeight:
    case Question::SampleWeight: return "Weight value";
    case Question::SpeciesNumber:
    case Question::WeightedSampleNumber: return "Index of weighted item";
    case Question::SpeciesCentring: return "species standardization";
    case Question::SampleCentring: return "samples standardization";
    case Question::Downweighting: return "downweighting of rare species";
    case Question::Correlations: return "output of correlations";
    case Question::SelectionTest: return "MCPT option";
    case Question::SelectionStep: return "forward selection step";
    case Question::OutputCodes: return "ordination output";
    case Question::FurtherAnalyses: return "more analyses";
    case Question::TestType: return "global MCPT";
    case Question::PermutationType: return "permutation type";
    case Question::Restriction: return "permutation restriction";
    case Question::SameBlocks: return "remaining blocks all the same";
    case Question::GridRows: return "grid rows";
    case Question::SplitPlots: return "number of split-plots";
    case Question::Take:
    case Question::Skip: return "take-skip rule";
    case Question::WholePlotExchangeability: return "whole-plots exchangeability";
    case Question::SplitPlotExchangeability: return "split-plots exchangeability";
    case Question::Seed1:
    case Question::Seed2: return "generator seeds";
    case Question::Permutations: return "number of permutations";
    case Question::PermutationFile: return "file with permutations";
    case Question::SupplementaryFile: return "file of passive variables";
    case Question::SpeciesFile: return "file of species data";
    case Question::CovariableFile: return "file of covariables";
    case Question::EnvironmentalFile: return "file of environmental variables";
    case Question::ModelCodes: return "model codes";
    case Question::PrintFile: return "print file";
    case Question::SolFile: return "SOL file";
  }
  return "answer";
}

std::string Bound(double value, bool whole) {
  // Whole bounds are printed as integers because %g keeps six significant digits: 12345678 would
  // come out as 1.23457e+07.
  return whole ? std::to_string(static_cast<long long>(value)) : Format("%g", value);
}

// The title and the text of the box for a line the walk refused.
std::pair<std::string, std::string> RefusalText(const answers::Refusal& r, const std::string& conPath) {
  const std::string place = Format("Line %i in file %s", r.line, conPath.c_str());
  const std::string what = WhatOf(r.question);
  // The meaning of r.token depends on the fault. For unreadable lines or files and unfit
  // permutations it is the ready message text; for the covariable, analysis and selection faults
  // it is the number or code that is quoted in a sentence. Fault::Answer leaves the switch, and
  // the tests below tell its cases apart.
  switch (r.fault) {
    case Fault::Ended:
    case Fault::WeightListEnded: return {kConError, place + "\r\nThe file ends where an answer is expected"};
    case Fault::FirstLine: return {kConError, place + "\r\nInvalid first line"};
    case Fault::NoPrintFile: return {"Error reading file name", place + "\r\ndoes not contain valid name for print file"};
    case Fault::NoSolFile: return {kConError, "SOL file name is empty!"};
    case Fault::UnstartedRange:
    case Fault::TooManyWeights:
      return {"Error reading value", place + "\r\nIncorrect range specification for " + what};
    case Fault::BlocksNotFirst:
      return {kConError, place + "\r\nVariables defining blocks must be the first covariables: covariable " + r.token +
                             " follows covariables that define no blocks"};
    case Fault::NoEnvironmentalData:
      return {kConError, place + "\r\nAnalysis " + r.token +
                             " relates the species to environmental variables, but no file of them is given"};
    case Fault::DesignUnfit:
    case Fault::SizesUnfit: return {"Error reading value", place + "\r\n" + answers::stopText(r.unfit)};
    case Fault::NotACandidate:
      return {kConError, place + "\r\nIncorrect variable # in forward selection: variable " + r.token +
                             " is no candidate of the selection"};
    case Fault::Unreadable: return {"Parse error", Format("Reading file %s:\r\n", conPath.c_str()) + r.token};
    case Fault::UnreadableFile:
    case Fault::FileInUse:
    case Fault::UnfitPermutations: return {kConError, place + "\r\n" + r.token};
    case Fault::Answer: break;
  }
  // The order of these tests decides the message. A decimal comma is explained first, whatever the
  // question; a bad output code is then quoted with its range even when it is not a number; next
  // come other answers that are no number. What remains is a number outside its bounds, so r.lo
  // and r.hi are shown, as in "(1 to 9)".
  if (r.outcome == engine::AnswerOutcome::DecimalComma)
    return {"Error reading value", place + "\r\n" + engine::decimalCommaRefusal(r.token)};
  if (r.question == Question::OutputCodes)
    return {"Error reading value", place + "\r\n\"" + r.token + "\" is no valid code for " + what + " (0 to " +
                                       std::to_string(engine::kMostResultCode) + ")"};
  if (r.outcome == engine::AnswerOutcome::NotANumber)
    return {"Error reading value", place + "\r\ndoes not contain valid value for " + what};
  return {"Error reading value", place + "\r\nValue for " + what + " is out of range (" + Bound(r.lo, r.whole) + " to " +
                                     Bound(r.hi, r.whole) + ")"};
}

// Warns of an entry that a list passes over (given again, say), naming its line; the reading
// goes on.
class Repeats {
 public:
  // Keeps references to the path and the messages, so it may live no longer than the call that was
  // given them.
  Repeats(const std::string& conPath, UserMessages& messages) : conPath_(conPath), messages_(messages) {}
  void Warn(int line, const std::string& text) const {
    messages_.Show(Format("Warning\r\nLine %i in file %s:\r\n", line, conPath_.c_str()) + text,
                   UserMessages::Icon::Information, kConHelp);
  }

 private:
  const std::string& conPath_;
  UserMessages& messages_;
};

// The list of item numbers from 1, each once (a repeated one moves to the end, as the
// engine counts it last); `repeats`, when given, is told of each repetition.
void TakeIndices(IndexList& list, const std::vector<int>& numbers, const std::vector<int>& lines,
                 const Repeats* repeats) {
  // The list is emptied first because the same one can be filled twice in a reading, by
  // WalkData::blocks and again by TakeAnswers. Numbers 3, 5, 3 become 3, then 3 and 5, then 5 and
  // 3 with a warning for the second 3, and end zero-based as 4 and 2.
  list.Clear();
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const int n = numbers[k];
    int position = 0;
    if (list.Find(n, position)) {
      if (repeats) repeats->Warn(lines[k], Format("Duplicated index specification (value %i)", n));
      list.RemoveAt(position);
    }
    list.Add(n);
  }
  // The shift to zero-based numbers has to wait for the end of the loop: Find compares with
  // numbers counted from 1, so an earlier shift would miss repetitions or find false ones.
  list.MakeZeroBased();
}

void TakeInteractions(InteractionList& list, const std::vector<std::pair<int, int>>& pairs,
                      const std::vector<int>& lines, const Repeats* repeats) {
  // Works as TakeIndices does, on pairs: a repeated pair leaves its old place and is added again
  // at the end. The entries of `lines` match those of `pairs` and are read just for the warnings,
  // so they go unused without `repeats`.
  list.Clear();
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    int position = 0;
    if (list.Find({a, b}, position)) {
      if (repeats) repeats->Warn(lines[k], Format("Duplicated interaction specification (%i %i)", a, b));
      list.RemoveAt(position);
    }
    list.Add({a, b});
  }
  list.MakeZeroBased();
}

// The last weight given an item wins.
void TakeWeights(WeightList& list, const std::vector<answers::WeightAnswers>& groups, const Repeats& repeats) {
  // A group gives one weight to several items. With weight 2 for items 1 and 4 and then weight 0.5
  // for item 4, item 1 keeps 2 and item 4 ends with 0.5, after a warning that names the line of
  // the second entry. Item numbers stay counted from 1 until the list is complete.
  list = WeightList();
  for (const answers::WeightAnswers& group : groups)
    for (std::size_t k = 0; k < group.items.size(); ++k) {
      const int item = group.items[k];
      int position = 0;
      if (list.Find(item, position)) {
        repeats.Warn(group.itemLines[k], Format("Repeated specification of weight for item %i", item));
        list.RemoveAt(position);
      }
      list.Add({item, static_cast<float>(group.weight)});
    }
  list.MakeZeroBased();
}

}  // namespace

// What the walk asks of the data: the import probes the files as the front-end reads them.
class ConInfo::WalkData : public engine::answers::WalkData {
 public:
  // Holds references to the ConInfo being filled and to the caller's path and messages; it lives
  // on the stack of ReadAnswers for the length of one walk.
  WalkData(ConInfo& info, const std::string& conPath, UserMessages& messages)
      : info_(info), conPath_(conPath), messages_(messages) {}

  int variableCount(VariableFile file, const answers::WalkedAnswers& a) override {
    return CountVariables(file == VariableFile::Covariables      ? a.covariableFile
                          : file == VariableFile::Environmental ? a.environmentalFile
                                                                : a.supplementaryFile);
  }

  // Blocks the import cannot count end its reading there. The lists are taken again, with
  // their warnings, once the walk is over.
  int blocks(const answers::WalkedAnswers& a) override {
    // CountBlocks needs these two lists in the import's own form, so they are filled in the
    // ConInfo while the walk is still running. The null `repeats` keeps the same warnings from
    // being shown twice.
    TakeIndices(info_.conditioningCovariables, a.design.blockCovariables, a.design.blockCovariableLines, nullptr);
    TakeInteractions(info_.covariableInteractions, a.covariables.products, a.covariables.productLines, nullptr);
    DataFile covariables(messages_);
    int samples = 0, variables = 0, blocks = 0;
    std::vector<int> blockOfSample;
    // Emptied before anything can fail, so that after a return of -1 blockSize finds no sizes left
    // from an earlier count and answers -1 too.
    blockSizes_.clear();
    if (a.covariableFile.empty() || !covariables.Open(a.covariableFile, conPath_) ||
        !covariables.GetSizes(samples, variables) ||
        !covariables.CountBlocks(info_.conditioningCovariables, info_.covariableInteractions, blocks, blockOfSample))
      return -1;
    // Each block's active samples, as the engine permutes them.
    const std::vector<bool> active = answers::activeSamples(a, static_cast<int>(blockOfSample.size()));
    // Block numbers in blockOfSample count from 1, the places in blockSizes_ from 0. For samples
    // in blocks 1, 1, 2 and 3 with the second sample inactive, the sizes are 1, 1 and 1. Samples
    // with a number outside 1 to `blocks` are counted nowhere.
    blockSizes_.assign(static_cast<std::size_t>(std::max(blocks, 0)), 0);
    for (std::size_t i = 0; i < blockOfSample.size(); ++i)
      if (blockOfSample[i] >= 1 && blockOfSample[i] <= blocks && active[i])
        ++blockSizes_[static_cast<std::size_t>(blockOfSample[i]) - 1];
    return blocks;
  }

  std::optional<engine::SpeciesTable> speciesTable(const answers::WalkedAnswers& a) override {
    DataFile species(messages_);
    // Opening the file here settles which path the name stands for; the engine then reads its
    // table from that path.
    if (!species.Open(a.speciesFile, conPath_)) return std::nullopt;
    return engine::speciesTableOf(species.GetPath());
  }

  // The blocks' sizes as their reading counted them; without blocks, every active sample of
  // the species data.
  int blockSize(int block, const answers::WalkedAnswers& a) override {
    // Apart from permutation type 2, `block` is a place from 0 in the sizes that blocks() counted,
    // and a block beyond them gives -1. For type 2 the argument is not used, since the active
    // samples form a single block.
    if (a.design.permutationType != 2)
      return block < static_cast<int>(blockSizes_.size()) ? blockSizes_[static_cast<std::size_t>(block)] : -1;
    DataFile species(messages_);
    int samples = 0, variables = 0;
    if (!species.Open(a.speciesFile, conPath_) || !species.GetSizes(samples, variables)) return -1;
    const std::vector<bool> active = answers::activeSamples(a, samples);
    return static_cast<int>(std::count(active.begin(), active.end(), true));
  }

 private:
  // The number of variables of a data file; -1 when it cannot be read.
  int CountVariables(const std::string& name) {
    // GetSizes delivers both counts together; the number of samples is dropped here.
    DataFile file(messages_);
    int samples = 0, variables = 0;
    return file.Open(name, conPath_) && file.GetSizes(samples, variables) ? variables : -1;
  }

  ConInfo& info_;
  const std::string& conPath_;
  UserMessages& messages_;
  std::vector<int> blockSizes_;  // of the blocks counted last
};

namespace {

// A walk of a CON file for its names alone: it asks nothing of the data, and ends where they
// would count.
class NamesOnlyWalk : public engine::answers::WalkData {
 public:
  // The -1 and nullopt are the same answers that ConInfo::WalkData gives for a data file it cannot
  // read.
  int variableCount(VariableFile, const answers::WalkedAnswers&) override { return -1; }
  int blocks(const answers::WalkedAnswers&) override { return -1; }
  int blockSize(int, const answers::WalkedAnswers&) override { return -1; }
  std::optional<engine::SpeciesTable> speciesTable(const answers::WalkedAnswers&) override { return std::nullopt; }
};

}  // namespace

// Lists the files a run of this CON file would write, without showing a message. A file that
// cannot be opened gives an empty list, and the parser's callback discards its texts.
std::vector<engine::OutputTarget> ConInfo::RunOutputsOf(const std::string& conPath) {
  std::vector<std::string> lines;
  try {
    TxtParser parser(conPath, [](const std::string&, const std::string&, bool, int) {});
    while (parser.ReadLineQuiet()) lines.push_back(parser.GetLine());
  } catch (const FileOpenError&) {
    return {};
  }
  engine::EngineSettings ini;
  engine::readIni(ini, engine::iniCandidates(ProjectFolderOf(conPath)));
  NamesOnlyWalk data;
  answers::WalkedAnswers a;
  try {
    a = answers::walkCon(lines, ini, data);
  } catch (const answers::RefusedAnswers& refused) {
    // A refusal is no failure here: the exception carries the answers read before it, and the file
    // names among them still count.
    a = refused.read;
  }
  std::vector<engine::OutputTarget> outputs;
  if (!a.printFile.empty())
    outputs.push_back({ResolveBesideProject(a.printFile, conPath), engine::OutputKind::PrintFile});
  // The table is listed when the CON file names a SOL file and the initialization settings have
  // solLevel 2. Its path comes from those settings, not from the SOL file's name.
  if (!a.solFile.empty() && ini.solLevel == 2)
    outputs.push_back({ResolveBesideProject(ini.specEnvFile, conPath), engine::OutputKind::SpecEnvTable});
  return outputs;
}

// Returns false after a failure, and fields filled before it keep their new values, so the object
// is of use just after true. `select` passes between the two steps: ReadAnswers marks the slots
// whose list names the variables to keep, and ProbeDataFiles inverts those lists once it knows the
// number of variables.
bool ConInfo::ReadConFile(const std::string& conPath, UserMessages& messages) {
  std::vector<bool> select(kSlots, false);
  std::vector<std::string> lines;
  std::string unreadableRest;
  try {
    TxtParser parser(conPath, ConMessageBox(messages));
    // A line too long for any reader ends what can be read: the walk stops there if the
    // engine would read it.
    while (parser.ReadLineQuiet()) lines.push_back(parser.GetLine());
    if (parser.ReadFailed()) return false;
    if (parser.LineTooLong()) unreadableRest = fmtio::tooLongLineText(lines.size() + 1);
  } catch (const FileOpenError& error) {
    const std::string text = error.what();
    messages.Show(std::string(kConError) + "\r\n" +
                      (text.empty() ? "File error while parsing CON file "
                                    : text.substr(0, platform::wholeLettersWithin(text, 512))),
                  UserMessages::Icon::Exclamation, kConHelp);
    return false;
  }
  if (!ReadAnswers(lines, unreadableRest, conPath, messages, select)) return false;
  // The probing needs fileNames, fileGiven and the marks in `select`, which are complete once the
  // answers are taken. A data file that fails here does not fail the reading; its slot records the
  // problem.
  ProbeDataFiles(conPath, messages, select);
  return true;
}

bool ConInfo::ReadAnswers(const std::vector<std::string>& lines, const std::string& unreadableRest,
                          const std::string& conPath, UserMessages& messages, std::vector<bool>& select) {
  // A blank or unasked answer is the one the engine takes: the initialization file's, where
  // the run (in the CON file's folder) reads one.
  ini_ = engine::EngineSettings();
  const engine::IniResult ini =
      engine::readIni(ini_, engine::iniCandidates(std::filesystem::path(conPath).parent_path().string()));
  // An initialization file that cannot be read brings a warning, and the walk goes on with the
  // settings as they then stand. They stay in ini_ because TakeAnswers falls back on them for the
  // biplot axes.
  for (const engine::IniResult::Unreadable& file : ini.unreadable)
    messages.Show("Warning\r\n" + engine::unreadableIniText(file), UserMessages::Icon::Exclamation, kConHelp);
  WalkData data(*this, conPath, messages);
  answers::WalkedAnswers a;
  try {
    a = answers::walkCon(lines, ini_, data, unreadableRest);
  } catch (const answers::RefusedAnswers& refused) {
    // The data files' lines come first: what is wrong with them is told first.
    if (!TakeFiles(refused.read, conPath, messages)) return false;
    // Reached when TakeFiles found nothing wrong with the names read so far. Otherwise its own box
    // has been shown and the refusal is not told as well.
    const auto [title, text] = RefusalText(refused.refusal, conPath);
    messages.Show(title + "\r\n" + text, UserMessages::Icon::Exclamation, kConHelp);
    return false;
  }
  // The files come before the answers because TakeAnswers looks at fileGiven to decide which
  // variable lists to take.
  if (!TakeFiles(a, conPath, messages)) return false;
  TakeAnswers(a, select, conPath, messages);
  return true;
}

// Runs after a complete walk and after a refused one, so each group of names is preceded by a test
// that the walk got that far. A false return means that a message has been shown.
bool ConInfo::TakeFiles(const answers::WalkedAnswers& a, const std::string& conPath, UserMessages& messages) {
  auto fail = [&messages](const std::string& text) {
    messages.Show(std::string(kConError) + "\r\n" + text, UserMessages::Icon::Exclamation, kConHelp);
    return false;
  };
  if (!a.speciesRead) return true;
  if (a.speciesFile.empty()) return fail("Species file name is empty!");
  fileNames[kSpeciesSlot] = a.speciesFile;
  fileGiven[kSpeciesSlot] = true;
  // An empty name means that the run uses no covariables or environmental variables, and the slot
  // counts as not given. For the species file an empty name is an error.
  fileNames[kCovariableSlot] = a.covariableFile;
  fileGiven[kCovariableSlot] = !a.covariableFile.empty();
  fileNames[kEnvironmentalSlot] = a.environmentalFile;
  fileGiven[kEnvironmentalSlot] = !a.environmentalFile.empty();
  if (!a.solRead || a.solFile.empty()) return true;
  DataFile locator(messages);
  // Locate fills solFileName with the place it finds, so the field holds that place and not the
  // name as written in the CON file.
  if (!locator.Locate(a.solFile, conPath, solFileName)) return fail("Cannot find SOL file:\r\n" + a.solFile);
  return true;
}

// Copies the answers of a completed walk into the fields and warns of repeated entries as it goes.
// An optional answer that was not given leaves its field as it is, except where a value_or
// supplies the substitute.
void ConInfo::TakeAnswers(const answers::WalkedAnswers& a, std::vector<bool>& select, const std::string& conPath,
                          UserMessages& messages) {
  const Repeats repeats(conPath, messages);
  analysisType = a.analysisType;
  hybridAxes = a.canonicalAxes.value_or(0);
  if (a.detrending) detrending = *a.detrending;
  if (a.longDialogue) {
    // Answers 1 and 2 both mean an automatic selection and differ in selectionSign, 1 and -1.
    // Another nonzero answer is a selection that is not automatic, with sign 0.
    forwardSelection = a.forwardSelection != 0;
    automaticSelection = a.forwardSelection == 1 || a.forwardSelection == 2;
    selectionSign = a.forwardSelection == 1 ? 1 : a.forwardSelection == 2 ? -1 : 0;
    if (a.segmentsAnswered) biplotAxes = a.biplotAxes.value_or(ini_.biplotAxes);
  }
  scalingCode = a.scalingCode;

  TakeIndices(deletions[kDeletedSamples], a.omittedSamples, a.omittedSampleLines, &repeats);
  // With choice 1 the numbers name the variables to keep, yet they go into `deletions` as they
  // stand, and the slot is marked in `select`. For 2 and 4 out of five variables the list holds 1
  // and 3 until ProbeDataFiles complements it to 0, 2 and 4. Choice 0 has no list to take.
  auto takeVariables = [&](int slot, const answers::VariableAnswers& v, InteractionList& interactions) {
    select[slot] = v.choice == 1;
    if (v.choice != 0) TakeIndices(deletions[slot], v.numbers, v.numberLines, &repeats);
    if (a.longDialogue) TakeInteractions(interactions, v.products, v.productLines, &repeats);
  };
  if (fileGiven[kCovariableSlot]) takeVariables(kCovariableSlot, a.covariables, covariableInteractions);
  if (fileGiven[kEnvironmentalSlot]) takeVariables(kEnvironmentalSlot, a.environment, envInteractions);

  transformation = a.transformation;
  if (transformation == 1) {
    logA = static_cast<float>(a.logA);
    logB = static_cast<float>(a.logB);
  }
  if (a.longDialogue) {
    // The weights follow the omitted samples and variable lists on purpose: TakeIndices empties
    // its list, so run later it would wipe out what ExtractZeroWeights put into the deletions.
    // Zero weights are extracted before low ones.
    TakeWeights(speciesWeights, a.speciesWeights, repeats);
    speciesWeights.ExtractZeroWeights(deletions[kSpeciesSlot]);
    speciesWeights.ExtractLowWeights(lowWeightSpecies);
    TakeWeights(sampleWeights, a.sampleWeights, repeats);
    sampleWeights.ExtractZeroWeights(deletions[kDeletedSamples]);
    sampleWeights.ExtractLowWeights(lowWeightSamples);
  }
  if (a.speciesCentring) speciesStandardization = *a.speciesCentring;
  if (a.sampleCentring) samplesStandardization = *a.sampleCentring;
  if (a.downweighting) downweighting = *a.downweighting;

  permutationTest = a.tested;
  globalTestKind = a.testType;
  if (a.tested) {
    // Takes the list again that WalkData::blocks may have filled silently, this time with
    // warnings.
    TakeIndices(conditioningCovariables, a.design.blockCovariables, a.design.blockCovariableLines, &repeats);
    for (std::size_t k = 0; k < a.design.passedOver.size(); ++k)
      repeats.Warn(a.design.passedOverLines[k],
                   Format("Covariable %i is not in the covariable data: it defines no blocks", a.design.passedOver[k]));
    TakeDesign(a.design);
  }
  // The import keeps the analysis of one run: an unattended selection's steps and what
  // follows a test it cannot lay out are not its.
  if (a.stoppedAtBlocks) {
    // Has to follow TakeDesign, which sets blockCount from the design; -1 marks that the blocks
    // could not be counted.
    blockCount = -1;
    readingStopped = true;
  }
  // Two cases end the import early: an automatic forward selection with permutation tests, and a
  // line of further analyses reached before the supplementary file was read.
  if ((forwardSelection && permutationTest && automaticSelection) || (a.furtherAnalysisLine > 0 && !a.supplementaryRead))
    readingStopped = true;
  if (readingStopped || !a.supplementaryRead || a.supplementaryFile.empty()) return;
  // The supplementary file is entered here and not in TakeFiles, so a stopped reading leaves its
  // slot not given and ProbeDataFiles passes it by.
  fileNames[kSupplementarySlot] = a.supplementaryFile;
  fileGiven[kSupplementarySlot] = true;
  takeVariables(kSupplementarySlot, a.supplementary, supplementaryInteractions);
}

// Turns the answers per block into flat vectors. It appends to them without emptying them, so it
// counts on a ConInfo that has read no other design.
void ConInfo::TakeDesign(const answers::DesignAnswers& d) {
  permutationType = d.permutationType;
  permutationFile = d.permutationFile;
  // Type 2 has one block by definition, which agrees with WalkData::blockSize; from type 3 on the
  // walk's count is used, and lower types leave blockCount alone.
  if (permutationType == 2) blockCount = 1;
  if (permutationType >= 3) blockCount = d.blocks;
  if (d.seeded) leverageSeeds = d.leverageCorrection();
  // Types 2 and 4 are the ones with a design for each block; the others end here, with type 3
  // keeping just its count.
  if (permutationType != 2 && permutationType != 4) return;
  permutationRestriction = d.restriction;
  for (const answers::BlockAnswers& b : d.blockDesigns) {
    if (b.gridRows && (d.restriction == 2 || d.restriction == -2)) gridRows.push_back(*b.gridRows);
    if (d.restriction != 3) continue;
    // For restriction 3 an unanswered value is entered as 0, which keeps these vectors in step:
    // entry k belongs to block k.
    splitPlotCounts.push_back(b.splitsPerWhole.value_or(0));
    take.push_back(b.take.value_or(0));
    skip.push_back(b.skip.value_or(0));
    const int whole = b.wholePlotExchangeability.value_or(0), split = b.splitPlotExchangeability.value_or(0);
    wholePlotExchangeability.push_back(whole);
    // The grid vectors are not in step with the blocks, since a block adds an entry just when its
    // exchangeability calls for a grid. Two blocks with whole-plot values 0 and 2, the second with
    // five rows, give wholePlotExchangeability 0, 2 and gridRows 5. A reader has to walk both
    // vectors together to match them.
    if (std::abs(whole) == 2) gridRows.push_back(b.gridRows.value_or(0));
    splitPlotExchangeability.push_back(split);
    if (std::abs(split) == 2 || std::abs(split) == 5) splitPlotGridRows.push_back(b.splitGridRows.value_or(0));
  }
}

void ConInfo::ProbeDataFiles(const std::string& conPath, UserMessages& messages, const std::vector<bool>& select) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // The results are reset for each slot first, so a slot that is not given, or whose file does
    // not open, shows nothing from an earlier probe in these three fields.
    filePresent[slot] = false;
    fileProblems[slot].clear();
    fileKinds[slot] = 0;
    if (!fileGiven[slot]) continue;
    DataFile file(messages);
    if (!file.Open(fileNames[slot], conPath)) {
      fileProblems[slot] = file.GetMessage().empty() ? "The reader could not open it" : file.GetMessage();
      continue;
    }
    bool solAsData = false;
    bool full = false;
    bool free = false;
    filePresent[slot] = file.GetSizes(sampleCounts[slot], variableCounts[slot]);
    if (!filePresent[slot]) fileProblems[slot] = "It holds no samples or no variables";
    file.GetFormat(solAsData, full, free);
    // The first true flag from the left decides the kind, so a file reported as both free and full
    // gets 3; 1 is left for a file with none of the flags.
    fileKinds[slot] = solAsData ? 4 : free ? 3 : full ? 2 : 1;
  }
  // The list named the kept variables, each within its file (the walk refused any beyond).
  for (int slot = 1; slot < kSlots; ++slot)
    if (select[slot] && fileGiven[slot] && filePresent[slot]) deletions[slot].Complement(variableCounts[slot]);
}

// Builds a text such as "(A+C+A:C)" for labels A, B and C with B deleted and an interaction of the
// first and third, followed by " | " and the covariables when there are such terms. `names`, when
// given, receives the place and length of the labels. The short form, without `detailed`, lists
// the labels as passed and looks at neither deletions nor runVariables.
std::string ConInfo::BuildModelTerms(const std::vector<std::string>& envLabels, bool detailed,
                                      const std::vector<std::string>& covariableLabels,
                                      const std::vector<int>* runVariables, std::vector<platform::TextSpan>* names) const {
  // The run numbers its variables from 1, with the interactions following the plain variables; a
  // null runVariables keeps everything.
  const auto kept = [runVariables](int number) {
    return !runVariables || std::find(runVariables->begin(), runVariables->end(), number) != runVariables->end();
  };
  // The part's terms, each label's place counted from the part's start.
  const auto part = [](const std::vector<std::string>& labels, const IndexList& deleted,
                       const InteractionList& interactions, std::size_t labelLimit, std::size_t termLimit,
                       const std::function<bool(int)>& inRun, std::vector<platform::TextSpan>* spans) {
    const int variables = static_cast<int>(labels.size());
    std::string text = "(";
    AppendTerms(text, variables, labelLimit, spans, [&](int i) {
      return deleted.Contains(i) || !inRun(i + 1) ? std::vector<std::string>() : std::vector<std::string>{labels[i]};
    });
    AppendTerms(text, interactions.GetCount(), termLimit, spans, [&](int k) {
      // With five variables the second interaction (k = 1) has run number 5 + 1 + 1 = 7. Deleting
      // a variable does not remove the interactions that contain it.
      if (!inRun(variables + k + 1)) return std::vector<std::string>();
      const auto& pair = interactions.GetAt(k);
      return std::vector<std::string>{TermLabel(labels, pair.first), TermLabel(labels, pair.second)};
    });
    return text + ")";
  };
  const auto all = [](int) { return true; };
  std::string model;
  if (detailed) {
    // The first limit, 72, stops the plain variables early enough to leave room for interactions,
    // which may go on until the text passes 127.
    model = part(envLabels, deletions[kEnvironmentalSlot], envInteractions, 72, 127, kept, names);
  } else {
    model = "(";
    AppendTerms(model, static_cast<int>(envLabels.size()), 127, names, [&](int i) { return std::vector<std::string>{envLabels[i]}; });
    model += ")";
  }
  if (fileGiven[kCovariableSlot] && filePresent[kCovariableSlot]) {
    std::vector<platform::TextSpan> covariableNames;
    const std::string covariables =
        part(covariableLabels, deletions[kCovariableSlot], covariableInteractions, 72, 144, all, &covariableNames);
    if (covariables != "()") {
      model += " | ";
      // The covariable part counts its places from its own start, so they are moved by the length
      // of the model so far. This must happen between the two appends: after "(A) | ", 6
      // characters long, a label at place 1 lands at 7.
      if (names)
        for (const platform::TextSpan& name : covariableNames) names->push_back({model.size() + name.from, name.length});
      model += covariables;
    }
  }
  return model;
}

void ConInfo::TakeRunScaling(int scaling) {
  // A scaling of 0 or outside the engine's range leaves scalingCode as the CON file gave it.
  if (scaling != 0 && scaling >= engine::answers::kScaling.lo && scaling <= engine::answers::kScaling.hi)
    scalingCode = engine::answers::scalingCode(scaling, IsLinear());
}

// Returns false, with factorA and factorB untouched, when the scores of that side need no factor
// or none can be formed. The axes count from 0.
bool ConInfo::GetScalingFactors(bool speciesSide, int axisA, int axisB, const std::vector<float>& eigenvalues,
                                 float& factorA, float& factorB) const {
  if (analysisType >= 7 && detrending == 1) return false;
  // The remainder puts codes that differ by 3 into one group: 2 and 5 both favour neither side.
  // The favoured side gets no factors, while under symmetric scaling both sides do.
  const int favoured = scalingCode % 3;  // 0 samples, 1 species, 2 symmetric
  if (speciesSide && favoured == 1) return false;
  if (!speciesSide && favoured == 0) return false;
  const int n = static_cast<int>(eigenvalues.size());
  if (axisA < 0 || axisB < 0 || axisA >= n || axisB >= n) return false;
  // The engine's eigenvalues are shares of the total variance or inertia, without units.
  if (eigenvalues[axisA] < 0.0001f || eigenvalues[axisB] < 0.0001f) return false;
  // An eigenvalue of 0.16 gives its square root, 0.4, when one side is favoured, and its fourth
  // root, about 0.632, under symmetric scaling.
  const double power = favoured == 2 ? 0.25 : 0.5;
  factorA = static_cast<float>(std::pow(eigenvalues[axisA], power));
  factorB = static_cast<float>(std::pow(eigenvalues[axisB], power));
  return true;
}

void ConInfo::Serialize(Archive& archive) {
  // Loading goes into a separate object that is moved over this one at the very end, so an
  // exception from the archive or the size checks leaves the present state whole. fileProblems and
  // ini_ are not stored and return to their initial values on loading.
  ConInfo loaded;
  ConInfo& target = archive.IsStoring() ? *this : loaded;
  archive.IoList(target.fileGiven);
  archive.IoList(target.filePresent);
  archive.IoList(target.sampleCounts);
  archive.IoList(target.variableCounts);
  archive.IoList(target.fileKinds);
  target.sampleWeights.Serialize(archive);
  target.speciesWeights.Serialize(archive);
  target.lowWeightSamples.Serialize(archive);
  target.lowWeightSpecies.Serialize(archive);
  target.envInteractions.Serialize(archive);
  target.covariableInteractions.Serialize(archive);
  target.supplementaryInteractions.Serialize(archive);
  target.conditioningCovariables.Serialize(archive);
  for (std::vector<int>* list : {&target.gridRows, &target.splitPlotGridRows, &target.splitPlotCounts,
                                 &target.wholePlotExchangeability, &target.splitPlotExchangeability, &target.take,
                                 &target.skip})
    archive.IoList(*list);
  std::int32_t names = static_cast<std::int32_t>(target.fileNames.size());
  archive.IoCount(names, 1);
  // When storing, this resizes the vector to the length it already has; when loading, it makes
  // room for the names that follow.
  target.fileNames.resize(names);
  for (std::string& name : target.fileNames) archive.Io(name);
  archive.Io(target.solFileName);
  std::int32_t lists = static_cast<std::int32_t>(target.deletions.size());
  archive.IoCount(lists, 4);
  // Done for loading alone, since on storing it would replace the lists about to be written with
  // empty ones.
  if (archive.IsLoading()) target.deletions.assign(lists, IndexList());
  for (IndexList& list : target.deletions) list.Serialize(archive);
  for (int* value : {&target.analysisType, &target.hybridAxes, &target.transformation}) IoInt(archive, *value);
  archive.Io(target.logA);
  archive.Io(target.logB);
  for (int* value : {&target.scalingCode, &target.speciesStandardization, &target.samplesStandardization})
    IoInt(archive, *value);
  archive.Io(target.downweighting);
  IoInt(archive, target.detrending);
  IoInt(archive, target.biplotAxes);
  archive.Io(target.forwardSelection);
  archive.Io(target.permutationTest);
  archive.Io(target.automaticSelection);
  IoInt(archive, target.selectionSign);
  IoInt(archive, target.globalTestKind);
  archive.Io(target.permutationFile);
  archive.Io(target.leverageSeeds);
  IoInt(archive, target.blockCount);
  IoInt(archive, target.permutationType);
  IoInt(archive, target.permutationRestriction);
  archive.Io(target.readingStopped);
  // The sizes are checked after everything has been read and before the loaded object is taken
  // over, because other methods index these vectors by slot without a test.
  if (archive.IsStoring()) return;
  // Every per-slot vector has one entry per data file and there are five deletion lists.
  for (std::size_t size : {loaded.fileGiven.size(), loaded.filePresent.size(), loaded.sampleCounts.size(),
                           loaded.variableCounts.size(), loaded.fileKinds.size(), loaded.fileNames.size()})
    if (size != kSlots) throw ArchiveError(ArchiveError::Kind::BadCount, "Wrong number of data-file slots");
  if (loaded.deletions.size() != kDeletionLists)
    throw ArchiveError(ArchiveError::Kind::BadCount, "Wrong number of deletion lists");
  *this = std::move(loaded);
}

}  // namespace grapher
