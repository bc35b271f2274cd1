#pragma once
// The steps of the permutation-design dialogue after the type of permutation.
#include <string>

#include "dialogue/ConDialogue.h"
#include "dialogue/DesignFit.h"
#include "permutation/DesignDialogue.h"

namespace engine {

// " Answer = " in five columns between empty lines.
std::string designEcho(int value);

// The data-file numbers of the samples at positions [from, from + count) of the base
// order, ten to a line.
std::string sampleNumberLines(const PermutationDesign& design, const DesignSamples& samples, int from, int count);

// A whole number of the dialogue's table with its answer line and echo; out-of-range and
// invalid answers are asked again (the library build fails with the line's status instead).
void askDesign(Engine& engine, const answers::Line<int>& line, int& value);

// A design answer that does not fit its block stops the library and a replayed file at its
// line (the file's next line answers the next question, not this one again); at the
// terminal it returns, for the answer to be asked again.
void stopAtUnfit(Engine& engine, const answers::DesignFault& fault);

// The blocks and the restricted design of each block; nBlockCovariables leading
// covariables define the blocks.
void restDlg(Engine& engine, const DesignSamples& samples, const DesignCovariables& covariables,
             int nBlockCovariables);

// The rows of a grid of `plots` plots, asked only for the codes 2 and -2; rows becomes the
// answer, negative for -2.
void gridDlg(Engine& engine, int plots, int code, int& rows);

// The split-plot design of block k (a new layout, asked) and the checks of a copied one,
// whose grids are those the answers name; the latter returns whether the engine adjusted the
// copy at the terminal.
void askSplitPlots(Engine& engine, int k, int& wholeAnswer, int& splitAnswer);
bool checkCopiedSplitPlots(Engine& engine, int k, int wholeAnswer, int splitAnswer);

// A grid copied to block k (from 0) over `plots` plots, of the rows that `shift` holds (negative:
// no mirror images), must be one the block could have been given; at the terminal one that is
// not becomes a line of one row, and true is returned.
bool fitCopiedGrid(Engine& engine, int k, int plots, int& shift);

// Puts the samples of block k into whole-plot order under the take/skip rule.
void orderWholePlots(PermutationDesign& design, int k, int take, int skip);

// The design in the print file.
void listDesign(Engine& engine, const DesignSamples& samples);

}  // namespace engine
