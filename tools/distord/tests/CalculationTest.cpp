#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "distord/core/Calculation.h"
#include "DataFileReading.h"
#include "distord/core/DistanceMeasure.h"
#include "distord/core/PcoaOutputFile.h"
#include "distord/core/PrincipalCoordinates.h"
#include "io/KnownFiles.h"
#include "testing/GeneratedLabels.h"
#include "testing/KnownFileSamples.h"
#include "testing/RecordingPrompt.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"
#include "common/tests/TestReader.h"
#include "distord/tests/TestTables.h"
#include "distord/core/WorkEstimate.h"

namespace fs = std::filesystem;

namespace {

const char* const kFiveSamples =
    "A\tB\tC\tD\tE\n"
    "0\t3\t4\t5\t4\n"
    "3\t0\t5\t4\t5\n"
    "4\t5\t0\t3\t2\n"
    "5\t4\t3\t0\t3\n"
    "4\t5\t2\t3\t0\n";

struct Outcome {
  std::optional<std::string> report;
  platformtest::RecordingPrompt prompt;
};

Outcome calculate(const distord::DistordOptions& options, std::deque<bool> answers = {}) {
  Outcome run;
  run.prompt.answers = std::move(answers);
  run.report = distord::calculate(options, toolstest::reader(), run.prompt);
  return run;
}

distord::DistordOptions matrixOptions() {
  distord::DistordOptions options;
  options.inputPath = distordtest::testFile("matrix.txt", kFiveSamples);
  options.matrixInput = true;
  options.outputPath = fs::path(options.inputPath).replace_filename("pcoa.dta").string();
  fs::remove(options.outputPath);
  return options;
}

}  // namespace

TEST(Calculation, ChecksThePathsFirstInOrder) {
  distord::DistordOptions options = matrixOptions();
  const std::string input = options.inputPath;

  // Every message about a file names it, with the reason.
  const std::string folder = fs::path(input).parent_path().string();
  const struct {
    std::string input;
    std::string message;
  } refused[] = {
      {"", "Cannot open the specified input file!\r\nNo file was named."},
      {folder, "Cannot open the specified input file!\r\n" + folder + ": it is a folder, not a file"},
      {folder + "/none.txt", "Cannot open the specified input file!\r\n" + folder + "/none.txt: there is no such file"},
  };
  for (const auto& c : refused) {
    options.inputPath = c.input;
    EXPECT_EQ(calculate(options).prompt.texts(), std::vector<std::string>{c.message});
  }

  options.inputPath = input;
  const std::string output = options.outputPath;
  options.outputPath = "";
  EXPECT_EQ(calculate(options).prompt.texts(), std::vector<std::string>{"No output file specified!"});

  options.outputPath = output;
  std::ofstream(output) << "keep me";
  Outcome declined = calculate(options, {false});
  EXPECT_FALSE(declined.report);
  ASSERT_EQ(declined.prompt.shown.size(), 1u);
  EXPECT_TRUE(declined.prompt.shown[0].question);
  EXPECT_TRUE(declined.prompt.shown[0].noByDefault);  // Return keeps the file
  EXPECT_EQ(declined.prompt.shown[0].text, "Specified output file\r\n" + output + "\r\nalready exists! Overwrite it?");
  EXPECT_EQ(distordtest::fileText(output), "keep me");

  Outcome accepted = calculate(options, {true});
  EXPECT_TRUE(accepted.report);
  EXPECT_NE(distordtest::fileText(output), "keep me");
}

