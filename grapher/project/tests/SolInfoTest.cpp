#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "io/OutputTarget.h"
#include "project/archive/Archive.h"
#include "project/imports/SolInfo.h"
#include "project/testing/TempFiles.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"

using namespace grapher;

namespace {

// One section of a tabbed SOL file: title, heading, summary row (its label right-justified in
// 12 columns, as the engine writes it) and score rows.
std::string Section(const std::string& tag, const std::string& summary, const std::vector<std::string>& rows,
                    const std::string& after = "") {
  std::string text = " title\n  CCA\t Canonical axes:\t 4\n Transformation\n " + tag + ": scores\n\n    N\tNAME\n\n" +
                     "    \t " + std::string(12 - summary.size(), ' ') + summary +
                     " \t 0.3000\t   0.2000\t   0.3000\t   0.1000\n\n";
  for (const std::string& row : rows) text += row + "\n";
  return text + "  \n" + after + "\n\n \n";
}

std::string Row(int number, const std::string& label, const std::string& values) {
  char head[32];
  std::snprintf(head, sizeof head, "%5d\t%-11s\t", number, label.c_str());
  return head + values;
}

struct SolFile {
  explicit SolFile(const std::string& text) : path((testfiles::FreshFolder() / "t.sol").string()) {
    testfiles::Write(path, text);
    collection.SetType(CVarCollection::kSolution);
  }
  bool Read(bool env = false, bool passive = false) {
    return info.Read(path, collection, env, passive, env, messages);
  }
  std::string path;
  CVarCollection collection;
  SolInfo info;
  RecordingMessages messages;
};

const std::string kFour = "   0.1000\t   0.2000\t   0.0000\t   0.4000";

}  // namespace

TEST(SolInfo, SectionNames) {
  EXPECT_EQ(GetSolSectionName(0), "Spec");
  EXPECT_EQ(GetSolSectionName(2), "Tol ");
  EXPECT_EQ(GetSolSectionName(13), "SamE");
  EXPECT_EQ(GetSolSectionName(19), "BipE.Pas");
  EXPECT_TRUE(IsAllZero({}));
  EXPECT_TRUE(IsAllZero({0.0f, -0.0f}));
  // Values in small units are values: the engine writes each with four significant digits.
  EXPECT_FALSE(IsAllZero({0.0f, 2.8e-11f}));
}

TEST(SolInfo, MissingSectionsAreReportedSampFirst) {
  SolFile none(" nothing here\n");
  EXPECT_FALSE(none.Read());
  EXPECT_EQ(none.messages.shown.at(0).text, "Error parsing SOL file\r\nFile does not contain Samp scores");
  EXPECT_EQ(none.messages.shown.at(0).helpId, 724);
  // Sections are looked for in table order: a Spec title after Samp is not found.
  SolFile reversed(Section("Samp", "", {Row(1, "  R01", kFour + "\t 1.00\t 2.00")}) +
                   Section("Spec", "EIG", {Row(1, "Ab.cd", kFour + "\t 1.00\t 2.00")}));
  EXPECT_FALSE(reversed.Read());
  EXPECT_EQ(reversed.messages.shown.at(0).text, "Error parsing SOL file\r\nFile does not contain Spec scores");
  SolFile noBiplot(Section("Spec", "EIG", {}) + Section("Samp", "", {}));
  EXPECT_FALSE(noBiplot.Read(true));
  EXPECT_EQ(noBiplot.messages.shown.at(0).text, "Error parsing SOL file\r\nFile does not contain BipE scores");
  SolFile compact(" title\n GRADIX options --    5   4\n");
  EXPECT_FALSE(compact.Read());
  EXPECT_NE(compact.messages.shown.at(0).text.find("compact layout"), std::string::npos);
  // The line a run that wrote no result tables leaves in place of an earlier SOL file.
  SolFile noResults(std::string(engine::kSolutionPlaceholderLine) + "\n");
  EXPECT_FALSE(noResults.Read());
  EXPECT_NE(noResults.messages.shown.at(0).text.find("The SOL file holds no results"), std::string::npos);
}

