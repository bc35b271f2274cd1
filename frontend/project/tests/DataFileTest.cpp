// The data files of a project: the text checks, sizes and labels through the reader
// library, the files checked against each other, and the permutation blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "format/InputFile.h"
#include "project/DataFileCheck.h"
#include "project/DataFileLoading.h"
#include "project/tests/ValleyProjects.h"
#include "tests/ProcessRun.h"
#include "testing/ReaderVerdicts.h"
#include "project/tests/ReaderServices.h"
#include "testing/TempFolder.h"
#include "testing/LowerCaseFormat.h"
#include "testing/MadeLocale.h"

namespace {

namespace fs = std::filesystem;
using gradwin::ProjectDocument;

// Feeds project data files, whole or deliberately damaged, to the text check, the reader library
// and the project record, and compares what comes back with known sizes, labels and messages.
// Message boxes are recorded instead of shown, and a test sets the answers the code under test
// will receive. The loading tests start from a project that only names its files; `checkDataFiles`
// fills in the counts and names, and `computeBlocks` is called after it because it works on that
// record. Tests that alter a data file do so in a folder made for the test.
TEST(DataFileText, TableOfFixtures) {
  // The reader's limit, so that the check takes every file the engine and the reader read.
  const std::string longest(fmtio::kMaxInputLine, 'x');
  // The refusal says the limit, so the user knows how to wrap the file.
  const std::string tooLong = gradwin::numberedText("Line 2 too long in file\r\n\"f.dta\"\r\nA line may hold at most " +
                                                        std::to_string(fmtio::kMaxInputLine) +
                                                        " characters: wrap the longer lines first.",
                                                    5634);
  // `answers` holds the replies to the boxes in order, and `shown` the expected texts; an empty
  // `shown` demands that no box appears. The length cases pin down that line ends are not counted:
  // the longest line still passes with CR LF after it, while one more character is refused even
  // when the file stops without a newline.
  const struct {
    const char* what;
    std::string text;
    std::vector<int> answers;
    bool accepted;
    std::vector<std::string> shown;
  } cases[] = {
      {"a species line of 305 characters", "title\n" + std::string(305, '1') + "\n", {}, true, {}},
      {"the longest line", "title\n" + longest + "\n", {}, true, {}},
      {"one character more", "title\n" + longest + "x\n", {}, false, {tooLong}},
      {"one more on a last line without its end", "title\n" + longest + "x", {}, false, {tooLong}},
      {"CR LF line ends", "title\r\n" + longest + "\r\n", {}, true, {}},
      {"lines ended by CR", "title\rline\r\n", {}, false, {gradwin::numberedText("File \"f.dta\"\r\n is not regular text file", 5633)}},
      {"form feed", "title\nabcd\fef\n", {}, false,
       {gradwin::numberedText("File \"f.dta\"\r\n has non-printable character  c\r\non line 2, column 5", 5635)}},
      {"characters above 127", "titl\xe9\n\xff\n", {}, true, {}},
      {"TABs accepted once", "t\na\tb\n\t\n", {gradwin::kButtonYes}, true,
       {"File \"f.dta\"\r\n contains TAB character(s)\r\n Is that permissible?"}},
      {"TABs refused", "t\na\tb\n", {gradwin::kButtonNo}, false,
       {"File \"f.dta\"\r\n contains TAB character(s)\r\n Is that permissible?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fakes::RecordingBoxes boxes;
    boxes.answers.assign(c.answers.begin(), c.answers.end());
    std::istringstream in(c.text);
    EXPECT_EQ(gradwin::checkDataFileText(in, "f.dta", &boxes), c.accepted);
    // Must stop the case on a mismatch, because the loop below indexes `boxes.shown` by the
    // expected count and would read past its end.
    ASSERT_EQ(boxes.shown.size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(boxes.shown[i].text, c.shown[i]);
    if (c.accepted) {
      std::string first;
      EXPECT_TRUE(std::getline(in, first));  // back at the start
      // `getline` strips the LF but leaves a CR, and so does the `substr`: in the CR LF case both
      // sides are "title\r".
      EXPECT_EQ(first, c.text.substr(0, c.text.find('\n')));
    }
  }
}

// The answer to the TAB question holds for one file and is not remembered for the next.
TEST(DataFileText, TabQuestionIsAskedAgainForTheNextFile) {
  fakes::RecordingBoxes boxes;
  boxes.answers = {gradwin::kButtonYes, gradwin::kButtonYes};
  for (int file = 0; file < 2; ++file) {
    // Two lines hold a TAB, so asking per line would give four boxes over the two passes; the two
    // expected below mean one question per file.
    std::istringstream in("t\n\ta\n\tb\n");
    EXPECT_TRUE(gradwin::checkDataFileText(in, "f.dta", &boxes));
  }
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].help, 3118);
  EXPECT_EQ(boxes.shown[0].style, gradwin::kBoxYesNo | gradwin::kBoxQuestion);
}

TEST(DataFileInfo, ExampleFilesGiveTheirSizesAndLabels) {
  fakes::Services services;
  const fs::path examples(GRADIX_EXAMPLES_DIR);
  auto species = gradwin::readDataFileInfo(examples / "valley_species.dta", "valley_species.dta", services.forDocument());
  ASSERT_TRUE(species);
  EXPECT_EQ(species->nSamples, 30);
  EXPECT_EQ(species->nVars, 32);
  // Labels keep their padding to eight characters: "R01" is followed by five blanks. Code that
  // compares or prints labels has to reckon with them.
  EXPECT_EQ(species->sampleLabels.front(), "R01     ");
  EXPECT_EQ(species->sampleLabels.back(), "R30     ");
  EXPECT_FALSE(species->solutionFile);
  EXPECT_EQ(services.progress.shown, std::vector<std::string>{"PARSING DATA FILE|valley_species.dta"});
  EXPECT_EQ(services.progress.opened, 0);

  auto env = gradwin::readDataFileInfo(examples / "valley_env.dta", "valley_env.dta", services.forDocument());
  ASSERT_TRUE(env);
  // "SoilDpth" fills all eight places, while "pH" carries six blanks.
  EXPECT_EQ(env->varLabels, (std::vector<std::string>{"Moisture", "SoilDpth", "pH      ", "Hayfield", "Pasture ",
                                                      "Fallow  ", "Reserve "}));
  EXPECT_TRUE(services.boxes.shown.empty());
}

// gradwin takes the user's locale: a format line in lower case reads under a Turkish one too.
TEST(DataFileInfo, ALowerCaseFormatReadsUnderATurkishLocale) {
  const auto& turkish = testfolder::madeLocale("tr_TR");
  if (turkish.missing) GTEST_SKIP() << *turkish.missing;
  // Has to be a named object: a temporary would be destroyed at the end of the statement, before
  // the file is read. The capital of "i" is a dotted letter in Turkish, so a format letter raised
  // by the user's locale would not match a plain "I".
  testfolder::UnderLocale under(turkish);
  ASSERT_TRUE(under.taken());
  fakes::Services services;
  const auto env = gradwin::readDataFileInfo(readertest::lowerCaseFormatFile(testfolder::make()),
                                             readertest::kLowerCaseFormatFile, services.forDocument());
  // Comes before the assertion on `env`, so that a refusal's own words reach the test log before
  // the test stops.
  for (const auto& box : services.boxes.shown) ADD_FAILURE() << box.text;
  ASSERT_TRUE(env);
  EXPECT_EQ(env->nSamples, 30);
  EXPECT_EQ(env->nVars, 7);
  EXPECT_EQ(env->varLabels.front(), "Moisture");
}

TEST(DataFileInfo, SolutionFileHasNoSampleLabels) {
  const fs::path dir = examples::valleyFolder();
  // The solution file is a product of the engine, so the engine runs first in the example's
  // folder; without a successful run there would be nothing valid to read.
  ASSERT_EQ(testprocess::run(GRADIX_PROGRAM, {"valley.con"}, "", dir.string()).exitStatus, 0);
  fakes::Services services;
  services.boxes.answers = {gradwin::kButtonYes};  // its tables are TAB-separated
  auto sol = gradwin::readDataFileInfo(dir / "valley.sol", "valley.sol", services.forDocument());
  ASSERT_TRUE(sol);
  EXPECT_TRUE(sol->solutionFile);
  EXPECT_EQ(sol->nVars, 4);
  // The labels are eight blanks each rather than empty strings, so they keep the width of ordinary
  // labels.
  for (const std::string& label : sol->sampleLabels) EXPECT_EQ(label, std::string(8, ' '));
}

// A reader library that cannot be loaded is named with the loader's reason, so the user can
// tell a missing file from a broken one.
TEST(DataFileInfo, AMissingReaderLibraryIsShownWithTheLoadersReason) {
  fakes::Services services;
  gradwin::ReaderLibrary missing("libgradix-no-such-reader.so");
  ASSERT_FALSE(missing.loaded());
  gradwin::DocumentServices document = services.forDocument();
  // Only the reader is exchanged; the boxes stay those of `services`, where the message is looked
  // for below.
  document.reader = &missing;
  const fs::path species = fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta";
  EXPECT_FALSE(gradwin::readDataFileInfo(species, "valley_species.dta", document));
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].text,
            gradwin::numberedText("Data file:valley_species.dta\r\n Cannot load the reader library libgraddat.so: " +
                                      missing.loaded().reason(),
                                  5638));
  // The message itself speaks of libgraddat.so, so the name of the library actually tried can
  // reach the user only through the loader's reason.
  EXPECT_NE(missing.loaded().reason().find("libgradix-no-such-reader.so"), std::string::npos);
}

