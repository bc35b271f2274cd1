#include "project/ConWriter.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "dialogue/ConAnswers.h"
#include "dialogue/ConDialogue.h"
#include "dialogue/SizeFit.h"
#include "format/FormatWriter.h"
#include "project/ConLines.h"
#include "project/DesignBlock.h"
#include "GradixVersion.h"

namespace gradwin {
namespace {

namespace answers = engine::answers;

// The comment of a line as the engine writes it.
std::string_view comment(const answers::Line<int>& line) { return answers::commentOf(line.answerLine); }

// Changed maximum sizes as the engine records them, then the answer that keeps them.
void writeSizes(ConLines& out, const ProjectSettings& s) {
  if (const std::optional<engine::SizeAnswers>& sizes = s.maxSizes) {
    out << fmtio::write(answers::kChangeSizes.answerLine, {1});
    out << fmtio::write(answers::kSampleSizes.answerLine, {sizes->active, sizes->passive});
    out << fmtio::write(answers::kSpeciesSize.answerLine, {sizes->species});
    out << fmtio::write(answers::kVariableSizes.answerLine, {sizes->covariables, sizes->environmental});
  }
  out << " 0 = " << comment(answers::kChangeSizes) << "\n";
}

void writeHead(ConLines& out, const ProjectSettings& s) {
  out << "    2 = GRADWIN " << gradix::kVersion << " generated CON file\n";
  out << "    1 = long dialogue?\n";
  writeSizes(out, s);
  out << " " << ConLines::path(s.speciesFile) << " = PRIMARY DATA FILE\n";
  out << " " << ConLines::path(namesCovarFile(s) ? s.covarFile : "S") << " = COVARIABLES FILE\n";
  out << " " << ConLines::path(namesEnvFile(s) ? s.envFile : "S") << " = ENV.VARIABLES FILE\n";
  out << " " << ConLines::path(s.printFile) << " = OUTPUT FILE\n";
  out << " " << ConLines::path(s.solFile) << " = SOL.FILE\n";
}

int forwardSelectionAnswer(const ProjectSettings& s) {
  if (!s.forwardSelection) return 0;
  if (!s.autoSelection) return 3;
  return s.bestK < 0 || s.everyCandidateAnswer ? 2 : 1;
}

int scalingAnswer(const ProjectSettings& s) {
  return answers::scalingAnswer(s.scalingCode, isLinear(s.analysisType));
}

void writeOptions(ConLines& out, const ProjectSettings& s) {
  const int type = s.analysisType;
  out << " " << type << " = " << comment(answers::kAnalysisType) << "\n";
  if (isHybrid(type)) out << " " << s.hybridAxes << " = hybrid axes\n";
  if (answers::asksForwardSelection(type, namesEnvFile(s)))
    out << " " << forwardSelectionAnswer(s) << " = " << comment(answers::kForwardSelection) << "\n";
  if (isDetrended(type)) {
    out << " " << s.detrending << " = " << comment(answers::kDetrending) << "\n";
    if (s.detrending == 1) {
      out << " " << s.segments << " = number of segments in detrending process in DCA\n";
      out << " " << s.rescalingPasses << "  = number of times for nonlinear rescaling\n";
      out << " " << ConLines::shortest(s.rescalingThreshold) << "  = 100 TIMES rescaling threshold\n";
      if (namesEnvFile(s)) out << " " << s.biplotAxes << " = " << comment(answers::kBiplotAxes) << "\n";
    }
  }
  if (asksScaling(s)) out << " " << scalingAnswer(s) << " = " << comment(answers::kScaling) << "\n";
  out << " " << s.diagnostics << " = " << comment(answers::kDiagnostics) << "\n";
}

void writeProducts(ConLines& out, const std::vector<Product>& products, const char* comment, const char* end) {
  for (const Product& p : products) out << " " << p.first + 1 << " " << p.second + 1 << comment;
  out << end;
}

void writeVariables(ConLines& out, const ProjectSettings& s) {
  for (int i : s.delSamples) out << "  " << i + 1 << " = " << comment(answers::kOmittedSample) << "\n";
  out << "  0 = no more samples to delete\n";
  if (namesCovarFile(s)) {
    if (s.permutationTest && !s.blockCovar.empty()) {
      out << " 1 = select covariables to use\n";
      writeCovarSelection(out, s);
    } else if (!s.delCovar.empty()) {
      out << " -1 = delete some covariables\n";
      for (int i : s.delCovar) out << "  " << i + 1 << " = covariable to be omitted\n";
    }
    out << "  0 = no more covariables to select/delete\n";
    writeProducts(out, s.covarProducts, " = product of covariables\n", " 0 0 = no more products of covars\n");
  }
  if (namesEnvFile(s)) {
    if (!s.delEnv.empty()) {
      out << " -1 = delete some env.variables\n";
      for (int i : s.delEnv) out << "  " << i + 1 << " = environmental variable to be omitted\n";
    }
    out << "  0 = no more env.vars to delete\n";
    writeProducts(out, s.envProducts, " = product of env. variables\n", " 0 0 = no more products of env.vars\n");
  }
}

void writeTransformation(ConLines& out, const ProjectSettings& s) {
  out << " " << s.transformation << " = " << comment(answers::kTransformation) << "\n";
  if (s.transformation == 1)
    out << " " << ConLines::shortest(s.logA) << " " << ConLines::shortest(s.logC) << " = values of a and c in ln(ay + c)\n";
  if (s.transformation == 3) {
    for (const Couplet& c : s.couplets) out << " " << ConLines::shortest(c.x) << " " << ConLines::shortest(c.y) << "\n";
    out << " -1  0\n";
  }
}

// A weight the engine would take for 1 ends its list: it is no weight.
bool isWeight(const ItemWeight& w) { return !answers::endsWeights(w.weight); }

void writeWeights(ConLines& out, const ProjectSettings& s) {
  for (const ItemWeight& w : s.speciesWeights)
    if (isWeight(w))
      out << " " << ConLines::shortest(w.weight) << " = weight for species\n " << w.index + 1
          << " = species number\n 0 = no more species\n";
  if (!s.delSpecies.empty()) {
    out << " 0.00 = weight for species [deletion]\n";
    for (int i : s.delSpecies) out << " " << i + 1 << " = species number\n";
    out << " 0 = no more species to delete\n";
  }
  if (!s.supplSpecies.empty()) {
    out << " 0.01 = weight for species [supplementary]\n";
    for (int i : s.supplSpecies) out << " " << i + 1 << " = species number\n";
    out << " 0 = no more species to make supplementary\n";
  }
  out << " 1.00000 = weight for species\n";
  for (const ItemWeight& w : s.sampleWeights)
    if (isWeight(w))
      out << " " << ConLines::shortest(w.weight) << " = weight for sample\n " << w.index + 1
          << " = sample number\n 0 = no more samples\n";
  if (!s.supplSamples.empty()) {
    out << " 0.01 = weight for samples [supplementary]\n";
    for (int i : s.supplSamples) out << " " << i + 1 << " = sample number\n";
    out << " 0 = no more samples to make supplementary\n";
  }
  out << " 1.00000 = weight for sample\n";
}

void writeCentring(ConLines& out, const ProjectSettings& s) {
  if (isLinear(s.analysisType)) {
    out << " " << s.speciesCentring << " = " << comment(answers::kSpeciesCentring) << "\n";
    out << " " << s.sampleCentring << " = " << comment(answers::kSampleCentring) << "\n";
  } else {
    out << " " << (s.downweightRare ? 1 : 0) << " = downweighting of rare species?\n";
  }
}

void writeTest(ConLines& out, int answer, int permutations) {
  if (answer == answers::kTestBest) out << " " << answer << " = test best variable\n";
  else out << " " << answer << " = " << comment(answers::kSelectionStep) << "\n";
  out << " " << permutations << " = " << comment(answers::kPermutations) << "\n";
}

// The number of permutations of the first test the steps were read with; none for steps the
// file did not test.
std::optional<int> firstTestRead(const ProjectSettings& s) {
  const auto test = [](const answers::StepAnswer& a) { return a.answer < 0; };
  for (const auto& step : s.stepAnswers)
    if (const auto at = std::find_if(step.begin(), step.end(), test); at != step.end()) return at->permutations;
  const auto& end = s.answersBeforeEnd;
  if (const auto at = std::find_if(end.begin(), end.end(), test); at != end.end()) return at->permutations;
  return std::nullopt;
}

// Whether the variable is one that a step before step `k` adds by number.
bool addedByNumberBefore(const ProjectSettings& s, int variable, int k) {
  const auto end = s.acceptedVariables.begin() + std::min<std::ptrdiff_t>(k, std::ssize(s.acceptedVariables));
  return std::find(s.acceptedVariables.begin(), end, variable) != end && isSelectionCandidate(s, variable);
}

// The answers of step `k` as read (the answers before the end for the step past the last),
// while every variable they name still means what it meant: a test's a candidate, a variable
// named again one that an earlier step adds.
const std::vector<answers::StepAnswer>* answersAsRead(const ProjectSettings& s, int k, bool beforeEnd) {
  const auto step = static_cast<std::size_t>(k);
  const std::vector<answers::StepAnswer>* kept =
      beforeEnd ? &s.answersBeforeEnd : step < s.stepAnswers.size() ? &s.stepAnswers[step] : nullptr;
  if (!kept) return nullptr;
  for (const answers::StepAnswer& a : *kept) {
    if (a.answer == answers::kTestBest) continue;
    if (a.answer < 0 ? !isSelectionCandidate(s, -a.answer) : !addedByNumberBefore(s, a.answer, k)) return nullptr;
  }
  return kept;
}

// What a step answers before it adds its variable. The file's tests are written back as read,
// each with its own number of permutations while the project's is still the first test's (the
// wizard's number is every test's); a project that tests what its file did not tests the best.
void writeStepAnswers(ConLines& out, const ProjectSettings& s, int k, bool beforeEnd = false) {
  const std::optional<int> first = firstTestRead(s);
  const bool testsAsRead = s.permutationTest && first.has_value();
  const std::vector<answers::StepAnswer>* kept = answersAsRead(s, k, beforeEnd);
  if (s.permutationTest && (!testsAsRead || !kept) && !beforeEnd)
    writeTest(out, answers::kTestBest, signedPermutations(s));
  if (!kept) return;
  const int permutations = signedPermutations(s);
  for (const answers::StepAnswer& a : *kept) {
    if (a.answer >= 0) out << " " << a.answer << " = " << comment(answers::kSelectionStep) << "\n";
    else if (testsAsRead) writeTest(out, a.answer, permutations == *first ? a.permutations : permutations);
  }
}

// A step's answers before its variable, and its acceptance: of the variable the project names
// for that step while the analysis keeps it (the engine would ask again for another), or of
// the best.
void writeStep(ConLines& out, const ProjectSettings& s, int k, std::string_view best) {
  writeStepAnswers(out, s, k);
  const auto step = static_cast<std::size_t>(k);
  if (step < s.acceptedVariables.size() && isSelectionCandidate(s, s.acceptedVariables[step]))
    out << " " << s.acceptedVariables[step] << " = " << comment(answers::kSelectionStep) << "\n";
  else
    out << " ,,,,,,, = " << best << "\n";
}

// The selection steps of an unattended selection, one for each candidate the project names
// (the engine's count of a file's steps, whatever the data drop). The steps end with a 0
// unless they accept every candidate: the engine ends the selection itself once every
// candidate is in (or none is left that improves the fit), and passes over the steps left.
// A selection of none answers what its file answered before its 0.
void writeSelectionSteps(ConLines& out, ProjectSettings& s) {
  const int candidates = availableEnv(s);
  if (s.nothingSelected) {
    writeStepAnswers(out, s, 0, true);
    out << "  0 = end of forward selection\n";
  } else if (s.bestK < 0) {
    for (int k = 0; answers::stepLinesLeft(k, candidates); ++k) writeStep(out, s, k, "accept the variable");
  } else {
    s.bestK = std::clamp(s.bestK, 1, std::max(candidates, 1));
    for (int k = 0; k < s.bestK; ++k) writeStep(out, s, k, "accept the best");
    if (answers::stepLinesLeft(s.bestK, candidates)) {
      writeStepAnswers(out, s, s.bestK, true);
      out << "  0 = end of forward selection\n";
    }
  }
}

// The selection's head and, for an unattended one, its steps (or the file's lines from them
// to its end, as read); the analysis of the chosen variables follows as after any selection.
void writeForwardSelection(ConLines& out, ProjectSettings& s, bool stepLinesAsRead) {
  if (!s.forwardSelection) return;
  if (namesEnvFile(s)) out << " " << s.selectionCorrelations << " = " << comment(answers::kCorrelations) << "\n";
  if (s.permutationTest) {
    out << " 1 = do permutation tests in forward selection?\n";
    writeDesignBlock(out, s, DesignCopy::ForwardSelection);
  } else {
    out << " 0 = no permutation test in forw. selection\n";
  }
  if (!s.autoSelection) return;
  if (!stepLinesAsRead) return writeSelectionSteps(out, s);
  for (const std::string& line : s.stepLinesAsRead) out << line << "\n";
}

// The codes as the project holds them, a place each; a blank line stays blank, so that the
// engine takes its defaults as before.
void writeResultCodes(ConLines& out, const std::vector<int>& codes, std::size_t places) {
  if (codes.empty()) {
    out << "\n";
    return;
  }
  for (std::size_t i = 0; i < places; ++i) out << " " << (i < codes.size() ? codes[i] : kDefaultResultCode);
  out << " = output options\n";
}

void writeSupplementary(ConLines& out, const ProjectSettings& s) {
  if (s.supplFile.empty() || s.nSuppl <= 0) return;
  out << " " << s.supplAnalysis << " = analysis of supplementary variables\n";
  out << " " << ConLines::path(s.supplFile) << " = SUPPLEMENTARY VARIABLES FILE\n";
  if (!s.delSuppl.empty()) out << " -1 = delete some suppl. env. variables\n";
  for (int i : s.delSuppl) out << " " << i + 1 << " = suppl. variable to delete\n";
  out << " 0 = no more suppl. variables to be deleted\n";
  writeProducts(out, s.supplProducts, " = product of suppl. variables\n", " 0 0 = no more products of suppl. vars\n");
  if (availableSuppl(s) > 0) out << " " << s.supplCorrelations << " = output of correlation matrix\n";
  writeResultCodes(out, s.supplResultCodes, supplResultCodePlaces(s));
}

void writeAfterOptions(ConLines& out, ProjectSettings& s) {
  const bool candidates = resultCodePlaces(s) == kResultItems;
  if (candidates) out << " " << s.correlations << " = " << comment(answers::kCorrelations) << "\n";
  writeResultCodes(out, s.resultCodes, resultCodePlaces(s));
  if (s.permutationTest && s.mcTestType > 0 && !s.forwardSelection && candidates) {
    out << " 1 = more analyses with current data\n";
    out << " " << s.mcTestType << " = Monte Carlo permutation test\n";
    writeDesignBlock(out, s, DesignCopy::MonteCarlo);
    out << " " << signedPermutations(s) << " = " << comment(answers::kPermutations) << "\n";
  }
  writeSupplementary(out, s);
  out << " 0 = no more analyses\n\n";
}

}  // namespace

std::string conFileText(ProjectSettings& s) {
  // The file's lines from its steps on stand while the project is the one read.
  const bool stepLinesAsRead = !s.stepLinesAsRead.empty() && s.forwardSelection && s.autoSelection &&
                               conFileTextWithoutStepLines(s) == s.writtenWithoutStepLines;
  ConLines out;
  writeHead(out, s);
  writeOptions(out, s);
  writeVariables(out, s);
  writeTransformation(out, s);
  writeWeights(out, s);
  writeCentring(out, s);
  writeForwardSelection(out, s, stepLinesAsRead);
  if (!stepLinesAsRead) writeAfterOptions(out, s);
  return out.text();
}

std::string conFileTextWithoutStepLines(const ProjectSettings& s) {
  ProjectSettings plain = s;
  plain.stepLinesAsRead.clear();
  return conFileText(plain);
}

}  // namespace gradwin