// A SOL file whose reads fail (a failing disk) is named with the reason, once, and not said to
// lack its sections.
TEST(SolInfo, AFileWhoseReadsFailIsNamedWithTheReason) {
  SolFile failing("");
  std::filesystem::remove(failing.path);
  std::filesystem::create_symlink("/proc/self/mem", failing.path);
  EXPECT_FALSE(failing.Read());
  ASSERT_EQ(failing.messages.shown.size(), 1u);
  EXPECT_EQ(failing.messages.shown[0].text,
            "Parse error\r\nReading line 1 in file " + failing.path + ":\r\nInput/output error");
}

TEST(SolInfo, TheRunsScalingComesFromTheAnalysisLine) {
  const std::string sections = Section("Spec", "EIG", {Row(1, "Ab.cd", kFour + "\t 1.00\t 2.00")}) +
                               Section("Samp", "", {Row(1, "  R01", kFour + "\t 1.00\t 2.00")});
  const std::string header = " title\n  CCA\t Canonical axes:\t 4\n";
  const struct {
    std::string analysisLine;
    int scaling;
  } cases[] = {
      {"  CCA\t Canonical axes:\t 4\t Covariables:\t  2\t Scaling:\t 2\t          \t          ", 2},
      {"  RDA; Canonical axes:; 2; Covariables:;  1; Scaling:;-3;          ;          ", -3},
      {"  CCA\t Canonical axes:\t 4", 0},
      {"  CCA\t Canonical axes:\t 4\t Covariables:\t  2\t Scaling:\t  ", 0},
  };
  for (const auto& c : cases) {
    SolFile file(" title\n" + c.analysisLine + "\n" + sections.substr(header.size()));
    ASSERT_TRUE(file.Read()) << c.analysisLine << "\n" << file.messages.Texts();
    EXPECT_EQ(file.info.runScaling, c.scaling) << c.analysisLine;
  }
}

TEST(SolInfo, ASectionCutByTheEndOfTheFileIsTruncated) {
  const std::string spec = Section("Spec", "EIG", {Row(1, "Ab.cd", kFour + "\t 1.00\t 2.00")});
  const std::string samp = Section("Samp", "", {Row(1, "  R01", kFour + "\t 1.00\t 2.00"), Row(2, "  R02", kFour + "\t 1.00\t 2.00")});
  SolFile whole(spec + samp);
  EXPECT_TRUE(whole.Read()) << whole.messages.Texts();
  SolFile cut(spec + samp.substr(0, samp.find("\n    2\t") + 1));
  EXPECT_FALSE(cut.Read());
  EXPECT_NE(cut.messages.Texts().find("Samp scores - the file ends inside the section (truncated)"), std::string::npos)
      << cut.messages.Texts();
}

