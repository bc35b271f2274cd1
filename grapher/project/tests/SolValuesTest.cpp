// The engine's tabbed SOL file read by the graphing program: every value the table writer is
// given comes back to the four significant digits it is written with, in any units.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "output/TableWriter.h"
#include "project/imports/SolInfo.h"
#include "project/testing/TempFiles.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"
#include "testing/PropertyCases.h"

using namespace grapher;

namespace {

struct SectionKind {
  int section;  // SolInfo's row
  engine::TableStyle style;
  const char* title;
  const char* summaryLabel;
  const char* extraHeading;
  int unitPower;  // squared lengths and fits carry the data's units squared
};

// The sections of a constrained linear analysis, in the engine's order.
const SectionKind kWrittenSections[] = {
    {0, engine::TableStyle::Species, "Spec: Species scores", "         EIG", " WEIGHT      1", 1},
    {1, engine::TableStyle::Samples, "Samp: Sample scores", "", " WEIGHT      1", 1},
    {4, engine::TableStyle::Species, "CFit: Cumulative fit per species", "FR FITTED   ", " VAR(y) % EXPL", 2},
    {5, engine::TableStyle::Samples, "SqRL: Squared residual length per sample", "", " SQLENG  % FIT", 2},
    {6, engine::TableStyle::Variables, "Regr: Regression/canonical coefficients", "         EIG", "", 1},
    {10, engine::TableStyle::Variables, "CorE: Inter set correlations", "FR EXTRACTED", "", 1},
    {11, engine::TableStyle::Variables, "BipE: Biplot scores of environmental variables", " R(SPEC,ENV)", "", 1},
    {12, engine::TableStyle::Variables, "CenE: Centroids of environmental variables", "", "", 1},
    {13, engine::TableStyle::Samples, "SamE: Sample scores which are linear combinations", "         EIG", " WEIGHT", 1},
};

std::string PaddedTo(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void ExpectRead(float read, double written, const std::string& where) {
  // Four significant digits, then a float's own rounding.
  EXPECT_LE(std::fabs(read - written), (5e-4 + 1e-6) * std::fabs(written)) << where << ": " << read << " for " << written;
}

}  // namespace

// Over units from 1e-12 to 1e12 and every scaling, each score, extra value, summary value and
// centroid that the engine hands its table writer is what the graphing program reads, to the
// relative precision of four significant digits, however far below the largest of its column
// it lies. GRADIX_PROPERTY_CASES sets a longer run.
TEST(SolValues, EveryValueReadsBackToItsPrecisionOverUnitsAndScalings) {
  std::mt19937 random(121);
  std::uniform_real_distribution<double> exponent(-12.0, 12.0), spread(-4.0, 1.0), share(0.0, 1.0);
  const int scalings[] = {-3, -2, -1, 1, 2, 3};
  for (std::size_t c = 0; c < propertytest::propertyCases(40); ++c) {
    const double unit = std::pow(10.0, exponent(random));
    engine::TableContext context;
    context.analysisNumber = 2;
    context.ity = -100;  // linear, not centred by species: the centroid rows are written
    context.canonicalAxes = 4;
    context.constrained = true;
    context.scalingCode = scalings[random() % 6];
    context.transformation = {{0.0, 0.0}, {0.0, 0.0}};
    const auto value = [&](int power) {
      const double v = std::pow(10.0, spread(random)) * std::pow(unit, power);
      return random() % 2 ? v : -v;
    };
    std::array<double, 4> summary{};
    for (double& v : summary) v = share(random) * std::pow(10.0, spread(random));
    std::vector<engine::ScoreTable> tables;
    for (const SectionKind& kind : kWrittenSections) {
      engine::ScoreTable t;
      t.style = kind.style;
      t.title = PaddedTo(kind.title, 80);
      t.summaryLabel = kind.summaryLabel;
      t.summary = summary;
      t.extraHeading = kind.extraHeading;
      t.runTitle = PaddedTo("Generated units", 80);
      t.outputCode = 2;
      for (int i = 1; i <= 5; ++i) {
        engine::TableRow r;
        r.number = i;
        r.label = datafile::Label::fromText("Item" + std::to_string(i));
        for (double& v : r.scores) v = value(kind.unitPower);
        for (double& v : r.extras) v = value(kind.unitPower);
        t.rows.push_back(r);
      }
      for (double& v : t.centroid) v = value(1);
      tables.push_back(t);
    }
    const std::string path = (testfiles::FreshFolder() / "run.sol").string();
    {
      std::ofstream sol(path, std::ios::binary);
      for (const engine::ScoreTable& t : tables) engine::wrTable(t, context, {nullptr, nullptr, &sol});
    }
    SCOPED_TRACE("unit " + std::to_string(unit) + ", scaling " + std::to_string(context.scalingCode) + "\n" +
                 testfiles::Read(path));

    CVarCollection collection;
    collection.SetType(CVarCollection::kSolution);
    SolInfo sol;
    RecordingMessages messages;
    ASSERT_TRUE(sol.Read(path, collection, true, false, true, messages)) << messages.Texts();
    EXPECT_EQ(sol.runScaling, context.scalingCode);
    for (std::size_t s = 0; s < tables.size(); ++s) {
      const engine::ScoreTable& t = tables[s];
      const int section = kWrittenSections[s].section;
      const std::string name = GetSolSectionName(section);
      ASSERT_EQ(sol.axesPerItem[section], 4) << name;
      ASSERT_EQ(sol.rowsPerItem[section], 5) << name;
      for (std::size_t axis = 0; axis < 4; ++axis) {
        std::vector<float> read;
        ASSERT_TRUE(collection.GetFloatValues(sol.variablesPerItem[section][axis], read));
        for (std::size_t i = 0; i < read.size(); ++i) ExpectRead(read[i], t.rows[i].scores[axis], name);
      }
      for (int column : {1, 2}) {
        const int item = SolInfo::ExtraColumnItem(section, column);
        if (item < 0) continue;
        std::vector<float> read;
        ASSERT_TRUE(collection.GetFloatValues(sol.variablesPerItem[item].at(0), read)) << SolInfo::ExtraColumnName(item);
        for (std::size_t i = 0; i < read.size(); ++i)
          ExpectRead(read[i], t.rows[i].extras[static_cast<std::size_t>(column - 1)], SolInfo::ExtraColumnName(item));
      }
    }
    for (const std::vector<float>* read : {&sol.eigenvalues, &sol.fittedFractions, &sol.extractedFractions,
                                           &sol.speciesEnvCorrelations})
      for (std::size_t k = 0; k < 4; ++k) ExpectRead((*read)[k], summary[k], "summary row");
    // The last centroid row read is the linear combinations'.
    for (std::size_t k = 0; k < 4; ++k) ExpectRead(sol.centroid[k], tables.back().centroid[k], "centroid");
  }
}