// The output never replaces the run's own input, by any name or link, nor the initialization
// file, even where the save dialog agreed to the name before the input was changed; a file of the
// suite's own is asked about by what it is. Each refused or declined file is left as it was.
TEST(Calculation, AnOutputThatIsTheInputOrAKnownFileIsRefusedOrAskedAboutByWhatItIs) {
  distord::DistordOptions options = matrixOptions();
  const fs::path folder = fs::path(options.inputPath).parent_path();
  fs::create_symlink(options.inputPath, folder / "linked.txt");
  testfolder::write(folder / "GRADIX.INI", "*GRADIX\n*ENDGRADIX\n");
  const std::string data = distordtest::testFile("dune.dta", distordtest::fileText(distordtest::example("valley_species.dta")));
  const auto inputRefusal = [](const std::string& output, const char* role) {
    return "Cannot write the output to\r\n" + output + "\r\nwhich is this run's " + role +
           ": the output would replace it.\r\nChoose another name.";
  };
  struct Case {
    std::string input;
    bool matrix;
    std::string output;
    std::string shown;
    bool agreed = false;  // the save dialog agreed to the output name before
  };
  std::vector<Case> cases = {
      {options.inputPath, true, options.inputPath, inputRefusal(options.inputPath, "distance matrix file")},
      {options.inputPath, true, (folder / "linked.txt").string(),
       inputRefusal((folder / "linked.txt").string(), "distance matrix file")},
      {data, false, (folder / "." / "dune.dta").string(), inputRefusal((folder / "." / "dune.dta").string(), "input data file")},
      {data, false, data, inputRefusal(data, "input data file"), true},
      {data, false, (folder / "GRADIX.INI").string(),
       "Cannot save as\r\n" + (folder / "GRADIX.INI").string() +
           "\r\nwhich is the initialization file GRADIX.INI, whose settings every analysis in its folder reads."
           "\r\nChoose another name."},
  };
  for (const fs::path& sample : knownfiles::writeSamples(folder)) {
    const std::string what = engine::knownFileText(sample);
    ASSERT_FALSE(what.empty()) << sample;
    cases.push_back({data, false, sample.string(),
                     "Specified output file\r\n" + sample.string() + "\r\nalready exists and is " + what + "! Overwrite it?"});
  }
  const auto before = platformtest::filesBelow({folder});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    options.inputPath = c.input;
    options.matrixInput = c.matrix;
    options.outputPath = c.output;
    platformtest::RecordingPrompt prompt;
    const platform::GivenConsent consent = c.agreed ? platform::GivenConsent(c.output) : platform::GivenConsent();
    EXPECT_FALSE(distord::calculate(options, toolstest::reader(), prompt, consent));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.shown});
  }
  EXPECT_EQ(platformtest::filesBelow({folder}), before);
}

TEST(Calculation, MatrixInputReportAndOutput) {
  distord::DistordOptions options = matrixOptions();
  options.lingoesCorrection = true;
  options.distanceType = 0;
  const Outcome run = calculate(options);
  ASSERT_TRUE(run.report) << (run.prompt.shown.empty() ? "" : run.prompt.shown[0].text);
  // The matrix is not Euclidean: the correction runs without a box.
  EXPECT_TRUE(run.prompt.shown.empty());
  const std::string& report = *run.report;
  const std::string head = "Principal Coordinates Analysis on matrix with distances:\r\n" + options.inputPath +
                           "\r\nThere are 5 samples\r\n*************************************\r\n"
                           "PCoA corrected for negative eigenvalues (Lingoes correction)\r\n"
                           "Eigenvalues are listed, downwards from the largest \r\npositive, on the following lines:\r\n";
  EXPECT_EQ(report.substr(0, head.size()), head);
  // Five eigenvalues on one line, the last two zero after the correction.
  const std::string values = report.substr(head.size(), 60);
  EXPECT_EQ(values.substr(36), "           0           0");
  const std::string tail = "\r\nFirst 3 are considered positive and sample\r\ncoordinates on these axes are stored in:\r\n" +
                           options.outputPath;
  EXPECT_EQ(report.substr(head.size() + 60), tail);
  const std::string output = distordtest::fileText(options.outputPath);
  // The title names the matrix file and the correction, not the measure left greyed in the dialog.
  const std::string title = output.substr(0, output.find('\n'));
  EXPECT_EQ(title.substr(0, 31), "PCoA from distance matrix file ");
  EXPECT_EQ(title.substr(title.size() - 20), ", Lingoes correction");
  EXPECT_EQ(title.find("Euclidean"), std::string::npos) << title;
  EXPECT_NE(output.find("\n(I5,1X,3F"), std::string::npos) << output;
  EXPECT_NE(output.find("\nA       B       C       D       E       \n"), std::string::npos);
}