TEST(SolInfo, AxesOriginCentroidAndExtraColumns) {
  const std::string spec = Section("Spec", "EIG", {Row(1, " Abcd .efg", kFour + "\t     0.50\t     3.00"),
                                                   Row(2, " Ijkl .mno", "   0.3000\t   0.1000\t   0.0000\t   0.0000\t     0.00\t     0.00")});
  const std::string samp =
      Section("Samp", "", {Row(1, "  R01", kFour + "\t    10.00\t     2.00"), Row(2, "  R02", kFour + "\t    11.00\t     2.00"),
                           Row(3, "  ORIGIN", "   0.5000\t  -0.5000\t   0.2500\t  -0.2500\t     0.00\t     0.00")},
              "        \tCentroid \t   0.0100\t   0.0200\t   0.0300\t   0.0400");
  const std::string regr = Section("Regr", "EIG", {Row(1, "  pH", kFour)});
  const std::string bipe = Section("BipE", "R(SPEC,ENV)", {Row(1, "  pH", kFour)});
  const std::string same = Section("SamE", "EIG", {Row(1, "  R01", kFour + "\t 1.00\t 0.00")});
  SolFile f(spec + samp + regr + bipe + same);
  ASSERT_TRUE(f.Read(true)) << f.messages.Texts();
  EXPECT_EQ(f.info.eigenvalues, (std::vector<float>{0.3f, 0.2f, 0.3f, 0.1f}));
  EXPECT_EQ(f.info.speciesEnvCorrelations, (std::vector<float>{0.3f, 0.2f, 0.3f, 0.1f}));
  // Axis 3 is zero but its eigenvalue is 0.3: kept in Spec; SamE stops at its zero axis 3.
  EXPECT_EQ(f.info.axesPerItem[0], 4);
  EXPECT_EQ(f.info.axesPerItem[13], 2);
  EXPECT_EQ(f.collection.GetVariableName(f.info.variablesPerItem[0][2]), "Spec.3");
  EXPECT_EQ(f.collection.GetVariableName(f.info.indexVariablePerItem[0]), "Spec.idx");
  // The ORIGIN row is taken out; the centroid row gives the origin.
  EXPECT_EQ(f.info.rowsPerItem[1], 2);
  EXPECT_EQ(f.info.origin, (std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f}));
  ASSERT_TRUE(f.info.HasOrigin());
  float x = 0, y = 0;
  ASSERT_TRUE(f.info.GetOrigin(1, 3, x, y));
  EXPECT_FLOAT_EQ(x, 0.02f);
  EXPECT_FLOAT_EQ(y, 0.04f);
  // Extra columns become their own items with the section's index variable.
  EXPECT_EQ(f.collection.GetVariableName(f.info.variablesPerItem[22][0]), "Spec.W");
  EXPECT_EQ(f.collection.GetVariableName(f.info.variablesPerItem[25][0]), "Samp.N2");
  EXPECT_EQ(f.info.indexVariablePerItem[24], f.info.indexVariablePerItem[1]);
  std::vector<TaggedLabel> labels;
  ASSERT_TRUE(f.collection.GetLabels(f.info.speciesLabelsId, labels));
  EXPECT_EQ(labels, (std::vector<TaggedLabel>{TaggedLabel("Abcd.efg", 1), TaggedLabel("Ijkl.mno", 2)}));
  EXPECT_EQ(f.collection.GetVariableName(f.info.envLabelsId), "EnvV.Labels");
  EXPECT_FALSE(f.info.Read(f.path, f.collection, true, false, true, f.messages));  // read once only

  Archive out;
  f.info.Serialize(out);
  SolInfo loaded;
  Archive in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_EQ(loaded.variablesPerItem, f.info.variablesPerItem);
  EXPECT_EQ(loaded.centroid, f.info.centroid);
  Archive truncated(std::vector<std::uint8_t>(out.Bytes().begin(), out.Bytes().end() - 3));
  EXPECT_THROW(loaded.Serialize(truncated), ArchiveError);
}

