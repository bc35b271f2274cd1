/*
 * Maps each question of the CON dialogue to the words and numbers of its message box. ConReader
 * looks up a refused question through wordsOf, puts the name after the line number in the reason,
 * and passes the number and help topic to the box. Several questions share a number and topic on
 * purpose, so the name is what tells them apart in the text.
 */
#pragma once
// The questions of a CON file (ConWalk.h) in the front-end's words: the name a refusal gives
// each, and the message number and help topic of its box. `failure`, when set, heads every
// refusal of the question in place of the usual words.
#include "dialogue/ConWalk.h"

namespace gradwin::questions {

// Holds pointers and copies no text, so the strings must outlive it, as the literals in wordsOf
// do.
struct QuestionWords {
  const char* name;
  int number, help;
  const char* failure = nullptr;
};

// Questions whose answers the project does not keep (or keeps as a flag) have no error of
// their own: they share the number and the help topic of an answer the engine cannot read.
inline constexpr int kAnswerNumber = 5224, kAnswerHelp = 3168;

constexpr QuestionWords wordsOf(engine::answers::Question question) {
  using Q = engine::answers::Question;
  // There is no default case, so a compiler that warns about unhandled enumerators points out a
  // question added without words.
  switch (question) {
    // With failure set, an out-of-range answer shows these words in place of "not in range
    // (lo,hi)".
    case Q::LongDialogue: return {"Long dialogue", 5156, 3047, "Invalid LONG DIALOG option"};
    case Q::ChangeSizes: return {"Changing maximum sizes", kAnswerNumber, kAnswerHelp};
    case Q::ActiveSamples: return {"Active samples", kAnswerNumber, kAnswerHelp};
    case Q::PassiveSamples: return {"Passive samples", kAnswerNumber, kAnswerHelp};
    case Q::SpeciesSize: return {"Species", kAnswerNumber, kAnswerHelp};
    case Q::CovariableSize: return {"Covariables", kAnswerNumber, kAnswerHelp};
    case Q::EnvironmentalSize: return {"Env.variables", kAnswerNumber, kAnswerHelp};
    case Q::AnalysisType: return {"Analysis type", 5157, 3048};
    case Q::CanonicalAxes: return {"Canonical axes number", 5158, 3049};
    case Q::ForwardSelection: return {"Forward selection", 5159, 3050};
    case Q::Detrending: return {"Detrending type", 5160, 3051};
    case Q::Segments: return {"Number of segments", kAnswerNumber, kAnswerHelp};
    case Q::Rescaling: return {"Rescaling of axes", kAnswerNumber, kAnswerHelp};
    case Q::RescalingThreshold: return {"Rescaling threshold", kAnswerNumber, kAnswerHelp};
    case Q::BiplotAxes: return {"Axes in spec-env biplot", kAnswerNumber, kAnswerHelp};
    case Q::Scaling: return {"Scaling type", 5161, 3052};
    case Q::Diagnostics: return {"Spec and sample diagnostics", kAnswerNumber, kAnswerHelp};
    // Shares its number and topic with the refusal of a file that ends too early.
    case Q::OmittedSample: return {"Sample number", 5152, 3043};
    case Q::CovariableChoice: return {"Delete/select covariables", 5162, 3053};
    // Has the same name as BlockCovariable but another number and topic, so a change to one does
    // not carry over to the other.
    case Q::CovariableNumber: return {"Covariable number", 5162, 3053};
    case Q::EnvironmentalChoice: return {"Delete/select env.variables", 5163, 3054};
    case Q::EnvironmentalNumber: return {"Env.variable number", 5163, 3054};
    // The supplementary questions use the box of the environmental ones; only the name differs.
    case Q::SupplementaryChoice: return {"Delete/select suppl.variables", 5163, 3054};
    case Q::SupplementaryNumber: return {"Suppl.variable number", 5163, 3054};
    case Q::Transformation: return {"Transformation type", 5164, 3055};
    case Q::LogA: return {"Constant A", 5164, 3055};
    case Q::LogB: return {"Constant B", 5164, 3055};
    case Q::CoupletFrom: return {"Old value", 5164, 3055};
    case Q::CoupletTo: return {"New value", 5164, 3055};
    // failure must stay set here and for SampleWeight: ConReader makes a std::string of it without
    // a null test when a weight list ends early or a range has no start.
    case Q::SpeciesWeight: return {"Species weight", 5166, 3057, "Error reading species weight value"};
    // A range without a start is refused under this name but with the heading, number and topic of
    // SpeciesWeight: "-7" with no single number below 7 before it reads "Error reading species
    // weight value", then "(Species number)".
    case Q::SpeciesNumber: return {"Species number", 5166, 3057};
    case Q::SampleWeight: return {"Sample weight", 5167, 3058, "Error reading sample weight value"};
    // Named like OmittedSample, but it belongs to the weight list and so carries the box of
    // SampleWeight.
    case Q::WeightedSampleNumber: return {"Sample number", 5167, 3058};
    case Q::SpeciesCentring: return {"Standardization by species", 5220, 3154};
    case Q::SampleCentring: return {"Standardization by samples", 5221, 3155};
    case Q::Downweighting: return {"Downweighting of rare species", kAnswerNumber, kAnswerHelp};
    case Q::Correlations: return {"Output of correlations", kAnswerNumber, kAnswerHelp};
    case Q::SelectionTest: return {"Permutation test in forward selection", kAnswerNumber, kAnswerHelp};
    case Q::SelectionStep: return {"Forward selection step", kAnswerNumber, kAnswerHelp};
    case Q::OutputCodes: return {"Ordination output", kAnswerNumber, kAnswerHelp};
    case Q::FurtherAnalyses: return {"Further analyses?", 5183, 3074};
    case Q::TestType: return {"Permutation test type", 5184, 3076};
    case Q::PermutationType: return {"Permutation type", 5168, 3059};
    case Q::BlockCovariable: return {"Covariable number", 5169, 3060};
    case Q::Restriction: return {"Permut.restriction type", 5174, 3065};
    case Q::SameBlocks: return {"Further blocks of the same layout", kAnswerNumber, kAnswerHelp};
    case Q::GridRows: return {"Grid rows", 5175, 3066};
    case Q::SplitPlots: return {"# split-plots", 5176, 3067};
    case Q::Take: return {"TAKE number", 5177, 3068};
    case Q::Skip: return {"SKIP number", 5178, 3069};
    case Q::WholePlotExchangeability: return {"Whole plot exchangeability", 5179, 3070};
    case Q::SplitPlotExchangeability: return {"Split-plot exchangeability", 5180, 3071};
    // Both seeds lead to the same box, and the name says which one was refused.
    case Q::Seed1: return {"Seed 1", 5181, 3072};
    case Q::Seed2: return {"Seed 2", 5181, 3072};
    case Q::Permutations: return {"Number of permutations", 5182, 3073};
    case Q::PermutationFile: return {"File with permutations", 5148, 3038};
    case Q::SupplementaryFile: return {"Supplementary variables file", 5195, 3088};
    case Q::SpeciesFile: return {"Species data file", 5187, 3080};
    case Q::CovariableFile: return {"Covariables file", 5191, 3084};
    case Q::EnvironmentalFile: return {"Environmental data file", 5189, 3082};
    // ConReader words this refusal without a range, asking for four whole numbers, under the
    // number and topic of AnalysisType.
    case Q::ModelCodes: return {"ITY NEIGZ IORD JORD", 5157, 3048};
    case Q::PrintFile: return {"Print file", kAnswerNumber, kAnswerHelp};
    // ConReader repeats this number and topic by hand for a missing solution file name, so the two
    // must change together.
    case Q::SolFile: return {"Solution file", 5156, 3047};
  }
  // Reached by a value that no case names; it gives a usable box, where running off the end of the
  // function would be undefined.
  return {"Answer", kAnswerNumber, kAnswerHelp};
}

}  // namespace gradwin::questions