TEST(Calculation, DataInputWithFilterTransformationAndReport) {
  distord::DistordOptions options;
  options.inputPath = distordtest::example("valley_species.dta");
  options.outputPath = distordtest::testFile("pcoa.dta", "");
  fs::remove(options.outputPath);
  options.transformation = distord::Transformation::Log;
  options.minOccurrences = 5;
  const Outcome run = calculate(options);
  ASSERT_TRUE(run.report);
  ASSERT_EQ(run.prompt.shown.size(), 1u);
  EXPECT_EQ(run.prompt.shown[0].icon, platform::MessageIcon::Information);
  EXPECT_NE(run.prompt.shown[0].text.find(" species were omitted!"), std::string::npos);
  const std::string expected = "Gradix(TM) data file:\r\n" + options.inputPath +
                               "\r\nThere are 30 samples and 32 species\r\n"
                               "Analysis is based on matrix of Bray-Curtis distances\r\n"
                               "Original data were first transformed: x' = log(x+1)\r\n"
                               "Species with less than 5 occurrences were ignored\r\n"
                               "*************************************\r\nEigenvalues";
  EXPECT_NE(run.report->find(expected), std::string::npos) << *run.report;
  EXPECT_TRUE(fs::exists(options.outputPath));

  // A threshold of all samples or more keeps every species without a box.
  options.minOccurrences = 30;
  EXPECT_TRUE(calculate(options, {true}).prompt.texts() ==
              std::vector<std::string>{"Specified output file\r\n" + options.outputPath + "\r\nalready exists! Overwrite it?"});
}

// Two names of a matrix file that their cut to a label's 8 bytes makes equal take labels of their
// own, the second numbered within the 8 bytes, and the report names it as numbered.
TEST(Calculation, NamesTheCutMakesEqualAreNumbered) {
  distord::DistordOptions options = matrixOptions();
  const std::string lekarska = "Pampeli\xc5\xa1ka l\xc3\xa9ka\xc5\x99sk\xc3\xa1";
  const std::string obecna = "Pampeli\xc5\xa1ka obecn\xc3\xa1";
  distordtest::testFile("matrix.txt", lekarska + "\t" + obecna + std::string(kFiveSamples).substr(3));
  const Outcome run = calculate(options);
  ASSERT_TRUE(run.report) << (run.prompt.shown.empty() ? "" : run.prompt.shown[0].text);
  const datafile::DataTable table = datafile::readDataTable(options.outputPath);
  ASSERT_TRUE(table.info.ok) << table.info.message;
  std::vector<std::string> labels;
  for (const datafile::Label& label : table.info.sampleLabels) labels.push_back(label.trimmed());
  EXPECT_EQ(labels, (std::vector<std::string>{"Pampeli", "Pampel#2", "C", "D", "E"}));
  EXPECT_NE(run.report->find("\r\n1 label was numbered, as a label before it has the same first 8 characters: " + obecna +
                             " to Pampel#2.\r\n1 label was cut to the 8 bytes a data file keeps of a label: " +
                             lekarska + " to Pampeli."),
            std::string::npos)
      << *run.report;
}

