// What an output file's target already is, and where a name lies, for the run's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "io/OutputTarget.h"
#include "tests/EarlierOutputs.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::OutputKind;
using engine::TargetState;

TEST(OutputTarget, AnEarlierOutputIsKnownByItsKindAndAnythingElseIsNot) {
  const fs::path folder = testfolder::fresh();
  const std::string compactSol = " any title\r\n GRADIX options --    7   0   0  12   0   0   0   0     1\r\n"
                                 "                      1   1   4  26  0.00   0   0\r\n\r\n\r\n\r\n \r\n";
  const std::string printStart = runoutputs::kEarlierPrint.substr(0, runoutputs::kEarlierPrint.find(" ***"));
  const struct {
    std::string content;  // "-": no file
    OutputKind kind;
    TargetState expected;
  } cases[] = {
      {"-", OutputKind::Solution, TargetState::Absent},
      {runoutputs::kEarlierSol, OutputKind::Solution, TargetState::OutputOfKind},
      {compactSol, OutputKind::Solution, TargetState::OutputOfKind},
      {"Solution file of Gradix for Windows: contains ordination scores after analysis\n", OutputKind::Solution,
       TargetState::OutputOfKind},
      {runoutputs::kEarlierPrint, OutputKind::PrintFile, TargetState::OutputOfKind},
      {runoutputs::kEarlierTable, OutputKind::SpecEnvTable, TargetState::OutputOfKind},
      // A report's second line begins " GRADIX" too, and a user's notes may.
      {runoutputs::kEarlierPrint, OutputKind::Solution, TargetState::OtherFile},
      {"notes\n GRADIX runs: CA, then CCA\n\n\n\n \n", OutputKind::Solution, TargetState::OtherFile},
      {" title\n CCA \t Canonical axes:\t 2\n", OutputKind::Solution, TargetState::OtherFile},
      {runoutputs::kEarlierSol, OutputKind::PrintFile, TargetState::OtherFile},
      {"export PATH=.\n", OutputKind::Solution, TargetState::OtherFile},
      {"", OutputKind::Solution, TargetState::OtherFile},
      // A draft that begins with a report's lines is not the report.
      {printStart + "my draft\n", OutputKind::PrintFile, TargetState::OtherFile},
      // A spreadsheet's export of the table keeps its title row only.
      {"Environment-by-species table, analysis 5.  1 Vars    2 Specs  0 Cov\n,Moisture\nSp1,0.5\n",
       OutputKind::SpecEnvTable, TargetState::OtherFile},
      {runoutputs::kEarlierTable, OutputKind::Solution, TargetState::OtherFile},
      // The answer log by the engine's own first line, its trailing blank kept or not; the
      // front-end's project file is no answer log.
      {"     2 =  GRADIX 1: DO NOT CHANGE THIS LINE \n     1 =  long dialogue? \n", OutputKind::AnswerLog,
       TargetState::OutputOfKind},
      {"     2 =  GRADIX 1: DO NOT CHANGE THIS LINE\r\n", OutputKind::AnswerLog, TargetState::OutputOfKind},
      {"    2 = GRADWIN 1.0 generated CON file\n", OutputKind::AnswerLog, TargetState::OtherFile},
      {"export PATH=.\n", OutputKind::AnswerLog, TargetState::OtherFile},
  };
  for (const auto& c : cases) {
    const fs::path file = folder / "target";
    fs::remove(file);
    if (c.content != "-") testfolder::write(file, c.content);
    EXPECT_EQ(engine::classifyTarget(file, c.kind), c.expected) << c.content;
  }
  // The print file and the screen log share the banner; what follows it tells them apart.
  const std::string banner = printStart.substr(0, printStart.find(" For explanation"));
  testfolder::write(folder / "run.out", runoutputs::kEarlierPrint);
  testfolder::write(folder / "output.log", banner + " **** Current maximum dimensions (ask for long dialogue to change) ****\n"
                                                    " Symbol            Maximum number of\n MMAX   =   25000 - samples\n");
  EXPECT_EQ(engine::classifyTarget(folder / "run.out", OutputKind::PrintFile), TargetState::OutputOfKind);
  EXPECT_EQ(engine::classifyTarget(folder / "run.out", OutputKind::ScreenLog), TargetState::OtherFile);
  EXPECT_EQ(engine::classifyTarget(folder / "output.log", OutputKind::ScreenLog), TargetState::OutputOfKind);
  EXPECT_EQ(engine::classifyTarget(folder / "output.log", OutputKind::PrintFile), TargetState::OtherFile);
  // A folder is not replaced; a device is written to, never replaced; a dangling link leads
  // to a file elsewhere.
  EXPECT_EQ(engine::classifyTarget(folder, OutputKind::Solution), TargetState::OtherFile);
  EXPECT_EQ(engine::classifyTarget("/dev/null", OutputKind::Solution), TargetState::NotRegular);
  fs::create_symlink(folder / "nowhere" / "x.sol", folder / "dangling.sol");
  EXPECT_EQ(engine::classifyTarget(folder / "dangling.sol", OutputKind::Solution), TargetState::OtherFile);
}

