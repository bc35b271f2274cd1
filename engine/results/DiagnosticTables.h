#pragma once
// The score tables of the diagnostics: species columns closed up over the deleted species,
// sample columns for every sample, with their numbers and labels.
#include <span>
#include <string>

#include "Label.h"
#include "output/ScoreTable.h"
#include "results/SpeciesFit.h"

namespace engine {

struct TableHeads {
  std::string title;
  std::string summaryLabel;
  std::array<double, 4> summary{};
  std::string extraHeading;
};

// Deleted species (flagged per species) get no row; rows are numbered by species number.
ScoreTable speciesTable(const TableHeads& heads, SpeciesColumns columns, std::span<const char> deletedSpecies,
                        std::span<const datafile::Label> labels);

// sampleNumbers: as stored (negative: no environmental record), written as their absolute values.
ScoreTable sampleTable(const TableHeads& heads, const SpeciesColumns& columns, std::span<const int> sampleNumbers,
                       std::span<const datafile::Label> labels);

// Whether an analysis has fit tables at all: not after nonlinear rescaling, detrending by
// segments or rank transformations.
bool hasFitReport(int ity, int rescalings, int iord, int jord);

// The note shown instead of the residual table of an analysis with covariables.
std::string covariableFitMessage();

}  // namespace engine