TEST(DataFileInfo, FailuresAreShownWithTheirNumbers) {
  const fs::path dir = testfolder::make();
  fakes::Services services;
  EXPECT_FALSE(gradwin::readDataFileInfo(dir / "missing.dta", "missing.dta", services.forDocument()));
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].text,
            gradwin::numberedText("Cannot open file:\r\nmissing.dta\r\nNo such file or directory", 5636));
  EXPECT_EQ(services.boxes.shown[0].help, 3120);

  // A FIFO would block the front-end and /dev/zero never ends: neither is opened.
  const fs::path fifo = dir / "fifo.dta";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO, a device and a folder get the same refusal. Each is passed under the name "x.dta",
  // which shows that the message uses the given name and not the path.
  for (const fs::path& special : {fifo, fs::path("/dev/zero"), dir}) {
    // One `services` serves the whole test, so earlier boxes are dropped to let the count below
    // speak for this call alone.
    services.boxes.shown.clear();
    EXPECT_FALSE(gradwin::readDataFileInfo(special, "x.dta", services.forDocument()));
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    EXPECT_EQ(services.boxes.shown[0].text, gradwin::numberedText("Cannot open file:\r\nx.dta\r\nNot a regular file", 5636));
  }

  // A file whose reads fail (a failing disk) is named with the reason, never taken as empty.
  const fs::path failing = dir / "failing.dta";
  // On Linux this opens as a regular file, but reading from its start fails with an input/output
  // error because nothing is mapped at address zero. It therefore passes the file type check and
  // fails at the read.
  fs::create_symlink("/proc/self/mem", failing);
  services.boxes.shown.clear();
  EXPECT_FALSE(gradwin::readDataFileInfo(failing, "failing.dta", services.forDocument()));
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].text,
            gradwin::numberedText("Cannot open file:\r\nfailing.dta\r\nInput/output error", 5636));

  const std::string name = "abcdefghij_klmnopqrst_uvwx.dta";  // 30 characters
  testfolder::write(dir / name, "title\n(I5,Q5)\n1\n    1    1\n    0\n");
  services.boxes.shown.clear();
  EXPECT_FALSE(gradwin::readDataFileInfo(dir / name, name, services.forDocument()));
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  const std::string& text = services.boxes.shown[0].text;
  // Of a long name the last 20 characters are shown: the 30 here lose "abcdefghij", leaving
  // "_klmnopqrst_uvwx.dta".
  const std::string head = gradwin::numberedText("Data file:_klmnopqrst_uvwx.dta\r\n ", 5638);
  EXPECT_EQ(text.substr(0, head.size()), head) << text;
  // The head ends in a blank, so a last character other than a blank proves that the reader's
  // reason follows it.
  EXPECT_NE(text.back(), ' ');
  EXPECT_EQ(services.boxes.shown[0].help, 3122);
}