// Sample names in every script, of any length, in a matrix file, some of them an earlier name or
// an earlier name and more: the output reads back a label of its own for each, as named, or as
// the report gives it, cut between characters or numbered, without a word but the note of a line
// that reads whole as labels of 8 characters too (read by bytes).
TEST(Calculation, GeneratedNamesReadBackAsTheReportGivesThem) {
  std::mt19937 random(1137);
  for (std::size_t c = 0; c < readertest::propertyCases(15); ++c) {
    auto names = readertest::generatedNames(random, 4 + random() % 6);
    for (std::size_t i = 1; i < names.size(); ++i)
      if (random() % 3 == 0)
        names[i] = names[random() % i] + (random() % 2 == 0 ? "" : " " + readertest::generatedName(random));
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "\t") + name;
    // Samples on a line at 0, 1, 2, ...: Euclidean distances.
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::size_t j = 0; j < names.size(); ++j)
        text += (j == 0 ? "\n" : "\t") + std::to_string(i > j ? i - j : j - i);
    distord::DistordOptions options = matrixOptions();
    distordtest::testFile("matrix.txt", text + "\n");
    const Outcome run = calculate(options);
    ASSERT_TRUE(run.report) << (run.prompt.shown.empty() ? "" : run.prompt.shown[0].text);
    const datafile::DataTable table = datafile::readDataTable(options.outputPath);
    ASSERT_TRUE(table.info.ok) << table.info.message;
    EXPECT_EQ(readertest::notesBesides(table.info.warning, {readertest::kEitherWayNote}), "");
    std::vector<std::string> labels;
    for (const datafile::Label& label : table.info.sampleLabels) labels.push_back(label.trimmed());
    EXPECT_EQ(readertest::unreportedChange(names, labels, *run.report), "") << *run.report;
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size()) << *run.report;
  }
}

TEST(Calculation, FailuresWriteNothing) {
  distord::DistordOptions options;
  options.inputPath = distordtest::testFile("empty-sample.dta",
                                            "t\n(I5,3F5.1)\n3\n    1  1.0  2.0  0.0\n    2  0.0  0.0  0.0\n"
                                            "    3  2.0  2.0  2.0\n    0\na       b       c\ns1      s2      s3\n");
  options.outputPath = fs::path(options.inputPath).replace_filename("out.dta").string();
  fs::remove(options.outputPath);
  Outcome run = calculate(options);
  EXPECT_FALSE(run.report);
  EXPECT_EQ(run.prompt.texts(), std::vector<std::string>{"One or more empty sample(s) in data\r\nFirst is sample 2!"});
  EXPECT_FALSE(fs::exists(options.outputPath));

  options.minOccurrences = 2;  // each species occurs in one sample only
  options.inputPath = distordtest::testFile("rare.dta",
                                            "t\n(I5,3F5.1)\n3\n    1  1.0  0.0  0.0\n    2  0.0  1.0  0.0\n"
                                            "    3  0.0  0.0  2.0\n    0\na       b       c\ns1      s2      s3\n");
  run = calculate(options);
  ASSERT_EQ(run.prompt.shown.size(), 1u);
  EXPECT_EQ(run.prompt.shown[0].text, "3 species were omitted!\r\nNo species were left!");
  EXPECT_EQ(run.prompt.shown[0].icon, platform::MessageIcon::Warning);
  EXPECT_FALSE(fs::exists(options.outputPath));

  options = matrixOptions();
  options.outputPath = "/no/such/folder/out.dta";
  run = calculate(options);
  EXPECT_EQ(run.prompt.texts(), std::vector<std::string>{"Cannot create the specified output file!\r\n/no/such/folder/out.dta: "
                                                         "cannot create a temporary file beside it: No such file or directory"});

  // A matrix whose reads fail (a failing disk) is no matrix cut short.
  options = matrixOptions();
  fs::remove(options.inputPath);
  fs::create_symlink("/proc/self/mem", options.inputPath);
  run = calculate(options);
  EXPECT_EQ(run.prompt.texts(), std::vector<std::string>{"Failed to open specified input file!\r\n" + options.inputPath +
                                                         ": Input/output error"});
  EXPECT_FALSE(fs::exists(options.outputPath));
  fs::remove(options.inputPath);  // the other tests write their matrix at that name

  // What is wrong in a matrix is told with the file it is in.
  options = matrixOptions();
  options.inputPath = distordtest::testFile("short-matrix.txt", "a\tb\tc\n0\t1\t1\n");
  run = calculate(options);
  EXPECT_EQ(run.prompt.texts(), std::vector<std::string>{"Distance matrix file " + options.inputPath +
                                                         ":\r\nThere are less than 4 samples in the data!"});
  fs::remove(options.inputPath);
}