TEST(OutputTarget, ANameOutsideTheProjectFolderOrHiddenIsTold) {
  const fs::path root = testfolder::fresh();
  const fs::path project = root / "project", home = root / "home";
  fs::create_directories(project / "results");
  fs::create_directories(home);
  fs::create_directory_symlink(home, project / "linked");
  // Links whose targets do not exist yet: where the run would write is where they lead.
  fs::create_symlink("../home/nologin", project / "gone.sol");
  fs::create_symlink("results/absent.sol", project / "inner.sol");
  fs::create_symlink("gone.sol", project / "chained.sol");
  fs::create_symlink("loop.sol", project / "loop.sol");
  const struct {
    std::string name;
    bool outside, hidden;
  } cases[] = {
      {"run.sol", false, false},
      {"results/run.sol", false, false},
      {"./run.sol", false, false},
      {(project / "run.sol").string(), false, false},
      {"new/run.sol", false, false},
      {".hidden.sol", false, true},
      {"results/.x/run.sol", false, true},
      {"../home/.bashrc", true, true},
      {"../home/run.sol", true, false},
      {"results/../run.sol", false, false},
      {"results/../../project/run.sol", false, false},
      {"linked/../run.sol", false, false},  // a name is written in full, its ".." taken off first
      {(home / "run.sol").string(), true, false},
      {"/etc/passwd", true, false},
      {"linked/run.sol", true, false},
      {project.string(), true, false},
      {"gone.sol", true, false},
      {"inner.sol", false, false},
      {"chained.sol", true, false},
      {"loop.sol", true, false},  // a link that leads nowhere cannot be shown to stay inside
  };
  for (const auto& c : cases) {
    const engine::Placement p = engine::placementOf(c.name, project, project);
    EXPECT_EQ(p.outside, c.outside) << c.name;
    EXPECT_EQ(p.hidden, c.hidden) << c.name;
  }
  EXPECT_EQ(engine::fullName("results/../run.sol", project), (project / "run.sol").string());
}

TEST(OutputTarget, TheConcernsNameEachFileInFull) {
  const fs::path project = testfolder::fresh();
  testfolder::write(project / "notes.txt", "my notes\n");
  testfolder::write(project / "run.sol", runoutputs::kEarlierSol);
  const std::vector<engine::OutputTarget> own = {{"run.sol", OutputKind::Solution}, {"run.out", OutputKind::PrintFile}};
  EXPECT_TRUE(engine::targetConcerns(own, project, project).empty());
  // A link is named with the file it leads to; one that leads to no file is not taken for one.
  const fs::path home = testfolder::fresh();
  testfolder::write(home / ".bashrc", "# start-up\n");
  fs::create_symlink(home / ".bash_profile", project / "gone.sol");
  fs::create_symlink("loop.out", project / "loop.out");
  fs::create_symlink(home / ".bashrc", project / "linked.sol");
  // Another run's report named as the SOL file is named for what it is.
  testfolder::write(project / "other.out", runoutputs::kEarlierPrint);
  const std::vector<engine::OutputTarget> received = {
      {"notes.txt", OutputKind::Solution}, {"../.profile", OutputKind::SpecEnvTable}, {"gone.sol", OutputKind::Solution},
      {"loop.out", OutputKind::PrintFile}, {"linked.sol", OutputKind::Solution}, {"other.out", OutputKind::Solution}};
  const std::string folder = project.string(), linked = folder + "/linked.sol (a link to " + fs::canonical(home).string() + "/.bashrc)";
  EXPECT_EQ(engine::targetConcerns(received, project, project),
            (std::vector<std::string>{
                folder + "/notes.txt exists and is not a GRADIX SOL file",
                project.parent_path().string() + "/.profile is a hidden file outside the project folder " + folder,
                folder + "/gone.sol is a link to " + fs::canonical(home).string() + "/.bash_profile, which does not exist",
                folder + "/loop.out is a link that leads round in a loop, to no file",
                linked + " exists and is not a GRADIX SOL file",
                linked + " lies outside the project folder " + folder,
                folder + "/other.out exists and is not a GRADIX SOL file (it is a GRADIX print file)"}));
}

// Every output of a run against what a received folder may hold at its name: each needs the
// user's consent, and the concern names the file the run would reach.
TEST(OutputTarget, EachOutputOfAReceivedProjectIsAConcernNamingWhereItWouldLand) {
  const fs::path project = testfolder::fresh(), home = testfolder::fresh();
  const struct {
    const char* name;
    OutputKind kind;
  } outputs[] = {{"valley.sol", OutputKind::Solution},
                 {"valley.out", OutputKind::PrintFile},
                 {"valley.tab", OutputKind::SpecEnvTable},
                 {"output.log", OutputKind::ScreenLog},
                 {"GRADIX.CON", OutputKind::AnswerLog}};
  for (const auto& output : outputs) {
    const auto traps = platformtest::saveTraps(project, home, output.name);
    platformtest::layTraps(traps);
    for (const platformtest::SaveTrap& trap : traps) {
      const std::vector<std::string> concerns = engine::targetConcerns({{trap.chosen.string(), output.kind}}, project, project);
      EXPECT_TRUE(std::any_of(concerns.begin(), concerns.end(),
                              [&trap](const std::string& concern) { return concern.find(trap.named) != std::string::npos; }))
          << output.name << ", " << trap.what << ": " << (concerns.empty() ? "(none)" : concerns.front());
      EXPECT_NE(engine::classifyTarget(trap.chosen, output.kind), TargetState::OutputOfKind) << output.name << ", " << trap.what;
    }
  }
}

}  // namespace