// Values too wide for nine columns are read whole; an older file's field of asterisks leaves
// its column out, named, and the rest of the project is made. Axes are a series: an axis left
// out ends it.
TEST(SolInfo, WideValuesAreReadAndColumnsOfAsterisksLeftOut) {
  const std::string spec = Section("Spec", "EIG", {Row(1, " Abcd .efg", kFour + "\t     1.00\t     1.00")});
  const std::string stars = "*********";
  const std::string samp = Section("Samp", "", {Row(1, "  R01", kFour + "\t     1.00\t     1.00"),
                                                Row(2, "  R02", "   0.3000\t   0.1000\t" + stars + "\t   0.2000\t     1.00\t     1.00")});
  const std::string sqrl = Section("SqRL", "", {Row(1, "  R01", "474744.2000\t474000.0000\t-100000.0000\t1000000000000.0000\t474744.25\t   100.00"),
                                                Row(2, "  R02", stars + "\t" + stars + "\t" + stars + "\t" + stars + "\t" + stars + "\t    99.50")});
  SolFile wide(spec + samp.substr(0, samp.find("\n    2\t") + 1) + "  \n\n\n \n" +
               sqrl.substr(0, sqrl.find("\n    2\t") + 1) + "  \n\n\n \n");
  ASSERT_TRUE(wide.Read()) << wide.messages.Texts();
  EXPECT_TRUE(wide.messages.shown.empty()) << wide.messages.Texts();
  ASSERT_EQ(wide.info.axesPerItem[5], 4);
  std::vector<float> values;
  wide.collection.GetFloatValues(wide.info.variablesPerItem[5][0], values);
  EXPECT_EQ(values, (std::vector<float>{474744.2f}));
  wide.collection.GetFloatValues(wide.info.variablesPerItem[5][3], values);
  EXPECT_EQ(values, (std::vector<float>{1e12f}));
  wide.collection.GetFloatValues(wide.info.variablesPerItem[30][0], values);
  EXPECT_EQ(values, (std::vector<float>{474744.25f}));

  SolFile older(spec + samp + sqrl);
  ASSERT_TRUE(older.Read()) << older.messages.Texts();
  ASSERT_EQ(older.messages.shown.size(), 2u) << older.messages.Texts();
  EXPECT_EQ(older.messages.shown[0].text, "SOL file \"" + older.path +
                                              "\":\r\nCannot read Samp scores column 3: values too wide for their field "
                                              "were written as asterisks.\r\nLeft out of the project: Samp.3, Samp.4");
  EXPECT_EQ(older.messages.shown[1].text, "SOL file \"" + older.path +
                                              "\":\r\nCannot read SqRL scores columns 1, 2, 3, 4, 5: values too wide for "
                                              "their field were written as asterisks.\r\nLeft out of the project: SqRL.1, "
                                              "SqRL.2, SqRL.3, SqRL.4, SqRL.Tot");
  EXPECT_EQ(older.info.axesPerItem[1], 2);
  EXPECT_EQ(older.info.rowsPerItem[1], 2);
  EXPECT_EQ(older.info.axesPerItem[5], 0);
  EXPECT_TRUE(older.info.firstAxisUnreadable[5]);
  EXPECT_FALSE(older.info.firstAxisUnreadable[1]);
  EXPECT_EQ(older.info.axesPerItem[30], 0);
  // The readable column keeps the section's row numbers.
  ASSERT_EQ(older.info.axesPerItem[31], 1);
  EXPECT_EQ(older.collection.GetVariableName(older.info.indexVariablePerItem[31]), "SqRL.idx");
  older.collection.GetFloatValues(older.info.variablesPerItem[31][0], values);
  EXPECT_EQ(values, (std::vector<float>{100.0f, 99.5f}));
  older.info.CheckVariables(older.collection);
}

TEST(SolInfo, BadRowsAndHeadersFailTheSection) {
  SolFile shortRow(Section("Spec", "EIG", {"    1\t Abcd .efg \t   0.1"}) + Section("Samp", "", {}));
  EXPECT_FALSE(shortRow.Read());
  const std::string texts = shortRow.messages.Texts();
  EXPECT_NE(texts.find("Too short line with Spec scores"), std::string::npos);
  EXPECT_NE(texts.find("Error parsing section \"Spec\""), std::string::npos);
  SolFile badHeader(Section("Spec", "WHAT", {}) + Section("Samp", "", {}));
  EXPECT_FALSE(badHeader.Read());
  EXPECT_EQ(badHeader.messages.shown.at(0).helpId, 725);
  EXPECT_NE(badHeader.messages.shown.at(0).text.find("Error parsing Spec scores"), std::string::npos);
  // Only the shares of the relation may stop short of four values.
  std::string cut = Section("Spec", "EIG", {}) + Section("Samp", "", {});
  const std::string four = "\t 0.3000\t   0.2000\t   0.3000\t   0.1000";
  cut.replace(cut.find(four), four.size(), "\t 0.3000\t   0.2000\t         \t         ");
  SolFile shortHeader(cut);
  EXPECT_FALSE(shortHeader.Read());
  EXPECT_NE(shortHeader.messages.Texts().find("Error parsing Spec scores - cannot retrieve EIG values"),
            std::string::npos)
      << shortHeader.messages.Texts();
}

// A file written under a field separator that numbers hold is refused, saying why, rather than
// read as the pieces the separator splits its values into.
TEST(SolInfo, ASeparatorThatNumbersHoldIsRefused) {
  const std::string tabbed = Section("Spec", "EIG", {Row(1, " Abcd .efg", kFour + "\t 1.00\t 4.00")}) +
                             Section("Samp", "", {Row(1, " Plot .one", kFour + "\t 1.00\t 4.00")});
  for (const char separator : std::string(".-E")) {
    std::string text = tabbed;
    std::replace(text.begin(), text.end(), '\t', separator);
    SolFile file(text);
    EXPECT_FALSE(file.Read()) << separator;
    EXPECT_NE(file.messages.Texts().find(std::string("The values are parted by '") + separator +
                                         "', which a number may hold: they cannot be told apart."),
              std::string::npos)
        << file.messages.Texts();
  }
}