// The output named in the dialog's field against what a received folder may hold at that name:
// each is refused or asked about naming the file the write would reach, and No (Return) makes
// or replaces nothing.
TEST(Calculation, TheOutputRefusesOrAsksAboutAReceivedLinkNamingItsTarget) {
  const distord::DistordOptions matrix = matrixOptions();
  const fs::path root = fs::path(matrix.inputPath).parent_path() / "received-output";
  const fs::path received = root / "received", home = root / "home";
  fs::create_directories(received);
  fs::create_directories(home);
  const auto traps = platformtest::saveTraps(received, home, "pcoa.dta");
  platformtest::layTraps(traps);
  const auto before = platformtest::filesBelow({root});
  for (const platformtest::SaveTrap& trap : traps) {
    distord::DistordOptions options = matrix;
    options.outputPath = trap.chosen.string();
    const Outcome run = calculate(options);
    EXPECT_FALSE(run.report) << trap.what;
    ASSERT_EQ(run.prompt.shown.size(), 1u) << trap.what;
    EXPECT_NE(run.prompt.shown[0].text.find(trap.named), std::string::npos) << trap.what << ": " << run.prompt.shown[0].text;
  }
  EXPECT_EQ(platformtest::filesBelow({root}), before);
  fs::remove_all(root);
}

// A cancel at any stage ends the calculation with no box and no file; the next report of the
// progress after the cancel is where it stops (for the writing stage: before the written file
// replaces the target, which leaves no temporary file either).
TEST(Calculation, ACancelAtAnyStageLeavesNoFile) {
  for (const char* stage : {distord::kReadingStage, distord::kDistanceStage, distord::kReductionStage, distord::kAxesStage,
                            distord::kWritingStage}) {
    distord::DistordOptions options;
    options.inputPath = distordtest::example("valley_species.dta");
    options.outputPath = distordtest::testFile("pcoa.dta", "");
    fs::remove(options.outputPath);
    std::vector<std::string> stages;
    platform::WorkProgress* self = nullptr;
    platform::WorkProgress progress([&](const std::string& now, int) {
      if (stages.empty() || stages.back() != now) stages.push_back(now);
      if (now == stage) self->cancel();
    });
    self = &progress;
    platformtest::RecordingPrompt prompt;
    EXPECT_FALSE(distord::calculate(options, toolstest::reader(), prompt, {}, progress)) << stage;
    EXPECT_TRUE(progress.cancelled());
    EXPECT_TRUE(prompt.shown.empty()) << stage;
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(options.outputPath).parent_path()), fs::directory_iterator()), 0)
        << stage;
    EXPECT_EQ(stages.back(), stage);
  }
}