// The reader's refusals and its warnings reach the user, each naming what is wrong.
TEST(DataFileInfo, TheReadersRefusalAndWarningAreShown) {
  const fs::path dir = testfolder::make();
  for (const readertest::Verdict& v : readertest::verdicts()) {
    SCOPED_TRACE(v.name);
    testfolder::write(dir / v.name, v.text);
    fakes::Services services;
    const auto info = gradwin::readDataFileInfo(dir / v.name, v.name, services.forDocument());
    // A verdict without a refusal is a mere warning: the file is still read and its info returned.
    // With a refusal nothing is returned. One box is shown in either case.
    EXPECT_EQ(info.has_value(), v.refusal.empty());
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    if (info) {
      EXPECT_EQ(info->varLabels.front(), "Achillea");
      // A warning carries no message number, unlike the refusal below, which ends in 5638.
      EXPECT_EQ(services.boxes.shown[0].text, "File \"" + std::string(v.name) + "\"\r\n " + v.warning);
      EXPECT_EQ(services.boxes.shown[0].style, gradwin::kBoxExclamation);
    } else {
      EXPECT_EQ(services.boxes.shown[0].text,
                gradwin::numberedText("Data file:" + std::string(v.name) + "\r\n " + v.refusal, 5638));
    }
  }
}