TEST(SolInfo, ToleranceAdjustmentSupplementAndDroppedColumns) {
  const std::string tol = Section("Tol ", "", {Row(1, " Abcd .efg", "   1.0000\t   1.0000\t   1.0000\t   1.0000\t     1.00\t     4.00"),
                                               Row(2, " Ijkl .mno", "   1.0000\t   1.0000\t   1.0000\t   1.0000\t     1.00\t     1.00")});
  const std::string spec = Section("Spec", "EIG", {Row(1, " Abcd .efg", kFour + "\t 1.00\t 4.00"), Row(2, " Ijkl .mno", kFour + "\t 1.00\t 1.00")});
  const std::string samp = Section("Samp", "", {Row(1, "  R01", kFour + "\t 1.00\t 1.00"), Row(2, "  R02", kFour + "\t 1.00\t 1.00")});
  SolFile f(spec + samp + tol);
  ASSERT_TRUE(f.Read()) << f.messages.Texts();
  ASSERT_TRUE(f.info.AdjustTolerances(true, f.collection));
  std::vector<float> axis1;
  f.collection.GetFloatValues(f.info.variablesPerItem[2][0], axis1);
  EXPECT_FLOAT_EQ(axis1[0], static_cast<float>(1 / std::sqrt(0.75)));
  EXPECT_FLOAT_EQ(axis1[1], 1.0f);
  EXPECT_FALSE(f.info.AdjustTolerances(false, f.collection));
  EXPECT_FALSE(f.info.SupplementSamE(f.collection));
  EXPECT_FALSE(f.info.DropTValueColumns(f.collection));
}

// SOL files that earlier versions of the engine wrote, of names in Devanagari, Bengali, Thai,
// Lao, decomposed Latin, Hangul letters and flags, in the tabbed layout (reader/tests/earlier):
// the project takes each species' and sample's label as the data file gave it, whichever layout
// put the blank between the species' halves.
TEST(SolInfo, EarlierVersionsFilesKeepTheirLabels) {
  const std::string folder = GRADIX_EARLIER_FILES_DIR;
  const datafile::DataTable names = datafile::readDataTable(folder + "/names.dta");
  ASSERT_TRUE(names.info.ok) << names.info.message;
  const auto tagged = [](const std::vector<datafile::Label>& labels) {
    std::vector<TaggedLabel> all;
    for (std::size_t k = 0; k < labels.size(); ++k) all.emplace_back(labels[k].trimmed(), static_cast<int>(k) + 1);
    return all;
  };
  for (const char* file : {"names-1ff8a598.sol", "names-a1ff8e96.sol"}) {
    CVarCollection collection;
    collection.SetType(CVarCollection::kSolution);
    SolInfo info;
    RecordingMessages messages;
    ASSERT_TRUE(info.Read(folder + "/" + file, collection, false, false, false, messages)) << file;
    std::vector<TaggedLabel> species, samples;
    ASSERT_TRUE(collection.GetLabels(info.speciesLabelsId, species)) << file;
    ASSERT_TRUE(collection.GetLabels(info.sampleLabelsId, samples)) << file;
    EXPECT_EQ(species, tagged(names.info.variableLabels)) << file;
    EXPECT_EQ(samples, tagged(names.info.sampleLabels)) << file;
  }
}

// A species row whose label columns hold no blank where any layout puts one is no row an engine
// wrote: it is refused, naming its line, and no byte of it is taken for the blank.
TEST(SolInfo, ASpeciesLabelWithoutItsBlankIsRefused) {
  SolFile f(Section("Spec", "EIG", {Row(1, "Abcdefghi", kFour + "\t 1.00\t 2.00")}) +
            Section("Samp", "", {Row(1, "  R01", kFour + "\t 1.00\t 2.00")}));
  EXPECT_FALSE(f.Read());
  EXPECT_NE(f.messages.Texts().find("Line 10 in file " + f.path +
                                    ":\r\nNo blank between the halves of the label in columns 8 to 16"),
            std::string::npos)
      << f.messages.Texts();
}
