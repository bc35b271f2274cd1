// Validation: every message of its table, its order, its limits and its one correction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "dialogue/ConDialogue.h"

#include "project/tests/ValleyProjects.h"
#include "project/tests/FakeServices.h"
#include "project/ProjectValidation.h"

namespace {

using gradwin::BlockRestriction;
using gradwin::ProjectSettings;

// Verdict and boxes are kept apart because a warning or a note shows a box while the project stays
// valid.
struct Outcome {
  bool valid;
  std::vector<fakes::ShownBox> shown;
};

// Runs the validation with boxes that record instead of waiting for a user, and with the examples
// folder as the place where file names are looked up. The record comes by value, so a test can go
// on changing its own copy and validate it again. With show false a test reads the verdict alone;
// with warn false the warnings stay silent.
Outcome validate(ProjectSettings s, bool show = true, bool warn = true) {
  fakes::RecordingBoxes boxes;
  const bool valid = gradwin::validateProject(s, show, warn, {&boxes, GRADIX_EXAMPLES_DIR});
  return {valid, boxes.shown};
}

// Starting record of the tests that break or bend one thing at a time. It has to pass without any
// box, because those tests expect exactly one box after their edit. Unlike valleyCca it deletes no
// variable and sets no scaling code.
ProjectSettings cca() {
  ProjectSettings s = examples::valleyBase();
  s.analysisType = 5;
  s.envFile = "valley_env.dta";
  s.nEnv = 7;
  return s;
}

// The same records serve as run examples, so a rule that becomes too strict shows up here under
// the project's name. Names are looked up in the examples folder, while valley.per is written by
// valleyFolder into a folder of its own.
TEST(Validation, TheExampleProjectsAreValid) {
  for (const auto& p : examples::valleyProjects()) {
    if (p.settings.permutationType == 0) continue;  // its permutation file is made by the run test
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(validate(p.settings, false, false).valid);
  }
}

// Each case breaks a fresh valid record and expects one box, with the number, text, style and help
// topic of that error. An edit may need extra fields to get past the checks that come earlier: too
// many covariables, for example, also needs a covariables file name, or the missing name could be
// told instead.
TEST(Validation, EveryErrorWithItsNumberTextAndHelp) {
  // A file that is not there is named, as the project's folder makes it, with the reason.
  const std::string notThere = "\r\n\"" GRADIX_EXAMPLES_DIR "/missing.dta\"\r\nNo such file or directory";
  const struct {
    int number;
    // Without the "Project error:" heading and the number, which the loop below adds.
    std::string text;
    std::function<void(ProjectSettings&)> edit;
  } cases[] = {
      {5121, "Primary file name missing", [](auto& s) { s.speciesFile.clear(); }},
      {5122, "Solution file name missing", [](auto& s) { s.solFile.clear(); }},
      {5123, "No samples or species", [](auto& s) { s.nSpecies = 0; }},
      {5123, "No samples or species", [](auto& s) { s.nSamples = 0; }},
      {5124, "Too many samples (more than 25000)", [](auto& s) { s.nSamples = 25001; }},
      {5125, "Too many species (more than 5000)", [](auto& s) { s.nSpecies = 5001; }},
      {5126, "Too many env.variables (more than 1000)", [](auto& s) { s.nEnv = 1001; }},
      {5127, "Too many covariables (more than 2000)", [](auto& s) { s.nCovar = 2001; s.covarFile = "valley_cov.dta"; }},
      {5128, "Env.data file name missing", [](auto& s) { s.envFile.clear(); }},
      {5129, "Covariables file name missing", [](auto& s) { s.nCovar = 2; }},
      {5130, "Passive variables file name missing", [](auto& s) { s.nSuppl = 1; }},
      {5151, "Solution file name longer than 255 characters\r\n" + std::string(256, 'x'),
       [](auto& s) { s.solFile = std::string(256, 'x'); }},
      {5151, "Species data file name longer than 255 characters\r\n" + std::string(300, 'a'),
       [](auto& s) { s.speciesFile = std::string(300, 'a'); }},
      {5131, "Canonical analysis needs env. variables", [](auto& s) { s.delEnv = {0, 1, 2, 3, 4, 5, 6}; }},
      {5132, "Hybrid analysis with incorrect number of canon.axes",
       [](auto& s) { s.analysisType = 6; s.hybridAxes = 4; }},
      {5133, "Insufficient piece-wise transformation",
       [](auto& s) { s.transformation = 3; s.couplets = {{1, 1}}; }},
      {5134, "Log transformation would zero the data",
       [](auto& s) { s.transformation = 1; s.logA = 0.000001f; }},
      {5135, "Not enough environmental variables for forward selection",
       [](auto& s) { s.analysisType = 4; s.nEnv = 0; s.forwardSelection = true; }},
      {5136, "Detrending choice is incorrect", [](auto& s) { s.analysisType = 8; s.detrending = 5; }},
      {5136, "Detrending choice is incorrect", [](auto& s) { s.analysisType = 7; s.detrending = 0; }},
      {5137, "Scaling type inappropriate for linear method", [](auto& s) { s.analysisType = 2; s.scalingCode = 6; }},
      {5138, "Scaling type inappropriate for unimodal method", [](auto& s) { s.scalingCode = 5; }},
      // A may be negative down to the engine's lowest; B from 0 (linear) or 1 (unimodal).
      {5139, "Negative constant A in log-transformation",
       [](auto& s) { s.analysisType = 2; s.scalingCode = 1; s.logA = engine::answers::kLogConstants.lo - 0.1; }},
      {5140, "Negative constant B in log-transformation", [](auto& s) { s.analysisType = 2; s.scalingCode = 1; s.logC = -1; }},
      {5142, "Incorrect constants in log-transformation for unimodal methods",
       [](auto& s) { s.analysisType = 4; s.nEnv = 0; s.envFile.clear(); s.logC = engine::answers::kUnimodalLogB.lo - 0.5; }},
      {5143, "Specified species data file inaccessible" + notThere, [](auto& s) { s.speciesFile = "missing.dta"; }},
      {5144, "Specified environmental data file inaccessible" + notThere, [](auto& s) { s.envFile = "missing.dta"; }},
      {5145, "Specified covariables file inaccessible" + notThere, [](auto& s) { s.covarFile = "missing.dta"; }},
      {5146, "Specified passive vars.file inaccessible" + notThere, [](auto& s) { s.supplFile = "missing.dta"; }},
      {5147, "File with permutations not specified",
       [](auto& s) { s.permutationTest = true; s.permutationType = 0; }},
      {5148, "File with permutations inaccessible\r\n\"" GRADIX_EXAMPLES_DIR "/none.per\"\r\nNo such file or directory",
       [](auto& s) { s.permutationTest = true; s.permutationType = 0; s.permutationFile = "none.per"; }},
      {5149, "Covariables conditioning permutations not selected properly",
       [](auto& s) { s.permutationTest = true; s.permutationType = 3; }},
      {5150, "Permutation options are not set-up properly",
       [](auto& s) { s.permutationTest = true; s.permutationType = 2; }},
      {5150, "Permutation options are not set-up properly",  // the engine refuses -3
       [](auto& s) { s.permutationTest = true; s.permutationType = 2; s.nBlocks = 1; s.restrictionType = -3; }},
      // What the engine's product and block readers would refuse at the run.
      {5222, "Product variable of other than two data variables",
       [](auto& s) { s.envProducts = {{0, 1}, {7, 2}}; }},  // 7 is the product before it
      {5222, "Product variable of other than two data variables",
       [](auto& s) { s.nCovar = 2; s.covarFile = "valley_cov.dta"; s.covarProducts = {{0, 2}}; }},
      {5223, "Only data covariables can define permutation blocks",
       [](auto& s) {
         // The two data covariables are numbered 0 and 1, so their product becomes number 2 and
         // blockCovar points at the product. Without the product, the same 2 would be a number
         // outside the file, which is error 5243 in the test of item numbers below.
         s.nCovar = 2;
         s.covarFile = "valley_cov.dta";
         s.covarProducts = {{0, 1}};
         s.permutationTest = true;
         s.permutationType = 3;
         s.blockCovar = {2};
       }},
  };
  // Help topics run parallel to the message numbers, 2110 lower: 5121 opens topic 3011 and 5150
  // opens 3040. The product and block errors have topics outside that run, and the overlong file
  // name has none, told as 0.
  const auto helpOf = [](int number) {
    if (number == 5151) return 0;
    if (number == 5222) return 3166;
    if (number == 5223) return 3167;
    return number - 2110;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Built anew for each case, so that no edit reaches the next one.
    ProjectSettings s = cca();
    c.edit(s);
    const Outcome out = validate(s);
    EXPECT_FALSE(out.valid);
    // An assertion rather than an expectation, since the lines below read shown[0] and must not
    // run on an empty list.
    ASSERT_EQ(out.shown.size(), 1u);
    EXPECT_EQ(out.shown[0].text, gradwin::numberedText(std::string("Project error:\r\n") + c.text, c.number));
    EXPECT_EQ(out.shown[0].style, gradwin::kBoxExclamation);
    EXPECT_EQ(out.shown[0].help, helpOf(c.number));
    // The verdict must not depend on whether boxes are shown.
    EXPECT_FALSE(validate(s, false, false).valid);
  }
}

// The engine's largest data, each told with its limit.
TEST(Validation, LimitsOfTheSizes) {
  using namespace engine::answers;
  // All four sizes stand at their limits together and still pass, which shows that the limits
  // themselves are allowed. The covariables need a file name here, as their count is no longer
  // zero.
  ProjectSettings s = cca();
  s.covarFile = "valley_cov.dta";
  s.nSamples = kMostSamples;
  s.nSpecies = kMostSpecies;
  s.nEnv = kMostEnvironmental;
  s.nCovar = kMostCovariables;
  EXPECT_TRUE(validate(s, false, false).valid);
  // Pointers to members let one loop raise each size in turn; the text beside each is the word its
  // message uses.
  const std::pair<int ProjectSettings::*, const char*> sizes[] = {{&ProjectSettings::nSamples, "samples"},
                                                                  {&ProjectSettings::nSpecies, "species"},
                                                                  {&ProjectSettings::nEnv, "env.variables"},
                                                                  {&ProjectSettings::nCovar, "covariables"}};
  for (const auto& [size, what] : sizes) {
    // A new copy for each size, so that one limit alone is exceeded and one message is due.
    ProjectSettings over = s;
    // Read before the increment, because the message names the limit and not the size found: 25001
    // samples are told as "more than 25000".
    const int most = over.*size;
    ++(over.*size);
    const Outcome out = validate(over);
    ASSERT_EQ(out.shown.size(), 1u) << what;
    EXPECT_NE(out.shown[0].text.find("Too many " + std::string(what) + " (more than " + std::to_string(most) + ")"),
              std::string::npos)
        << out.shown[0].text;
  }
}

// The record breaks several rules at once: a tiny A, a negative B and a species file that is not
// there. One box must appear, for the earliest check, so the validation stops at its first error.
// Moving a check changes which message a user sees first.
TEST(Validation, ChecksRunInTheirOrder) {
  ProjectSettings s = cca();
  s.transformation = 1;
  s.logA = 0.000001f;  // check 14 comes before the negative and unimodal constants
  s.logC = -1;
  s.speciesFile = "missing.dta";
  const Outcome out = validate(s);
  ASSERT_EQ(out.shown.size(), 1u);
  EXPECT_NE(out.shown[0].text.find("would zero"), std::string::npos);
}

// Deleting all seven variables alone is error 5131 in the table above. The product of variables 0
// and 1 still counts as a constraining variable, although both of its factors are deleted.
TEST(Validation, ProductTermKeepsAConstrainedAnalysisPossible) {
  ProjectSettings s = cca();
  s.delEnv = {0, 1, 2, 3, 4, 5, 6};
  s.envProducts = {{0, 1}};
  EXPECT_TRUE(validate(s, false, false).valid);
}

// A B of 0.5 lies between the two lower limits: a linear method accepts it from 0 and warns, while
// a unimodal one needs at least 1 and gives error 5142.
TEST(Validation, SmallLogConstantsOnlyWarnForLinearMethods) {
  ProjectSettings s = cca();
  s.analysisType = 1;
  s.scalingCode = 1;
  s.logC = 0.5f;
  Outcome out = validate(s);
  EXPECT_TRUE(out.valid);
  ASSERT_EQ(out.shown.size(), 1u);
  EXPECT_EQ(out.shown[0].text,
            gradwin::numberedText("Project warning:\r\nLog-transformation might fail\r\n if some species data values "
                                  "are zero",
                                  5141));
  // The warning follows the same rule as the errors: 5141 - 2110 = 3031.
  EXPECT_EQ(out.shown[0].help, 3031);
  // Boxes are still allowed here, so the silence comes from the warn argument alone.
  EXPECT_TRUE(validate(s, true, false).shown.empty());
}

// Sizes are measured against the smallest block that has samples. Of 4, 6, 0 and 8, the 8 is twice
// 4 and passes, the empty block is passed over, and 6 leaves 2 over, so block 2 is the one named.
// Blocks are counted from 1 in the text.
TEST(Validation, BlocksNotMultiplesOfTheSmallestWarnOncePerBlock) {
  ProjectSettings s = cca();
  s.covarFile = "valley_cov.dta";
  s.nCovar = 2;
  s.permutationTest = true;
  s.permutationType = 4;
  s.restrictionType = 2;
  s.blockCovar = {0};
  s.nBlocks = 4;
  s.blockSizes = {4, 6, 0, 8};
  const Outcome out = validate(s);
  EXPECT_TRUE(out.valid);
  ASSERT_EQ(out.shown.size(), 1u);
  EXPECT_EQ(out.shown[0].text,
            "Project warning:\r\nSizes of permutation blocks are not compatible:\r\nblock 2 of 6 samples is no "
            "multiple of block 1 of 4");
  EXPECT_EQ(out.shown[0].help, 3159);
  // The same sizes under this restriction give no warning, so the demand for multiples depends on
  // the restriction type.
  s.restrictionType = 1;
  EXPECT_TRUE(validate(s).shown.empty());
}

// A layout that the engine would stop at names its block and what does not fit.
TEST(Validation, ALayoutThatDoesNotFitABlockIsNamed) {
  // Blocks of 6 and 14 samples are chosen so that the first fits each layout below and the second
  // does not. These are warnings: the project stays valid and the box names the block at fault.
  ProjectSettings s = cca();
  s.covarFile = "valley_cov.dta";
  s.nCovar = 2;
  s.permutationTest = true;
  s.permutationType = 4;
  s.blockCovar = {0};
  s.nBlocks = 2;
  s.blockSizes = {6, 14};
  const std::string heading = "Project warning:\r\nSizes of permutation blocks are not compatible:\r\n";
  // Fields of the design that a case does not name keep their defaults. In the first case 6
  // samples make 3 rows of 2, but 14 do not divide by 3. In the third, one split-plot per whole
  // plot turns the 14 samples into 14 whole plots, which again make no 3 rows. In the last, both
  // blocks divide by 2, so the layout fits, but 14 is no multiple of 6.
  const struct {
    int restriction;
    BlockRestriction design;
    std::string said;
  } cases[] = {
      {2, {.gridRows = 3}, "block 2 of 14 samples make no rectangle of 3 rows"},
      {3, {.splitsPerWhole = 3}, "block 2 of 14 samples make no whole plots of 3 split-plots"},
      {3, {.gridRows = 3, .splitsPerWhole = 1, .wholePlotExch = 2},
       "block 2 of 14 samples: its 14 whole plots make no rectangle of 3 rows"},
      {-2, {.gridRows = 2}, "block 2 of 14 samples is no multiple of block 1 of 6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    s.restrictionType = c.restriction;
    // One design per block, both alike, so that the sizes alone decide which block is named.
    s.blockRestrictions.assign(2, c.design);
    const Outcome out = validate(s);
    EXPECT_TRUE(out.valid);
    ASSERT_EQ(out.shown.size(), 1u);
    EXPECT_EQ(out.shown[0].text, heading + c.said);
  }
}

// Two findings that leave a project usable but deserve a word. The first is a note with the
// information style, about passive variables combined with a forward selection; the second names a
// variable that serves as covariable and env. variable at once.
TEST(Validation, NotesOnPassiveVariablesAndSharedVariables) {
  ProjectSettings s = cca();
  s.supplFile = "valley_env.dta";
  s.nSuppl = 7;
  s.forwardSelection = true;
  Outcome out = validate(s);
  ASSERT_EQ(out.shown.size(), 1u);
  // The note says what the run does with them.
  EXPECT_EQ(out.shown[0].text, "Project note:\r\nPassive variables are analysed after\r\n forward selection, against the "
                               "axes\r\n  of the selected variables");
  EXPECT_EQ(out.shown[0].help, 3041);
  EXPECT_EQ(out.shown[0].style, gradwin::kBoxInformation);

  // Starts again from the base record, so that the passive variables and the forward selection of
  // the first half do not bring their note again.
  s = cca();
  s.covarFile = s.envFile;
  s.nCovar = 7;
  s.envNames = {"Moisture", "SoilDpth", "pH", "Hayfield", "Pasture", "Fallow", "Reserve"};
  // Both lists number the variables of the same file. Deleting 0 to 3 leaves 4, 5 and 6 as env.
  // variables, and deleting 4 and 5 leaves 0 to 3 and 6 as covariables. The one left in both is 6,
  // "Reserve".
  s.delEnv = {0, 1, 2, 3};
  s.delCovar = {4, 5};
  out = validate(s);
  ASSERT_EQ(out.shown.size(), 1u);
  EXPECT_EQ(out.shown[0].text, "Project error:\r\nVariable 'Reserve' was left both in\r\ncovariable and env.variable "
                               "data\r\nThis might produce problems in the analysis.");
  EXPECT_EQ(out.shown[0].help, 3042);
  // Despite its "Project error" heading, this message goes with the warnings: it is silent when
  // warnings are off.
  EXPECT_TRUE(validate(s, true, false).shown.empty());
}

}  // namespace

// Numbers a CON file may hold that the loaded data files do not have: each kind of item has
// its own message, which names every such number once.
TEST(Validation, ItemNumbersOutsideTheirDataFiles) {
  // Holds the whole text with its heading, unlike the table of errors above; the message number is
  // added when the texts are compared.
  struct Case {
    const char* name;
    std::function<void(ProjectSettings&)> edit;
    const char* text;
    long number;
  };
  // The record counts items from 0 and the messages count from 1, so a stored 99998 is told as
  // 99999. It is stored twice and named once, while sample 2 lies within the file and is left out.
  const Case cases[] = {
      {"deleted sample", [](ProjectSettings& s) { s.delSamples = {2, 99998, 99998}; },
       "Project error:\r\nSample number(s) 99999\r\nnot in the species data (30 samples)", 5240},
      {"passive and weighted samples", [](ProjectSettings& s) {
         // Numbers from different lists of the same kind meet in one message, the passive samples
         // before the weighted ones. 30 is one past the last of 30 samples, and -1 becomes 0 in
         // the text.
         s.supplSamples = {30};
         s.sampleWeights = {{-1, 2.0f}};
       },
       "Project error:\r\nSample number(s) 31, 0\r\nnot in the species data (30 samples)", 5240},
      {"species weight", [](ProjectSettings& s) { s.speciesWeights = {{32, 0.5f}}; },
       "Project error:\r\nSpecies number(s) 33\r\nnot in the species data (32 species)", 5241},
      {"deleted env. variable", [](ProjectSettings& s) { s.delEnv = {499}; },
       "Project error:\r\nEnv.variable number(s) 500\r\nnot in the environmental data (7 variables)", 5242},
      {"env. product", [](ProjectSettings& s) { s.envProducts = {{0, 98}}; },
       "Project error:\r\nEnv.variable number(s) 1x99\r\nnot in the environmental data (7 variables)", 5242},
      {"block covariable", [](ProjectSettings& s) {
         s.covarFile = "valley_cov.dta";
         s.nCovar = 2;
         s.blockCovar = {2};
       },
       "Project error:\r\nCovariable number(s) 3\r\nnot in the covariables data (2 covariables)", 5243},
      {"passive product", [](ProjectSettings& s) {
         s.supplFile = "valley_env.dta";
         s.nSuppl = 7;
         // A product is told whole, as 9x2, even though its second factor is in the file. Number 7
         // would be the product itself; 8 lies beyond both the seven variables and that product.
         s.supplProducts = {{8, 1}};
       },
       "Project error:\r\nPassive variable number(s) 9x2\r\nnot in the passive variables data (7 variables)", 5244},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectSettings s = cca();
    c.edit(s);
    const Outcome o = validate(s);
    EXPECT_FALSE(o.valid);
    ASSERT_EQ(o.shown.size(), 1u);
    EXPECT_EQ(o.shown[0].text, gradwin::numberedText(c.text, c.number));
    // These messages have no help topic.
    EXPECT_EQ(o.shown[0].help, 0);
  }
  // Numbers within the files pass.
  ProjectSettings inside = cca();
  // The first and the last number of each file, 0 and 29 of 30 samples and 0 and 6 of 7 variables,
  // guard the limits against being off by one.
  inside.delSamples = {0, 29};
  inside.envProducts = {{0, 6}};
  EXPECT_TRUE(validate(inside, false, false).valid);
}