// Each stage is shown from its start, before the work that precedes its first share done (reading
// a large file, the checks and the memory of the distances, the centring): the progress box
// never shows an earlier stage meanwhile. A refusal of a stage's checks comes once it is shown.
TEST(Calculation, EachStageIsShownAtItsStart) {
  const std::string negative =
      distordtest::testFile("negative.dta", "negative\n(I5,2F5.1)\n2\n    1  1.0 -1.0\n    2  2.0  1.0\n"
                                            "    3  1.0  3.0\n    0\nsp1     sp2\ns1      s2      s3\n");
  const std::vector<std::string> allStages = {distord::kReadingStage, distord::kDistanceStage, distord::kReductionStage,
                                              distord::kAxesStage, distord::kWritingStage};
  struct Case {
    const char* what;
    distord::DistordOptions options;
    std::vector<std::string> stages;
  };
  distord::DistordOptions data;
  data.inputPath = distordtest::example("valley_species.dta");
  data.outputPath = distordtest::testFile("pcoa.dta", "");
  distord::DistordOptions refused = data;
  refused.inputPath = negative;
  const std::vector<Case> cases = {
      {"data file", data, allStages},
      {"matrix", matrixOptions(), {distord::kReadingStage, distord::kReductionStage, distord::kAxesStage, distord::kWritingStage}},
      {"negative values", refused, {distord::kReadingStage, distord::kDistanceStage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(c.options.outputPath);
    std::vector<std::pair<std::string, int>> firsts;
    platform::WorkProgress progress([&](const std::string& stage, int percent) {
      if (firsts.empty() || firsts.back().first != stage) firsts.emplace_back(stage, percent);
    });
    platformtest::RecordingPrompt prompt;
    distord::calculate(c.options, toolstest::reader(), prompt, {}, progress);
    std::vector<std::string> stages;
    for (const auto& [stage, percent] : firsts) {
      stages.push_back(stage);
      EXPECT_EQ(percent, 0) << stage;
    }
    EXPECT_EQ(stages, c.stages);
  }
}

// The calculation on a thread of its own writes the same bytes as on the caller's.
TEST(Calculation, OnAWorkerThreadTheResultIsTheSame) {
  for (const bool lingoes : {false, true}) {
    distord::DistordOptions options;
    options.inputPath = distordtest::example("valley_species.dta");
    options.lingoesCorrection = lingoes;
    options.outputPath = distordtest::testFile("direct.dta", "");
    fs::remove(options.outputPath);
    platformtest::RecordingPrompt prompt;
    const std::optional<std::string> direct = distord::calculate(options, toolstest::reader(), prompt);
    ASSERT_TRUE(direct);
    const std::string directPath = options.outputPath;
    options.outputPath = distordtest::testFile("threaded.dta", "");
    fs::remove(options.outputPath);
    std::optional<std::string> threaded;
    std::thread worker([&] {
      platformtest::RecordingPrompt workerPrompt;
      threaded = distord::calculate(options, toolstest::reader(), workerPrompt);
    });
    worker.join();
    ASSERT_TRUE(threaded);
    EXPECT_EQ(distordtest::fileText(options.outputPath), distordtest::fileText(directPath));
    EXPECT_EQ(threaded->substr(0, threaded->rfind("\r\n")), direct->substr(0, direct->rfind("\r\n")));
  }
}

TEST(WorkEstimate, OnlyACalculationBeyondTenMinutesIsAskedAbout) {
  struct Case {
    int samples, species;
    const char* question;  // its start, or nothing
  };
  const Case cases[] = {
      {5000, 200, nullptr},
      {9000, 0, nullptr},
      {12000, 0, "Principal coordinates of 12000 samples will take about 19 minutes\r\n"},
      {25000, 5000, "Principal coordinates of 25000 samples will take about "},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> question = distord::longCalculationQuestion(c.samples, c.species);
    if (!c.question) {
      EXPECT_FALSE(question) << c.samples;
      continue;
    }
    ASSERT_TRUE(question) << c.samples;
    EXPECT_EQ(question->substr(0, std::string(c.question).size()), c.question);
    EXPECT_NE(question->find("Start it?"), std::string::npos);
  }
  EXPECT_NE(distord::longCalculationQuestion(25000, 0)->find("5.0 GB of memory"), std::string::npos);
}

// The program's own question about a plain file: a link put in its place while the question is
// open is not followed, and the failure names where it leads.
TEST(Calculation, AnOutputReplacedByALinkWhileTheQuestionIsOpenIsNotWritten) {
  class LinkMeanwhile : public platformtest::RecordingPrompt {
   public:
    LinkMeanwhile(fs::path output, fs::path thesis) : output_(std::move(output)), thesis_(std::move(thesis)) {}
    bool askYesNoDefaultNo(const std::string& text, platform::MessageIcon icon) override {
      shown.push_back({text, icon, true, {}, true});
      testfolder::repoint(output_, thesis_);
      return true;
    }

   private:
    fs::path output_, thesis_;
  };
  const distord::DistordOptions options = matrixOptions();
  const fs::path thesis = fs::path(options.inputPath).replace_filename("thesis.txt");
  testfolder::write(thesis, "my thesis\n");
  testfolder::write(options.outputPath, "earlier\n");
  LinkMeanwhile prompt(options.outputPath, thesis);
  EXPECT_FALSE(distord::calculate(options, toolstest::reader(), prompt));
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_EQ(prompt.shown[1].text, "Cannot create the specified output file!\r\n" + options.outputPath + ": its name was changed after it was checked and "
                                  "now leads to " + fs::weakly_canonical(thesis).string() + ": it is not written");
  EXPECT_EQ(testfolder::read(thesis), "my thesis\n");
  fs::remove(options.outputPath);
}