// A project of the example with the data files named but not yet loaded.
ProjectDocument unloaded(fakes::Services& services, const fs::path& dir, int analysisType) {
  ProjectDocument doc(services.forDocument());
  // Gives the document its folder, in which the bare file names below are looked up.
  doc.setPath(dir / "project.con");
  gradwin::ProjectSettings& s = doc.settings();
  s.speciesFile = "valley_species.dta";
  s.envFile = "valley_env.dta";
  s.covarFile = "valley_cov.dta";
  s.solFile = "valley.sol";
  s.analysisType = analysisType;
  return doc;
}

// A copy of the example's environmental file with only the given samples.
void writeEnvironment(const fs::path& path, int samples, const std::string& firstLabel) {
  std::istringstream in(testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_env.dta"));
  std::ostringstream out;
  std::string line;
  // The three lines before the records are copied unchanged.
  for (int i = 0; i < 3 && std::getline(in, line); ++i) out << line << '\n';
  // Covers the 30 sample records and the line that closes them, at index 30. With 25 samples,
  // indices 0 to 24 and 30 are written, so the shortened file is still properly closed.
  for (int i = 0; i < 31 && std::getline(in, line); ++i)
    if (i < samples || i == 30) out << line << '\n';
  std::getline(in, line);
  out << line << '\n';
  std::string labels;
  for (int i = 1; i <= samples; ++i) {
    char label[32];
    // Three characters and five blanks make the eight of a label; `firstLabel` must be padded to
    // eight by the caller, or all labels after it would shift.
    std::snprintf(label, sizeof label, "R%02d     ", i);
    labels += i == 1 ? firstLabel : std::string(label);
    // Ten labels go on a line, so 25 samples give lines of 10, 10 and 5. At 30 both conditions
    // hold, but a single line end is added.
    if (i % 10 == 0 || i == samples) labels += '\n';
  }
  out << labels;
  testfolder::write(path, out.str());
}

TEST(DataFileLoading, ExampleFilesFillTheRecord) {
  fakes::Services services;
  ProjectDocument doc = unloaded(services, examples::valleyFolder(), 5);
  ASSERT_TRUE(gradwin::checkDataFiles(doc));
  const gradwin::ProjectSettings& s = doc.settings();
  EXPECT_EQ(s.nSamples, 30);
  EXPECT_EQ(s.nSpecies, 32);
  EXPECT_EQ(s.nEnv, 7);
  EXPECT_EQ(s.nCovar, 2);
  EXPECT_EQ(s.nEnvMissing, 0);
  EXPECT_EQ(s.covarNames, (std::vector<std::string>{"Year    ", "Effort  "}));
  EXPECT_EQ(s.sampleNames.size(), 30u);
  EXPECT_TRUE(services.boxes.shown.empty());
}

TEST(DataFileLoading, EnvironmentalFileWithFewerSamples) {
  const fs::path dir = examples::valleyFolder();
  writeEnvironment(dir / "valley_env.dta", 25, "R01     ");
  fakes::Services services;
  ProjectDocument doc = unloaded(services, dir, 5);
  // Leaves the species and environmental files as the only ones compared.
  doc.settings().covarFile.clear();
  ASSERT_TRUE(gradwin::checkDataFiles(doc));
  // 30 species samples less 25 environmental records.
  EXPECT_EQ(doc.settings().nEnvMissing, 5);
}

TEST(DataFileLoading, DifferingSampleNamesNeedTheUsersYes) {
  for (const int answer : {gradwin::kButtonYes, gradwin::kButtonNo}) {
    const fs::path dir = examples::valleyFolder();
    writeEnvironment(dir / "valley_env.dta", 30, "Plot1   ");
    fakes::Services services;
    services.boxes.answers = {answer};
    ProjectDocument doc = unloaded(services, dir, 5);
    doc.settings().covarFile.clear();
    // The answer decides the outcome: yes accepts the files as they are, no makes the whole check
    // fail.
    EXPECT_EQ(gradwin::checkDataFiles(doc), answer == gradwin::kButtonYes);
    ASSERT_GE(services.boxes.shown.size(), 1u);
    EXPECT_EQ(services.boxes.shown[0].text, "Sample names in species and env. data\n\r do not match: is that permissible?");
    if (answer == gradwin::kButtonYes) {
      EXPECT_EQ(doc.settings().nEnvMissing, 0);
    } else {
      ASSERT_EQ(services.boxes.shown.size(), 2u);
      EXPECT_EQ(services.boxes.shown[1].text,
                gradwin::numberedText("Sample name 'Plot1   ' from env. data\n\r not found in the species data", 5186));
      // After a no, the environmental data do not stay half loaded in the record.
      EXPECT_EQ(doc.settings().nEnv, 0);
    }
  }
}

TEST(DataFileLoading, ConstrainedAnalysisWithoutEnvironmentalDataBecomesIndirect) {
  // Each pair is the type before and after. The step is not a fixed subtraction: 2 becomes 1 and 5
  // becomes 4, but 9 becomes 7.
  for (const auto& [type, indirect] : {std::pair{2, 1}, std::pair{5, 4}, std::pair{9, 7}}) {
    fakes::Services services;
    ProjectDocument doc = unloaded(services, examples::valleyFolder(), type);
    doc.settings().envFile.clear();
    ASSERT_TRUE(gradwin::checkDataFiles(doc));
    EXPECT_EQ(doc.settings().analysisType, indirect);
    ASSERT_EQ(services.boxes.shown.size(), 1u);
    EXPECT_EQ(services.boxes.shown[0].help, 3083);
  }
}

// Each message names the file, as the project's folder makes it, and says why it cannot be read.
TEST(DataFileLoading, MissingFilesAreNamed) {
  const struct {
    // A plain function pointer suffices because the lambdas below capture nothing.
    void (*edit)(gradwin::ProjectSettings&);
    const char* text;
    int number;
  } cases[] = {
      {[](auto& s) { s.speciesFile = "none.dta"; }, "Species data file not accessible!", 5187},
      {[](auto& s) { s.speciesFile.clear(); }, "Species data file not accessible!", 5187},
      {[](auto& s) { s.envFile = "none.dta"; }, "Environmental data file not accessible!", 5189},
      {[](auto& s) { s.covarFile = "none.dta"; }, "Covariable data file not accessible!", 5191},
      {[](auto& s) { s.supplFile = "none.dta"; }, "Passive variables file not accessible!", 5195},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    fakes::Services services;
    const fs::path folder = examples::valleyFolder();
    ProjectDocument doc = unloaded(services, folder, 5);
    c.edit(doc.settings());
    // An empty species name occurs only in the case that clears it; the other cases all name
    // "none.dta", so one expression serves them.
    const std::string details = doc.settings().speciesFile.empty()
                                    ? "\r\nNo file name was given"
                                    : "\r\n\"" + (folder / "none.dta").string() + "\"\r\nNo such file or directory";
    EXPECT_FALSE(gradwin::checkDataFiles(doc));
    ASSERT_FALSE(services.boxes.shown.empty());
    // The last box is examined, as others may precede it.
    EXPECT_EQ(services.boxes.shown.back().text, gradwin::numberedText(c.text + details, c.number));
  }
}

TEST(DataFileLoading, BlocksOfTheSurveyYears) {
  fakes::Services services;
  ProjectDocument doc = unloaded(services, examples::valleyFolder(), 5);
  ASSERT_TRUE(gradwin::checkDataFiles(doc));
  gradwin::ProjectSettings& s = doc.settings();
  // Covariables are chosen by index from zero, so 0 is "Year". The five block sizes add up to the
  // 30 samples.
  s.blockCovar = {0};
  ASSERT_TRUE(gradwin::computeBlocks(doc));
  EXPECT_EQ(s.blockSizes, (std::vector<int>{5, 8, 6, 7, 4}));

  // Sample 1 (year 2017) deleted and sample 2 (2019) supplementary: their blocks shrink.
  s.delSamples = {0};
  s.supplSamples = {1};
  ASSERT_TRUE(gradwin::computeBlocks(doc));
  // The first two blocks lose one sample each, from 5 to 4 and from 8 to 7, which leaves 28 active
  // samples.
  EXPECT_EQ(s.blockSizes, (std::vector<int>{4, 7, 6, 7, 4}));

  // Without usable covariables one block holds the active samples.
  s.delCovar = {0, 1};
  ASSERT_TRUE(gradwin::computeBlocks(doc));
  EXPECT_EQ(s.nBlocks, 1);
  EXPECT_EQ(s.blockSizes, std::vector<int>{28});
  // The choice of "Year" is dropped too, since that covariable is now deleted.
  EXPECT_TRUE(s.blockCovar.empty());
}

TEST(DataFileLoading, SamplesMissingFromTheCovariablesBelongToNoBlock) {
  const fs::path dir = examples::valleyFolder();
  std::istringstream in(testfolder::read(dir / "valley_cov.dta"));
  std::ostringstream out;
  std::string line;
  // Index 3 is the first record after three heading lines.
  for (int i = 0; std::getline(in, line); ++i)
    if (i != 3) out << line << '\n';  // no record for sample 1
  testfolder::write(dir / "valley_cov.dta", out.str());
  fakes::Services services;
  ProjectDocument doc = unloaded(services, dir, 5);
  ASSERT_TRUE(gradwin::checkDataFiles(doc));
  doc.settings().blockCovar = {0};
  ASSERT_TRUE(gradwin::computeBlocks(doc));
  int total = 0;
  for (int size : doc.settings().blockSizes) total += size;
  // 30 samples less the one without a covariable record. It is left out of the blocks, not put
  // into one of its own.
  EXPECT_EQ(total, 29);
}

TEST(DataFileLoading, ReaderFailureOfTheBlocksIsShown) {
  const fs::path dir = examples::valleyFolder();
  fakes::Services services;
  ProjectDocument doc = unloaded(services, dir, 5);
  ASSERT_TRUE(gradwin::checkDataFiles(doc));
  doc.settings().blockCovar = {0};
  // Damaged only after `checkDataFiles` succeeded, so the failure shows that `computeBlocks` reads
  // the covariable file again and does not rely on the earlier load.
  testfolder::write(dir / "valley_cov.dta", "title\n(I5,Q5)\n2\n");
  EXPECT_FALSE(gradwin::computeBlocks(doc));
  // A failed computation leaves no blocks in the record.
  EXPECT_EQ(doc.settings().nBlocks, 0);
  ASSERT_EQ(services.boxes.shown.size(), 1u);
  EXPECT_EQ(services.boxes.shown[0].help, 3110);
}

}  // namespace
