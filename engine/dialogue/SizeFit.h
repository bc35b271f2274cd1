#pragma once
// What changed maximum sizes leave room for. The engine holds the data it reads to these
// limits, and the programs that read CON files hold a file's data to them before they open
// it, refusing with the engine's words where the engine would stop.
#include <optional>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "core/MaxDimensions.h"

namespace engine {

// The answers of the size lines, in the order asked.
struct SizeAnswers {
  int active = 0, passive = 0, species = 0, covariables = 0, environmental = 0;
  bool operator==(const SizeAnswers&) const = default;
};

// The dimensions a run starts with, before any change.
MaxDimensions startingDimensions();
// The dimensions a run takes from the answers (the defaults changed by them); nullopt when they
// leave no room for the species data, which stops the engine.
std::optional<MaxDimensions> dimensionsOf(const SizeAnswers& sizes);

// What the species data hold, as the engine stores them.
struct SpeciesTable {
  datafile::DataForm form = datafile::DataForm::Full;
  int species = 0;  // of a condensed file, its highest species number
  struct Sample {
    int number = 0;
    int values = 0;  // those not zero
  };
  std::vector<Sample> samples;  // in the file's order
};
// The species data of the file at `path`; nullopt when it cannot be read.
std::optional<SpeciesTable> speciesTableOf(const std::string& path);

// The zeros spread over `species` species that stand in for a sample without values, which
// the linear methods store.
int zeroStandIns(int species);
// The presences the store takes: condensed reading stops three places short of its capacity.
long long presenceRoom(long long idmax, bool condensed);

// The highest sample number the species store keeps: the fixed bookkeeping of 25,000 samples
// and the per-sample vectors of the maximum dimensions.
int sampleNumberLimit(const MaxDimensions& dims);
// The passive samples there is room for.
long long passiveSampleLimit(const MaxDimensions& dims);

// The word that every message and answer line puts directly before "variables".
const char* variableWord(bool covariables);

// The engine library's words for each stop.
std::string speciesAboveLimit(long long highest, long long limit);
std::string variablesAboveLimit(bool covariables, long long limit);
std::string valueSpaceTooSmall(bool covariables, int sample, long long capacity);
std::string noSpaceForSpecies(int sample);
std::string increaseDimension(const char* name, long long needed, bool inTheProgram);
inline constexpr const char* kNoRoomForSpecies = "No room for species data";
inline constexpr const char* kTooManySamples = "ABORT: Too many samples, please specify less";

// Which size line a table goes beyond, the engine's words and what does not fit.
struct SizeUnfit {
  // A store of the species data too small names the line of the variables, the last of the
  // sizes that leave it, as its covariables.
  enum class Line { Samples, Species, Covariables, Environmental } line;
  std::string failure, detail;
};

// The species data, in the order the engine checks them while it reads them (`linear`: a linear
// method stores zeros for an empty sample).
std::optional<SizeUnfit> speciesUnfit(const MaxDimensions& dims, const SpeciesTable& table, bool linear);
// The variables of a file that the answers keep (products included; a variable selected twice
// counts twice, as the engine counts its columns), with a row for each of `samples`, the
// species data's samples in order.
std::optional<SizeUnfit> variablesUnfit(const MaxDimensions& dims, bool covariables, long long kept,
                                        const std::vector<int>& samples);
std::optional<SizeUnfit> passiveUnfit(const MaxDimensions& dims, long long passive);
// Detrending by polynomials of `order` adds covariables to the `covariables` of `samples`.
std::optional<SizeUnfit> polynomialUnfit(const MaxDimensions& dims, int order, long long covariables,
                                         long long samples);

// The correlations, t-values and biplot scores hold the `analysed` environmental variables and
// the 8 scores of the axes for each of `samples` active samples in the space of the
// environmental values (`capacity` of them), within the 1000 rows of their tables.
inline constexpr long long kAxisScoreRows = 8;
bool roomForCorrelations(long long capacity, long long analysed, long long samples);
// The words of the stop where there is no room, with the size that leaves it (the active samples
// in force kept).
std::string noRoomForCorrelations(const MaxDimensions& dims, long long analysed, long long samples);
std::optional<SizeUnfit> correlationsUnfit(const MaxDimensions& dims, long long analysed, long long samples);
// The words of the stop where the covariables, `needed` of them, go beyond their size: `what`
// leads them there (the legacy words of the stop), the size they need follows.
std::string noRoomForCovariables(const std::string& what, long long needed);

}  // namespace engine
