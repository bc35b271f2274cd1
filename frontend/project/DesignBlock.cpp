/*
 * Writes the permutation design as answer lines, each a value followed by its comment.
 * writeDesignBlock leads: the permutation type decides whether a file name, the block-defining
 * covariables, the restriction or the seeds follow, and writeRestriction goes through the blocks.
 * The order of the lines is the order of the engine's questions, so a line left out or moved would
 * shift every answer after it.
 */
#include "project/DesignBlock.h"

#include "dialogue/ConDialogue.h"

namespace gradwin {
namespace {

struct CopyTexts {
  const char* remainingSame;
  const char* splitsPerWhole;
  const char* leverageSeeds;
};

// The copies differ only in the hyphen of "whole-plot" and the blank before "(leverage
// correction)".
CopyTexts textsOf(DesignCopy copy) {
  if (copy == DesignCopy::ForwardSelection)
    return {" 1 = remaining blocks the same\n", " = number of split-plots per whole-plot\n",
            " 1 1 = seeds for random numbers (leverage correction)\n"};
  return {" 1 = remaining blocks the same\n", " = number of split-plots per whole plot\n",
          " 1 1 = seeds for random numbers(leverage correction)\n"};
}

// A block beyond the stored list gets a default restriction, so the list may be shorter than
// nBlocks.
BlockRestriction restrictionOf(const ProjectSettings& s, int block) {
  if (block < static_cast<int>(s.blockRestrictions.size())) return s.blockRestrictions[static_cast<std::size_t>(block)];
  return {};
}

void writeBlockLines(ConLines& out, const BlockRestriction& b, int restriction, const CopyTexts& texts) {
  if (restriction == 2 || restriction == -2) out << " " << b.gridRows << " = grid rows number\n";
  if (restriction != 3) return;
  out << " " << b.splitsPerWhole << texts.splitsPerWhole;
  out << " " << b.takeCount << " " << b.skipCount << " = 'TAKE AND SKIP' rule\n";
  out << " " << b.wholePlotExch << " = whole-plot exchangeability\n";
  if (b.wholePlotExch == 2 || b.wholePlotExch == -2) out << " " << b.gridRows << " = grid rows\n";
  out << " " << b.splitPlotExch << " = split-plots exchangeability\n";
  // Types 2 and 5, with either sign, need a grid for the split plots, kept apart from the whole
  // plots' gridRows.
  const int e = b.splitPlotExch;
  if (e == 2 || e == -2 || e == 5 || e == -5) out << " " << b.splitGridRows << " = grid rows (split plots)\n";
}

void writeRestriction(ConLines& out, const ProjectSettings& s, const CopyTexts& texts) {
  const int r = s.restrictionType;
  out << " " << r << " = restriction type of permutation\n";
  if (r == 1 || r == -1) return;
  for (int b = 0; b < s.nBlocks; ++b) {
    // With three blocks alike, block 1 is written and a single line stands for the other two.
    // Otherwise a 0 line comes before each block after the first, and a single block gets neither
    // line.
    if (b == 1 && s.sameBlocks) {
      out << texts.remainingSame;
      return;
    }
    if (b >= 1) out << " 0 = remaining blocks not the same\n";
    writeBlockLines(out, restrictionOf(s, b), r, texts);
  }
}

}  // namespace

int signedPermutations(const ProjectSettings& s) { return s.reducedModel ? -s.nPermutations : s.nPermutations; }

void writeDesignBlock(ConLines& out, ProjectSettings& s, DesignCopy copy) {
  const CopyTexts texts = textsOf(copy);
  const int type = s.permutationType;
  out << " " << type << " = permutation type\n";
  if (type == 0) {
    out << " " << ConLines::path(s.permutationFile) << " = file with permutations\n";
    return;
  }
  // Must come before writeRestriction, which loops over nBlocks; the change stays in the record.
  if (type == 2) s.nBlocks = 1;
  if (type == 3 || type == 4) {
    // Numbers are written from 1, which leaves 0 free to end the list.
    for (int c : s.blockCovar) out << " " << c + 1 << " = covariable defining blocks\n";
    out << " 0 = end of conditioning covariables' list\n";
  }
  if (type == 2 || type == 4) writeRestriction(out, s, texts);
  if (s.leverageSeeds) out << texts.leverageSeeds;
  else out << " " << s.seed1 << " " << s.seed2 << " = " << engine::answers::commentOf(engine::answers::kSeeds.answerLine) << "\n";
}

void writeCovarSelection(ConLines& out, const ProjectSettings& s) {
  // Indexes from nCovar on are products, which are not selected here. With nCovar 5, blockCovar
  // {3} and delCovar {0} the lines are 4, then 2, 3, 5.
  for (int c : s.blockCovar)
    if (c < s.nCovar) out << "  " << c + 1 << " = covariable to be selected\n";
  for (int c = 0; c < s.nCovar; ++c)
    if (!contains(s.blockCovar, c) && !contains(s.delCovar, c)) out << "  " << c + 1 << " = covariable to be selected\n";
}

}  // namespace gradwin
