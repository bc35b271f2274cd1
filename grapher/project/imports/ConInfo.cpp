#include "project/imports/ConInfo.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "dialogue/AnswerNumbers.h"
#include "core/EngineSettings.h"
#include "startup/IniFile.h"
#include "dialogue/ConAnswers.h"
#include "project/archive/Archive.h"
#include "project/imports/DataFile.h"
#include "project/imports/TxtParser.h"
#include "project/numeric/FormatText.h"

namespace grapher {
namespace {

constexpr int kSlots = 4;
constexpr int kDeletionLists = 5;
constexpr int kNoForbidden = 100000;  // a forbidden value outside every range
constexpr int kConHelp = 531;
const char* const kConError = "Error parsing CON file";

// The CON message box: the title over the text, help context 531 whatever the reader passes.
TxtParser::Callback ConMessageBox(UserMessages& messages) {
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

// Appends labels joined by "+" while the text is no longer than the limit; "+..." when cut.
template <class Visit>
void AppendTerms(std::string& text, int count, std::size_t limit, Visit term) {
  int i = 0;
  for (; i < count && text.size() <= limit; ++i) {
    const std::string t = term(i);
    if (t.empty()) continue;
    if (text.size() > 1) text += "+";
    text += t;
  }
  if (i < count) text += "+...";
}

std::string TermLabel(const std::vector<std::string>& labels, int index) {
  return index >= 0 && index < static_cast<int>(labels.size()) ? labels[index] : Format("Var%i", index + 1);
}

}  // namespace

ConInfo::ConInfo()
    : fileGiven(kSlots, false),
      fileNames(kSlots),
      filePresent(kSlots, false),
      fileProblems(kSlots),
      sampleCounts(kSlots, 0),
      variableCounts(kSlots, 0),
      fileKinds(kSlots, 0),
      deletions(kDeletionLists) {}

bool ConInfo::ReadConFile(const std::string& conPath, UserMessages& messages) {
  std::vector<bool> select(kSlots, false);
  try {
    TxtParser parser(conPath, ConMessageBox(messages));
    if (!ReadAnswers(parser, conPath, messages, select)) return false;
  } catch (const FileOpenError& error) {
    const std::string text = error.what();
    messages.Show(std::string(kConError) + "\r\n" + (text.empty() ? "File error while parsing CON file " : text.substr(0, 512)),
                  UserMessages::Icon::Exclamation, kConHelp);
    return false;
  }
  ProbeDataFiles(conPath, messages, select);
  return true;
}

bool ConInfo::ReadAnswers(TxtParser& parser, const std::string& conPath, UserMessages& messages,
                           std::vector<bool>& select) {
  if (!parser.ReadLine()) return false;
  if (!engine::isConFirstLine(parser.GetLine())) {
    messages.Show(std::string(kConError) + "\r\n" + parser.LinePlace() + "\r\nInvalid first line",
                  UserMessages::Icon::Exclamation, kConHelp);
    return false;
  }
  int answer = 1;
  if (!parser.ReadAnswer(answer, "long dialog option", {0, 1, 1}, -1)) return false;
  const bool longDialogue = answer == 1;
  while (longDialogue) {
    if (!parser.ReadAnswer(answer, "change data sizes option", {0, 1, 0}, -1)) return false;
    if (answer != 1) break;
    if (!parser.SkipLines(2)) return false;  // samples, species, covariables and env. variables
  }

  auto fail = [&messages](const std::string& text) {
    messages.Show(std::string(kConError) + "\r\n" + text, UserMessages::Icon::Exclamation, kConHelp);
    return false;
  };
  // A blank name is the one the engine takes: the initialization file's, where the run (in
  // the CON file's folder) reads one.
  ini_ = engine::EngineSettings();
  engine::readIni(ini_, engine::iniCandidates(std::filesystem::path(conPath).parent_path().string()));
  if (!parser.ReadName(fileNames[kSpeciesSlot], "species data", true, -1, ini_.speciesFile)) return false;
  if (fileNames[kSpeciesSlot].empty()) return fail("Species file name is empty!");
  fileGiven[kSpeciesSlot] = true;
  if (!parser.ReadName(fileNames[kCovariableSlot], "covariables", true, -1, ini_.covariableFile)) return false;
  fileGiven[kCovariableSlot] = !fileNames[kCovariableSlot].empty();
  if (!parser.ReadName(fileNames[kEnvironmentalSlot], "env.variables", true, -1, ini_.environmentalFile))
    return false;
  fileGiven[kEnvironmentalSlot] = !fileNames[kEnvironmentalSlot].empty();
  std::string printFile;  // the engine needs one, though the import does not
  if (!parser.ReadName(printFile, "print", false, -1, ini_.printFile)) return false;

  std::string solName;
  if (!parser.ReadName(solName, "Gradix Solution", true, -1, ini_.solFile)) return false;
  if (solName.empty()) return fail("SOL file name is empty!");
  DataFile locator(messages);
  if (!locator.Locate(solName, conPath, solFileName)) return fail("Cannot find SOL file:\r\n" + solName);

  constexpr engine::answers::Range<int> kStandardAnalyses{engine::answers::kAnalysisType.lo,
                                                          engine::answers::kLastStandardAnalysis,
                                                          engine::answers::kAnalysisType.byDefault};
  if (!parser.ReadAnswer(analysisType, "analysis type", kStandardAnalyses, -1)) return false;
  hybridAxes = 0;
  if (engine::answers::isHybridAnalysis(analysisType) &&
      !parser.ReadAnswer(hybridAxes, "hybrid axes", engine::answers::kCanonicalAxes, -1))
    return false;
  if (!ReadAnalysisOptions(parser, longDialogue)) return false;

  if (!parser.ReadIndices(deletions[kDeletedSamples], "list of deleted samples", -1)) return false;
  if (fileGiven[kCovariableSlot] && !ReadVariableChoice(parser, kCovariableSlot, "covariables", longDialogue, select))
    return false;
  if (fileGiven[kEnvironmentalSlot] &&
      !ReadVariableChoice(parser, kEnvironmentalSlot, "env.variables", longDialogue, select))
    return false;
  if (!ReadTransformation(parser)) return false;
  if (!ReadWeightsAndStandardization(parser, longDialogue)) return false;

  if (longDialogue && forwardSelection) {
    int unused = 0;
    if (!parser.ReadAnswer(unused, "output of correlations", engine::answers::kCorrelations, -1)) return false;
    int mcpt = 0;
    if (!parser.ReadAnswer(mcpt, "MCPT option", engine::answers::kSelectionTest, -1)) return false;
    permutationTest = mcpt == 1;
    if (permutationTest && !ReadPermutationPart(parser, conPath, messages)) return false;
    if (automaticSelection) readingStopped = true;
  }
  if (readingStopped) return true;

  int correlations = 0;
  if (longDialogue && fileGiven[kEnvironmentalSlot] &&
      !parser.ReadAnswer(correlations, "output of correlations", engine::answers::kCorrelations, -1))
    return false;
  // Every place the engine may ask is checked, as the front-end checks them.
  constexpr std::size_t kScoreItems = 2, kResultItems = 8;
  if (!parser.ReadResultCodes(fileGiven[kEnvironmentalSlot] ? kResultItems : kScoreItems, "ordination output", -1))
    return false;
  // "More analyses": the end of the file is none.
  int next = engine::answers::kFurtherAnalyses.byDefault;
  auto readNext = [&parser, &next]() {
    next = engine::answers::kFurtherAnalyses.byDefault;
    return !parser.ReadLineQuiet() || parser.TakeAnswer(next, "more analyses", engine::answers::kFurtherAnalyses, -1);
  };
  if (!readNext()) return false;
  if (next == 1) {
    // Another analysis follows, whose questions the engine asks: the file must answer them.
    if (!(IsConstrained() && !forwardSelection)) {
      if (!parser.ReadLineQuiet()) return fail(parser.LinePlace() + "\r\nThe file ends where the next analysis begins");
      // Only supplementary variables of the same analysis are imported.
      next = 0;
      constexpr auto kFurther = engine::answers::kFurtherAnalyses;
      int further = kFurther.byDefault;
      if (engine::readAnswer(parser.GetLine(), kFurther.lo, further, kFurther.hi).outcome == engine::AnswerOutcome::Taken)
        next = further;
    }
    if (IsConstrained() && !forwardSelection) {
      globalTestKind = engine::answers::kTestType.byDefault;
      if (!parser.ReadAnswer(globalTestKind, "global MCPT", engine::answers::kTestType, -1)) return false;
      // Without a test the engine goes on with the next analysis's questions, none of
      // which the import keeps.
      if (globalTestKind == 0) {
        readingStopped = true;
        return true;
      }
      permutationTest = true;
      if (!ReadPermutationPart(parser, conPath, messages) || readingStopped) {
        readingStopped = true;
        return true;
      }
      int permutations = engine::answers::kPermutations.byDefault;
      if (!parser.ReadInt(permutations, "Global MCPT perm. number", engine::answers::kPermutations.lo,
                          engine::answers::kPermutations.hi, 0, -1))
        return false;
      if (!readNext()) return false;
    }
  }
  if (next != 2 && next != 3) return true;

  if (!parser.ReadName(fileNames[kSupplementarySlot], "passive variables", false, -1)) return false;
  fileGiven[kSupplementarySlot] = true;
  return ReadVariableChoice(parser, kSupplementarySlot, "pas.variables", longDialogue, select);
}

bool ConInfo::ReadAnalysisOptions(TxtParser& parser, bool longDialogue) {
  const bool detrended = engine::answers::isDetrendedAnalysis(analysisType);
  if (!longDialogue) {
    if (detrended) detrending = 1;
    // The engine's own scaling, the one its short dialogue takes without asking.
    scalingCode = engine::answers::shortDialogueScalingCode(analysisType, ini_.scalingCode);
    return true;
  }
  if (engine::answers::asksForwardSelection(analysisType, fileGiven[kEnvironmentalSlot])) {
    int answer = engine::answers::kForwardSelection.byDefault;
    if (!parser.ReadAnswer(answer, "forward selection", engine::answers::kForwardSelection, -1)) return false;
    forwardSelection = answer != 0;
    automaticSelection = answer == 1 || answer == 2;
    selectionSign = answer == 1 ? 1 : answer == 2 ? -1 : 0;
  }
  if (detrended) {
    // The engine offers polynomials to a detrended canonical analysis.
    engine::answers::Range<int> way = engine::answers::kDetrending;
    way.byDefault = IsConstrained() ? 2 : 1;
    detrending = way.byDefault;
    if (!parser.ReadAnswer(detrending, "detrending type", way, -1)) return false;
    if (detrending == 1) {
      int segments = 0, rescaling = 0;
      double threshold = 0;
      using engine::answers::withDefault;
      if (!parser.ReadAnswer(segments, "number of segments", withDefault(engine::answers::kSegments, ini_.segments), -1) ||
          !parser.ReadAnswer(rescaling, "rescaling of axes",
                             withDefault(engine::answers::kRescaling, ini_.rescalingPasses), -1) ||
          !parser.ReadAnswer(threshold, "rescaling threshold",
                             withDefault(engine::answers::kRescalingThreshold, ini_.rescalingThreshold), -1))
        return false;
      biplotAxes = ini_.biplotAxes;
      if (fileGiven[kEnvironmentalSlot] &&
          !parser.ReadAnswer(biplotAxes, "biplot axes", withDefault(engine::answers::kBiplotAxes, ini_.biplotAxes), -1))
        return false;
    }
  }
  if (!engine::answers::asksScaling(analysisType, detrending)) {
    scalingCode = engine::answers::kHillScalingCode;
  } else {
    // The engine's own scaling for a blank answer; it asks again after a 0.
    engine::answers::Range<int> scaling = engine::answers::kScaling;
    scaling.byDefault = engine::answers::scalingOfPair(ini_.scalingCode, IsLinear());
    int answer = 0;
    do {
      answer = scaling.byDefault;
      if (!parser.ReadAnswer(answer, "scaling type", scaling, -1)) return false;
    } while (answer == 0);
    scalingCode = engine::answers::scalingCode(answer, IsLinear());
  }
  int diagnostics = 0;
  return parser.ReadAnswer(diagnostics, "diagnostics",
                           engine::answers::withDefault(engine::answers::kDiagnostics, ini_.diagnostics), -1);
}

bool ConInfo::ReadVariableChoice(TxtParser& parser, int slot, const std::string& what, bool longDialogue,
                                  std::vector<bool>& select) {
  int answer = engine::answers::kVariableChoice.byDefault;
  if (!parser.ReadAnswer(answer, "Delete/select " + what, engine::answers::kVariableChoice, -1)) return false;
  select[slot] = answer == 1;
  if (answer != 0 && !parser.ReadIndices(deletions[slot], "list of deleted " + what, -1)) return false;
  if (!longDialogue) return true;
  InteractionList& interactions = slot == kCovariableSlot      ? covariableInteractions
                                   : slot == kEnvironmentalSlot ? envInteractions
                                                                : supplementaryInteractions;
  return parser.ReadInteractions(interactions, "interactions of " + what, -1);
}

bool ConInfo::ReadTransformation(TxtParser& parser) {
  transformation = ini_.transformation;
  if (!parser.ReadAnswer(transformation, "species data transformation",
                         engine::answers::withDefault(engine::answers::kTransformation, ini_.transformation), -1))
    return false;
  if (transformation == 1) {
    double a = engine::answers::kLogConstants.byDefault, b = 0;
    const engine::answers::Range<double>& rangeB =
        IsLinear() ? engine::answers::kLogConstants.second : engine::answers::kUnimodalLogB;
    b = rangeB.byDefault;
    if (!parser.ReadAnswers(a, b, "constants A and B of the log transformation", engine::answers::kLogConstants, rangeB, -1))
      return false;
    logA = static_cast<float>(a);
    logB = static_cast<float>(b);
  }
  if (transformation == 3) {
    // The couplets of the piecewise transformation end with a negative old value or at 45.
    constexpr int kMostCouplets = 45;
    const engine::answers::Range<double>& to =
        IsLinear() ? engine::answers::kCouplet.second : engine::answers::kUnimodalCoupletTo;
    for (int couplets = 1;; ++couplets) {
      double from = engine::answers::kCouplet.byDefault, value = to.byDefault;
      if (!parser.ReadAnswers(from, value, "couplet of the piecewise transformation", engine::answers::kCouplet, to, -1))
        return false;
      if (from < 0 || couplets == kMostCouplets) break;
    }
  }
  return true;
}

bool ConInfo::ReadWeightsAndStandardization(TxtParser& parser, bool longDialogue) {
  if (!longDialogue) {
    // Unasked, the engine centres and downweights as the console program does.
    speciesStandardization = IndirectCentring(ini_.speciesCentring);
    samplesStandardization = ini_.sampleCentring;
    downweighting = Downweighting() != 0;
    return true;
  }
  if (!parser.ReadWeights(speciesWeights, "species weights", -1)) return false;
  speciesWeights.ExtractZeroWeights(deletions[kSpeciesSlot]);
  speciesWeights.ExtractLowWeights(lowWeightSpecies);
  if (!parser.ReadWeights(sampleWeights, "sample weights", -1)) return false;
  sampleWeights.ExtractZeroWeights(deletions[kDeletedSamples]);
  sampleWeights.ExtractLowWeights(lowWeightSamples);
  if (IsLinear()) {
    // Standardisation by error variance needs the environmental variables.
    engine::answers::Range<int> species =
        engine::answers::withDefault(engine::answers::kSpeciesCentring, IndirectCentring(ini_.speciesCentring));
    if (!IsConstrained()) species.hi = 3;
    const auto samples = engine::answers::withDefault(engine::answers::kSampleCentring, ini_.sampleCentring);
    speciesStandardization = species.byDefault;
    samplesStandardization = samples.byDefault;
    return parser.ReadAnswer(speciesStandardization, "species standardization", species, -1) &&
           parser.ReadAnswer(samplesStandardization, "samples standardization", samples, -1);
  }
  int answer = Downweighting();
  if (!parser.ReadAnswer(answer, "downweighting of rare species",
                         engine::answers::withDefault(engine::answers::kDownweighting, answer), -1))
    return false;
  downweighting = answer == 1;
  return true;
}

bool ConInfo::ReadPermutationPart(TxtParser& parser, const std::string& conPath, UserMessages& messages) {
  permutationType = engine::answers::kPermutationType.byDefault;
  // Conditioning blocks need covariables.
  engine::answers::Range<int> types = engine::answers::kPermutationType;
  if (!fileGiven[kCovariableSlot]) types.hi = 2;
  if (!parser.ReadAnswer(permutationType, "permutation type", types, -1)) return false;
  if (permutationType == 0)
    return parser.ReadName(permutationFile, "permutation specification", false, -1);
  if (permutationType == 2) blockCount = 1;
  if (permutationType >= 3) {
    if (!parser.ReadIndices(conditioningCovariables, "list of conditioning covariables", -1)) return false;
    if (conditioningCovariables.GetCount() == 0) {
      messages.Show(std::string(kConError) + "\r\nError reading list of conditioning covariables",
                    UserMessages::Icon::Exclamation, kConHelp);
      return false;
    }
    DataFile covariables(messages);
    int samples = 0;
    int variables = 0;
    if (!fileGiven[kCovariableSlot] || !covariables.Open(fileNames[kCovariableSlot], conPath) ||
        !covariables.GetSizes(samples, variables) ||
        !covariables.CountBlocks(conditioningCovariables, covariableInteractions, blockCount)) {
      blockCount = -1;
      readingStopped = true;
      return true;
    }
  }
  if (permutationType == 2 || permutationType == 4) {
    if (!ReadBlockDesign(parser)) return false;
  }
  int seedA = engine::answers::kSeeds.byDefault;
  int seedB = engine::answers::kSeeds.byDefault;
  if (!parser.ReadIntPair(seedA, seedB, "generator seeds", engine::answers::kSeeds.lo, engine::answers::kSeeds.hi, -1))
    return false;
  leverageSeeds = seedA == 1 && seedB == 1;
  return true;
}

bool ConInfo::ReadBlockDesign(TxtParser& parser) {
  permutationRestriction = engine::answers::kRestriction.byDefault;
  if (!parser.ReadInt(permutationRestriction, "permutation restriction", engine::answers::kRestriction.lo,
                      engine::answers::kRestriction.hi, 0, -1))
    return false;
  const int restriction = std::abs(permutationRestriction);
  for (int block = 0; block < blockCount; ++block) {
    if (block > 0) {
      int same = 0;
      if (!parser.ReadInt(same, "remaining blocks all the same", 0, 1, kNoForbidden, -1)) return false;
      if (same == 1) {
        for (int rest = block; rest < blockCount; ++rest) {
          if (restriction == 2) gridRows.push_back(gridRows.back());
          if (restriction != 3) continue;
          splitPlotCounts.push_back(splitPlotCounts.back());
          take.push_back(take.back());
          skip.push_back(skip.back());
          wholePlotExchangeability.push_back(wholePlotExchangeability.back());
          splitPlotExchangeability.push_back(splitPlotExchangeability.back());
          if (std::abs(wholePlotExchangeability.back()) == 2) gridRows.push_back(gridRows.back());
          const int split = std::abs(splitPlotExchangeability.back());
          if (split == 2 || split == 5) splitPlotGridRows.push_back(splitPlotGridRows.back());
        }
        return true;
      }
    }
    // A blank answer keeps what the engine offers.
    int value = engine::answers::kGridRows.byDefault;
    int second = 0;
    if (restriction == 2) {
      if (!parser.ReadInt(value, "grid rows", engine::answers::kGridRows.lo, engine::answers::kGridRows.hi, kNoForbidden, -1))
        return false;
      gridRows.push_back(value);
    }
    if (restriction != 3) continue;
    value = engine::answers::kSplitPlots.byDefault;
    if (!parser.ReadInt(value, "number of split-plots", engine::answers::kSplitPlots.lo, engine::answers::kSplitPlots.hi,
                        kNoForbidden, -1))
      return false;
    splitPlotCounts.push_back(value);
    value = engine::answers::kTakeSkip.byDefault;
    second = engine::answers::kTakeSkip.second.byDefault;
    if (!parser.ReadIntPair(value, second, "take-skip rule", engine::answers::kTakeSkip.second.lo, engine::answers::kMostPlots, -1))
      return false;
    take.push_back(value);
    skip.push_back(second);
    value = engine::answers::kWholePlotExchangeability.byDefault;
    if (!parser.ReadInt(value, "whole-plots exchangeability", engine::answers::kWholePlotExchangeability.lo,
                        engine::answers::kWholePlotExchangeability.hi, kNoForbidden, -1))
      return false;
    wholePlotExchangeability.push_back(value);
    if (std::abs(value) == 2) {
      value = engine::answers::kGridRows.byDefault;
      if (!parser.ReadInt(value, "whole-plots grid rows", engine::answers::kGridRows.lo, engine::answers::kGridRows.hi,
                          kNoForbidden, -1))
        return false;
      gridRows.push_back(value);
    }
    value = engine::answers::kSplitPlotExchangeability.byDefault;
    if (!parser.ReadInt(value, "split-plots exchangeability", engine::answers::kSplitPlotExchangeability.lo,
                        engine::answers::kSplitPlotExchangeability.hi, kNoForbidden, -1))
      return false;
    splitPlotExchangeability.push_back(value);
    if (std::abs(value) == 2 || std::abs(value) == 5) {
      value = engine::answers::kGridRows.byDefault;
      if (!parser.ReadInt(value, "split-plots grid rows", engine::answers::kGridRows.lo, engine::answers::kGridRows.hi,
                          kNoForbidden, -1))
        return false;
      splitPlotGridRows.push_back(value);
    }
  }
  return true;
}

void ConInfo::ProbeDataFiles(const std::string& conPath, UserMessages& messages, const std::vector<bool>& select) {
  for (int slot = 0; slot < kSlots; ++slot) {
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
    fileKinds[slot] = solAsData ? 4 : free ? 3 : full ? 2 : 1;
  }
  static const char* const kWhat[kSlots] = {"", "env.variables", "covariables", "pas.variables"};
  for (int slot = 1; slot < kSlots; ++slot) {
    if (!select[slot] || !fileGiven[slot] || !filePresent[slot]) continue;
    // The list named the kept variables; a number beyond the file would turn the complement
    // into a deletion of the wrong variables, so it is dropped.
    IndexList& list = deletions[slot];
    for (int i = list.GetCount() - 1; i >= 0; --i) {
      if (list.GetAt(i) < variableCounts[slot]) continue;
      messages.Show(Format("Warning\r\nThe list of selected %s names variable %i, but the file holds only %i "
                           "variables.\r\nThe entry is ignored.",
                           kWhat[slot], list.GetAt(i) + 1, variableCounts[slot]),
                    UserMessages::Icon::Information, kConHelp);
      list.RemoveAt(i);
    }
    list.Complement(variableCounts[slot]);
  }
}

std::string ConInfo::BuildModelTerms(const std::vector<std::string>& envLabels, bool detailed,
                                      const std::vector<std::string>& covariableLabels) const {
  auto part = [](const std::vector<std::string>& labels, const IndexList& deleted, const InteractionList& interactions,
                 std::size_t labelLimit, std::size_t termLimit) {
    std::string text = "(";
    AppendTerms(text, static_cast<int>(labels.size()), labelLimit,
                [&](int i) { return deleted.Contains(i) ? std::string() : labels[i]; });
    AppendTerms(text, interactions.GetCount(), termLimit, [&](int k) {
      const auto& pair = interactions.GetAt(k);
      return TermLabel(labels, pair.first) + ":" + TermLabel(labels, pair.second);
    });
    return text + ")";
  };
  std::string model;
  if (detailed) {
    model = part(envLabels, deletions[kEnvironmentalSlot], envInteractions, 72, 127);
  } else {
    model = "(";
    AppendTerms(model, static_cast<int>(envLabels.size()), 127, [&](int i) { return envLabels[i]; });
    model += ")";
  }
  if (fileGiven[kCovariableSlot] && filePresent[kCovariableSlot]) {
    const std::string covariables =
        part(covariableLabels, deletions[kCovariableSlot], covariableInteractions, 72, 144);
    if (covariables != "()") model += " | " + covariables;
  }
  return model;
}

void ConInfo::TakeRunScaling(int scaling) {
  if (scaling != 0 && scaling >= engine::answers::kScaling.lo && scaling <= engine::answers::kScaling.hi)
    scalingCode = engine::answers::scalingCode(scaling, IsLinear());
}

bool ConInfo::GetScalingFactors(bool speciesSide, int axisA, int axisB, const std::vector<float>& eigenvalues,
                                 float& factorA, float& factorB) const {
  if (analysisType >= 7 && detrending == 1) return false;
  const int favoured = scalingCode % 3;  // 0 samples, 1 species, 2 symmetric
  if (speciesSide && favoured == 1) return false;
  if (!speciesSide && favoured == 0) return false;
  const int n = static_cast<int>(eigenvalues.size());
  if (axisA < 0 || axisB < 0 || axisA >= n || axisB >= n) return false;
  // The engine's eigenvalues are shares of the total variance or inertia, without units.
  if (eigenvalues[axisA] < 0.0001f || eigenvalues[axisB] < 0.0001f) return false;
  const double power = favoured == 2 ? 0.25 : 0.5;
  factorA = static_cast<float>(std::pow(eigenvalues[axisA], power));
  factorB = static_cast<float>(std::pow(eigenvalues[axisB], power));
  return true;
}

void ConInfo::Serialize(Archive& archive) {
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
  target.fileNames.resize(names);
  for (std::string& name : target.fileNames) archive.Io(name);
  archive.Io(target.solFileName);
  std::int32_t lists = static_cast<std::int32_t>(target.deletions.size());
  archive.IoCount(lists, 4);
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
