#include "distord/core/DistanceMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "distord/core/Allocation.h"
#include "distord/core/CalculationStop.h"
#include "common/Presence.h"
#include "distord/core/DataPreparation.h"
#include "distord/core/ParallelTasks.h"
#include "datafilewriter/Printed.h"

namespace distord {
namespace {

enum Type { Euclidean, ChiSquare, BrayCurtis, SqrtBrayCurtis, Hellinger, Chord, SqrtJaccard, SqrtSoerensen };

// The totals that the measures divide by, over the kept species only.
struct Totals {
  std::vector<double> row;     // per sample: sum of its values
  std::vector<double> square;  // per sample: sum of its squared values
  std::vector<double> column;  // per species: sum over the samples
  double grand = 0.0;
};

Totals totalsOf(const SampleTable& table, const std::vector<char>& kept) {
  Totals totals;
  totals.row.assign(static_cast<std::size_t>(table.samples), 0.0);
  totals.square.assign(static_cast<std::size_t>(table.samples), 0.0);
  totals.column.assign(static_cast<std::size_t>(table.species), 0.0);
  for (int i = 0; i < table.samples; ++i)
    for (int k = 0; k < table.species; ++k) {
      if (!kept[static_cast<std::size_t>(k)]) continue;
      const double y = table.at(i, k);
      totals.row[static_cast<std::size_t>(i)] += y;
      totals.square[static_cast<std::size_t>(i)] += y * y;
      totals.column[static_cast<std::size_t>(k)] += y;
      totals.grand += y;
    }
  return totals;
}

// The measures other than the Euclidean need non-negative values and no empty sample:
// first over all species, then (the filter may have left a sample with nothing) over the kept.
void checkSamples(const SampleTable& table, const std::vector<char>& kept) {
  for (const bool keptOnly : {false, true})
    for (int i = 0; i < table.samples; ++i) {
      double sum = 0.0;
      for (int k = 0; k < table.species; ++k) {
        if (keptOnly && !kept[static_cast<std::size_t>(k)]) continue;
        const double y = table.at(i, k);
        if (!(y >= 0.0)) throw CalculationStop("Negative data values not allowed for this distance type!");
        sum += y;
      }
      // The values are not negative here: the sum is 0 only when every value is.
      if (!(sum > 0.0)) throw CalculationStop(formatting::printed("One or more empty sample(s) in data\r\nFirst is sample %i!", i + 1));
    }
}

// One quotient of a measure; a zero denominator leaves the pair's distance undefined.
double quotient(double numerator, double denominator, int i, int j) {
  if (denominator == 0.0)
    throw CalculationStop(formatting::printed("Distance between samples %i and %i is undefined:\r\nits denominator is zero!", i + 1, j + 1));
  return numerator / denominator;
}

double pairDistance(const SampleTable& table, const std::vector<char>& kept, const Totals& totals, int type, int i,
                    int j) {
  const double ri = totals.row[static_cast<std::size_t>(i)];
  const double rj = totals.row[static_cast<std::size_t>(j)];
  double sum = 0.0, other = 0.0;
  int both = 0, onlyOne = 0;
  for (int k = 0; k < table.species; ++k) {
    if (!kept[static_cast<std::size_t>(k)]) continue;
    const double yi = table.at(i, k);
    const double yj = table.at(j, k);
    switch (type) {
      case Euclidean: sum += (yi - yj) * (yi - yj); break;
      case ChiSquare: {
        const double ck = totals.column[static_cast<std::size_t>(k)];
        if (ck > 0.0) {
          const double difference = quotient(yi, ri, i, j) - quotient(yj, rj, i, j);
          sum += difference * difference / ck;
        }
        break;
      }
      case BrayCurtis:
      case SqrtBrayCurtis:
        sum += std::fabs(yi - yj);
        other += yi + yj;
        break;
      case Hellinger: {
        const double difference = std::sqrt(quotient(yi, ri, i, j)) - std::sqrt(quotient(yj, rj, i, j));
        sum += difference * difference;
        break;
      }
      case Chord: sum += yi * yj; break;
      default: {  // presence and absence
        const bool inI = tools::isPresent(yi), inJ = tools::isPresent(yj);
        if (inI && inJ) ++both;
        else if (inI || inJ) ++onlyOne;
      }
    }
  }
  switch (type) {
    case Euclidean: return std::sqrt(sum);
    case ChiSquare: return std::sqrt(totals.grand) * std::sqrt(sum);
    case BrayCurtis: return quotient(sum, other, i, j);
    case SqrtBrayCurtis: return std::sqrt(quotient(sum, other, i, j));
    case Hellinger: return std::sqrt(sum);
    case Chord: {
      const double cosine =
          quotient(sum, std::sqrt(totals.square[static_cast<std::size_t>(i)] * totals.square[static_cast<std::size_t>(j)]), i, j);
      // Rounding can push the cosine of equal profiles past 1; their distance is 0.
      return std::sqrt(std::max(0.0, 2.0 * (1.0 - cosine)));
    }
    case SqrtJaccard: return std::sqrt(1.0 - quotient(both, both + onlyOne, i, j));
    default: return std::sqrt(1.0 - quotient(2.0 * both, 2.0 * both + onlyOne, i, j));
  }
}

}  // namespace

std::string distanceName(int type) {
  static const char* const kNames[kDistanceTypes] = {"Euclidean", "Chi-Square",   "Bray-Curtis",   "SQRT(Bray-Curtis)",
                                                     "Hellinger", "Chord",        "SQRT(Jaccard)", "SQRT(Soerensen)"};
  return type >= 0 && type < kDistanceTypes ? kNames[type] : "ERROR";
}

DistanceMatrix computeDistances(const SampleTable& table, int type, const std::vector<char>& kept, platform::WorkProgress& progress) {
  if (type < 0 || type >= kDistanceTypes) throw CalculationStop("Incorrect distance type requested!");
  // Shown before the checks and the matrix's memory, which take a while for many samples.
  progress.report(kDistanceStage, 0.0);
  if (type != Euclidean) checkSamples(table, kept);
  const Totals totals = totalsOf(table, kept);

  DistanceMatrix matrix;
  matrix.samples = table.samples;
  matrix.names = table.names;
  const auto n = static_cast<std::size_t>(table.samples);
  matrix.distances = zeroedArray<double>(n, n, "Out of memory allocating distance matrix!");
  const double pairs = 0.5 * static_cast<double>(n) * static_cast<double>(n);
  // Rows a batch at a time, each row one task; a failure is told for the first pair in order.
  constexpr int kRowsPerBatch = 64;
  std::vector<std::string> failures(kRowsPerBatch);
  for (int first = 0; first < table.samples; first += kRowsPerBatch) {
    // Rows shorten as they go down: the share done is that of the pairs computed.
    const double remaining = static_cast<double>(n - static_cast<std::size_t>(first));
    progress.report(kDistanceStage, 1.0 - 0.5 * remaining * remaining / pairs);
    const int rows = std::min(kRowsPerBatch, table.samples - first);
    runTasks(rows, [&](int task) {
      const int i = first + task;
      try {
        for (int j = i + 1; j < table.samples; ++j) {
          const double d = pairDistance(table, kept, totals, type, i, j);
          if (!std::isfinite(d))
            throw CalculationStop(formatting::printed("Distance between samples %i and %i is not a finite number!", i + 1, j + 1));
          matrix.at(i, j) = d;
          matrix.at(j, i) = d;
        }
      } catch (const CalculationStop& stop) {
        failures[static_cast<std::size_t>(task)] = stop.what();
      }
    });
    for (int task = 0; task < rows; ++task)
      if (!failures[static_cast<std::size_t>(task)].empty()) throw CalculationStop(failures[static_cast<std::size_t>(task)]);
  }
  return matrix;
}

}  // namespace distord
