#include <gtest/gtest.h>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "project/archive/Archive.h"
#include "project/document/ProjectDoc.h"
#include "project/framework/DocTemplate.h"
#include "project/links/IdsMap.h"
#include "project/log/LogDoc.h"
#include "project/log/LogRtf.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SeriesCollection.h"
#include "project/testing/EngineRuns.h"
#include "testing/AddressSanitized.h"
#include "testing/PeakMemory.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/testing/TempFiles.h"
#include "project/tests/RecordingMessages.h"
#include "testing/SystemText.h"

using namespace grapher;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Graph : ProjectGraph {
  explicit Graph(std::string path) : path(std::move(path)) {}
  std::string GetPathName() const override { return path; }
  bool IsModified() const override { return false; }
  void SetProjectDoc(ProjectDoc* p) override { project = p; }
  void OnProjectRenamed(const std::string& newPath) override { projectPath = newPath; }
  void OnProjectClosing() override { closing = true; }
  bool UsesProjectVariable(int) const override { return false; }
  std::string path;
  ProjectDoc* project = nullptr;
  std::string projectPath;
  bool closing = false;
};

using Shell = ScriptedProjectShell;

// A CCA of the example, with the covariables if named.
fs::path EngineRun(const std::string& covariables) {
  return testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca, .covariables = covariables});
}

Bytes ReadBytes(const fs::path& path) {
  const std::string text = testfiles::Read(path);
  return Bytes(text.begin(), text.end());
}

// Runs the long work at once, as a shell without windows does, recording the stages it reports
// and the share of the last one done; cancels the work when a stage is told, once it is half done
// when it tells its share.
struct ProgressShell : Shell {
  bool RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) override {
    platform::WorkProgress* self = nullptr;
    platform::WorkProgress progress([&](const std::string& stage, int percent) {
      if (stages.empty() || stages.back() != stage) {
        stages.push_back(stage);
        percents.clear();
      }
      percents.push_back(percent);
      const bool shared = stage.starts_with("Saving") || stage.starts_with("Opening");
      if (!cancelAt.empty() && stage.starts_with(cancelAt) && (!shared || percent >= 50)) self->cancel();
    });
    self = &progress;
    try {
      work(progress);
    } catch (const platform::WorkCancelled&) {
      return false;
    }
    return true;
  }
  std::vector<std::string> stages;
  std::vector<int> percents;  // of the last stage
  std::string cancelAt;       // the start of the stage to cancel; none when empty
};

// The progress told ends with the whole and never goes back.
void ExpectProgressToTheEnd(const std::vector<int>& percents) {
  ASSERT_FALSE(percents.empty());
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);
}

}  // namespace

TEST(ProjectDoc, SavesAreWrittenInPiecesWithTheStoredBytesAndShowTheirProgress) {
  ProgressShell shell;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  const Bytes saved = ReadBytes(folder / "run.gpw");
  // The file holds exactly what the project stores into memory.
  Archive whole;
  project.Serialize(whole);
  EXPECT_EQ(saved, whole.Bytes());
  // The import reads its files one by one and saves at once.
  EXPECT_EQ(shell.stages, (std::vector<std::string>{"Reading run.con", "Reading run.sol", "Reading valley_species.dta",
                                                    "Reading valley_env.dta", "Saving run.gpw"}));
  ExpectProgressToTheEnd(shell.percents);

  ASSERT_TRUE(ProjectDoc::Open((folder / "run.gpw").string(), shell));
  EXPECT_EQ(shell.stages.back(), "Opening run.gpw");
  ExpectProgressToTheEnd(shell.percents);  // read as it is loaded
}

// A save, an open or an import cancelled at any of its stages leaves things as they were: the
// project's last good file in place and the project still unsaved, no project opened, no project
// made and no file written for it, and nothing said.
TEST(ProjectDoc, ACancelledSaveOpenOrImportLeavesThingsAsTheyWere) {
  ProgressShell shell;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  const Bytes saved = ReadBytes(folder / "run.gpw");
  project.SetModified();
  const auto filesSaved = std::distance(fs::directory_iterator(folder), {});
  shell.cancelAt = "Saving";
  EXPECT_FALSE(project.Save((folder / "run.gpw").string()));
  EXPECT_EQ(ReadBytes(folder / "run.gpw"), saved);
  EXPECT_TRUE(project.IsModified());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), filesSaved);  // no temporary left

  shell.cancelAt = "Opening";
  EXPECT_EQ(ProjectDoc::Open((folder / "run.gpw").string(), shell), nullptr);

  for (const char* stage : {"Reading run.con", "Reading run.sol", "Reading valley_species.dta", "Reading valley_env.dta",
                            "Saving"}) {
    SCOPED_TRACE(stage);
    fs::remove(folder / "run.gpw");
    const auto filesBefore = std::distance(fs::directory_iterator(folder), {});
    shell.cancelAt = stage;
    shell.stages.clear();
    ProjectDoc imported(shell);
    EXPECT_FALSE(imported.CreateFromConFile((folder / "run.con").string()));
    EXPECT_TRUE(shell.stages.back().starts_with(stage));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), filesBefore);
  }
  EXPECT_TRUE(shell.shown.empty()) << shell.shown.front();
  fs::remove_all(folder);
}

TEST(ProjectDoc, OpeningRemovesAKilledSavesTemporaryAndRefusesAHugeFileUnread) {
  Shell shell;
  const fs::path folder = testfiles::FreshFolder();
  const fs::path huge = folder / "huge.gpw";
  testfiles::Write(huge, "");
  fs::resize_file(huge, std::uintmax_t(2) << 30);  // sparse: no disk used
  testfiles::Write(folder / ".huge.gpw.gradix-save-Ab3xYz", "half a file");
  testfiles::Write(folder / "huge.gpw.tmp-backup", "the user's own");
  testfiles::Write(folder / "huge.gpw.tmp-020301", "the user's own");
  EXPECT_FALSE(ProjectDoc::Open(huge.string(), shell));
  ASSERT_EQ(shell.shown.size(), 1u);
  EXPECT_EQ(shell.shown[0], "Failed to open document.\r\n" + huge.string() + "\r\nThe file is too large");
  EXPECT_FALSE(fs::exists(folder / ".huge.gpw.gradix-save-Ab3xYz"));
  EXPECT_TRUE(fs::exists(folder / "huge.gpw.tmp-backup"));
  EXPECT_TRUE(fs::exists(folder / "huge.gpw.tmp-020301"));
  fs::remove_all(folder);
}

TEST(ProjectDoc, OpeningNeedsLittleMoreMemoryThanTheValuesItLoads) {
  if (testbuild::kAddressSanitized) GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine add to the resident size";
  Shell shell;
  const fs::path folder = EngineRun("");
  const fs::path path = folder / "large.gpw";
  constexpr int kColumns = 6;
  constexpr std::size_t kColumnBytes = std::size_t(16) << 20;
  {
    ProjectDoc project(shell);
    ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
    // Columns far larger than the rest of the project.
    for (int k = 0; k < kColumns; ++k)
      project.GetImportedCollection().AddFloatVariable(std::vector<float>(kColumnBytes / 4, k + 0.5f),
                                                       "Big" + std::to_string(k));
    ASSERT_TRUE(project.Save(path.string()));
  }
  // Opened in a child process, whose peak nothing before the open has raised; it tells how many
  // MB its resident memory rose by.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const testmemory::PeakMemory memory;
    const bool opened = ProjectDoc::Open(path.string(), shell) != nullptr;
    const auto rise = memory.Rise();
    _exit(!opened ? 255 : !rise ? 254 : static_cast<int>(std::min<std::uint64_t>(*rise >> 20, 253)));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 255) << "the open failed";
  ASSERT_NE(WEXITSTATUS(status), 254) << "the kernel gives no memory figures here";
  EXPECT_LE(WEXITSTATUS(status), 1.2 * kColumns * (kColumnBytes >> 20));
  fs::remove_all(folder);
}

TEST(ProjectDoc, MadeFromAnEngineRunAndSavedByteForByte) {
  Shell shell;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string())) << (shell.shown.empty() ? "" : shell.shown[0]);
  const fs::path saved = folder / "run.gpw";
  EXPECT_EQ(project.GetPathName(), saved.string());
  EXPECT_FALSE(project.IsModified());
  const Bytes first = ReadBytes(saved);
  ASSERT_GT(first.size(), 512u);
  EXPECT_EQ(std::memcmp(first.data(), "@G4\0", 4), 0);
  EXPECT_EQ(std::memcmp(first.data() + 508, "41$\0", 4), 0);

  std::string description;
  ASSERT_TRUE(project.GetDescription(description));
  EXPECT_EQ(description, "Created 05 January 2004, 09:05 from Gradix project file (CCA):\r\n" + (folder / "run.con").string() +
                             "\r\nSpecies data: valley_species.dta, Env. data: valley_env.dta\r\n"
                             "PrimaryData ~ (Moisture+SoilDpth+pH+Hayfield+Pasture+Fallow)");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.data()) + 4), description);
  ASSERT_FALSE(project.GetLogDoc()->GetEntries().empty());
  EXPECT_EQ(project.GetLogDoc()->GetEntries()[0].text,
            "[Mon 5 Jan 2004, 9:05] Created project \"" + saved.string() + "\"\r\n Method: CCA ; Gradix project: \"" +
                (folder / "run.con").string() +
                "\"\r\n Species data: valley_species.dta, Env. data: valley_env.dta\r\nPrimaryData ~ "
                "(Moisture+SoilDpth+pH+Hayfield+Pasture+Fallow)\r\n");

  // Reopened and saved again: the same bytes.
  auto reopened = ProjectDoc::Open(saved.string(), shell);
  ASSERT_TRUE(reopened);
  // The saved log begins with the entry of the project's creation.
  ASSERT_FALSE(reopened->GetLogDoc()->GetEntries().empty());
  EXPECT_EQ(reopened->GetLogDoc()->GetEntries()[0].text, project.GetLogDoc()->GetEntries()[0].text);
  const fs::path again = folder / "again.gpw";
  ASSERT_TRUE(reopened->Save(again.string()));
  Bytes second = ReadBytes(again);
  // The log of the reopened project holds one more entry ("Opened project"); without logs the rest is equal.
  shell.options.saveLogs = false;
  ASSERT_TRUE(project.Save((folder / "a.gpw").string()));
  ASSERT_TRUE(reopened->Save((folder / "b.gpw").string()));
  EXPECT_EQ(ReadBytes(folder / "a.gpw"), ReadBytes(folder / "b.gpw"));
  const Bytes noLog = ReadBytes(folder / "a.gpw");
  EXPECT_EQ(std::vector<std::uint8_t>(noLog.end() - 4, noLog.end()), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(second.size() > noLog.size(), true);
}

// The engine finds the last level of the example's land-use factor collinear with the others
// and leaves it out: an unattended forward selection writes a biplot of the six it kept, a plain
// run a biplot of all seven with coefficients of 0 for the one left out. Either way the model
// names the six, not every variable of the file.
TEST(ProjectDoc, TheModelNamesTheVariablesTheRunKept) {
  const struct {
    const char* what;
    testfiles::ExampleRun run;
    bool selection;
  } cases[] = {
      {"forward selection",
       {.analysis = testfiles::Analysis::Cca, .longDialogue = true, .laterAnswers = "1\n" + std::string(40, '\n')},
       true},
      {"plain run", {.analysis = testfiles::Analysis::Cca}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shell shell;
    const fs::path folder = testfiles::RunEngine(c.run.Dialogue());
    ASSERT_FALSE(folder.empty());
    ProjectDoc project(shell);
    ASSERT_TRUE(project.CreateFromConFile((folder / "GRADIX.CON").string()));
    EXPECT_EQ(project.GetConInfo().forwardSelection, c.selection);
    std::string formula;
    ASSERT_TRUE(project.GetModelFormula(formula));
    EXPECT_EQ(formula, "PrimaryData ~ (Moisture+SoilDpth+pH+Hayfield+Pasture+Fallow)");
    fs::remove_all(folder);
  }
}

TEST(ProjectDoc, ServicesVariablesAndCollections) {
  Shell shell;
  const fs::path folder = EngineRun("valley_cov.dta");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  EXPECT_EQ(project.GetAnalysisTypeName(), "Partial CCA");
  std::string formula;
  ASSERT_TRUE(project.GetModelFormula(formula));
  EXPECT_EQ(formula, "PrimaryData ~ (Moisture+SoilDpth+pH+Hayfield+Pasture+Fallow) | (Year+Effort)");
  CVarCollection* collection = nullptr;
  EXPECT_FALSE(project.GetCollection(0, collection));
  EXPECT_FALSE(project.GetCollection(7, collection));
  ASSERT_TRUE(project.GetCollection(3, collection));
  EXPECT_EQ(collection->GetType(), CVarCollection::kCovariableData);
  // Const and Order variables of samples and species, and one alias step.
  ASSERT_TRUE(project.GetCollection(6, collection));
  int id = 0;
  ASSERT_TRUE(collection->FindByName("Samp.Order", id));
  std::vector<float> order;
  collection->GetFloatValues(id, order);
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(order.size(), 30u);
  EXPECT_EQ(project.FindVariable(id)->GetName(), "Samp.Order");
  project.GetAliases().Add({777, id});
  project.GetAliases().Add({778, 777});
  EXPECT_EQ(project.FindVariable(777), project.FindVariable(id));
  EXPECT_EQ(project.FindVariable(778), nullptr);
  // An object id map resolves a data variable with its file's mask.
  const VarBase* variable = nullptr;
  const std::vector<bool>* mask = nullptr;
  std::string kind;
  ASSERT_TRUE(CIdsMap::ResolveVariable(CVarCollection::kCovariableData | 1, &project, variable, mask, kind));
  EXPECT_EQ(kind, "covariable");
  EXPECT_EQ(mask, &project.GetSampleMask(2));
  ASSERT_TRUE(CIdsMap::ResolveVariable(id, &project, variable, mask, kind));
  EXPECT_EQ(kind, "variable");
  EXPECT_EQ(mask, nullptr);
  EXPECT_FALSE(CIdsMap::ResolveVariable(id, nullptr, variable, mask, kind));
  // Masks of the data files, as long as the longest.
  EXPECT_EQ(project.GetSampleMask(0).size(), 30u);
  EXPECT_EQ(project.GetSampleMask(2).size(), 30u);
  EXPECT_TRUE(project.GetSampleMask(3).empty());
}

TEST(ProjectDoc, GraphLinksAndTheirStoredForm) {
  Shell shell;
  shell.options.saveLogs = false;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  Graph a((folder / "a.gph").string()), unnamed(""), c(std::string(60, 'c'));
  project.AttachGraph(a);
  project.AttachGraph(unnamed);
  project.AttachGraph(c);
  project.AttachGraph(a);
  EXPECT_EQ(project.GetGraphLinkPaths().size(), 3u);
  project.OnGraphRenamed(c, std::string(61, 'd'));
  ASSERT_TRUE(project.Save((folder / "links.gpw").string()));
  EXPECT_EQ(a.projectPath, (folder / "links.gpw").string());
  project.OnCloseDocument();
  EXPECT_TRUE(a.closing);

  auto reopened = ProjectDoc::Open((folder / "links.gpw").string(), shell);
  ASSERT_TRUE(reopened);
  // The link without a path was not written; both graphs are closed, so the dialog lists the
  // two others, the long path shortened, and the first is deleted there.
  ASSERT_EQ(shell.listed.size(), 2u);
  EXPECT_EQ(shell.listed[0], (folder / "a.gph").string().size() < 61 ? (folder / "a.gph").string() : shell.listed[0]);
  EXPECT_EQ(shell.listed[1], std::string(20, 'd') + "..." + std::string(36, 'd'));
  EXPECT_EQ(ProjectDoc::LinkDisplayName(std::string(60, 'x')), std::string(60, 'x'));
  EXPECT_EQ(reopened->GetGraphLinkPaths().size(), 1u);
  EXPECT_TRUE(reopened->IsModified());  // a graph went off its list

  // Only opened, with every graph kept in the dialog and a listed graph attached as it opens:
  // nothing the file holds changed, so closing asks nothing.
  struct Keeping : Shell {
    bool ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& openIt,
                               std::vector<bool>& remove) override {
      listed = names;
      openIt.assign(names.size(), false);
      remove.assign(names.size(), false);
      return true;
    }
  } keeping;
  keeping.options.saveLogs = false;
  auto opened = ProjectDoc::Open((folder / "links.gpw").string(), keeping);
  ASSERT_TRUE(opened);
  EXPECT_EQ(keeping.listed.size(), 2u);
  opened->AttachGraph(a);
  EXPECT_FALSE(opened->IsModified());
}

// Two windows on one project file: after the other saved, this one's save asks before it
// writes its older state over the file; its own saves ask nothing.
// A long link is shown by its first 20 and last 36 bytes, each cut between whole letters: a
// letter with its accent or of three bytes that straddles a cut is left out whole.
TEST(ProjectDoc, ALongLinkIsShortenedBetweenWholeLetters) {
  const std::string accented = "e\xcc\x81", wide = "\xe8\x8d\x89";  // é as e and its accent, 草
  const struct {
    std::string path, shown;
  } cases[] = {
      {std::string(19, 'a') + accented + std::string(40, 'b'), std::string(19, 'a') + "..." + std::string(36, 'b')},
      {std::string(30, 'a') + "x" + accented + std::string(35, 'c'),
       std::string(20, 'a') + "..." + std::string(35, 'c')},
      {std::string(18, 'a') + wide + std::string(45, 'd'), std::string(18, 'a') + "..." + std::string(36, 'd')},
      {std::string(40, 'a') + wide + std::string(34, 'd'), std::string(20, 'a') + "..." + std::string(34, 'd')},
  };
  for (const auto& c : cases) EXPECT_EQ(ProjectDoc::LinkDisplayName(c.path), c.shown) << c.path;
}

TEST(ProjectDoc, ASaveOverTheFileAnotherWindowSavedAsksFirst) {
  Shell shell;
  shell.options.saveLogs = false;
  const fs::path folder = EngineRun("");
  {
    ProjectDoc made(shell);
    ASSERT_TRUE(made.CreateFromConFile((folder / "run.con").string()));
  }
  const std::string file = (folder / "run.gpw").string();
  auto mine = ProjectDoc::Open(file, shell);
  auto theirs = ProjectDoc::Open(file, shell);
  ASSERT_TRUE(mine && theirs);
  ASSERT_TRUE(theirs->Save(file));
  const Bytes saved = ReadBytes(file);
  shell.answerYes = false;
  mine->SetModified();
  EXPECT_FALSE(mine->Save(file));
  EXPECT_TRUE(mine->IsModified());
  EXPECT_EQ(ReadBytes(file), saved);
  shell.answerYes = true;
  EXPECT_TRUE(mine->Save(file));
  shell.answerYes = false;
  EXPECT_TRUE(mine->Save(file));
  EXPECT_FALSE(theirs->Save(file));
  fs::remove_all(folder);
}

TEST(ProjectDoc, HeaderVersionsAndDamagedFiles) {
  Shell shell;
  shell.options.saveLogs = false;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  const Bytes good = ReadBytes(folder / "run.gpw");
  auto openBytes = [&](const Bytes& bytes) {
    testfiles::Write(folder / "x.gpw", std::string(bytes.begin(), bytes.end()));
    return ProjectDoc::Open((folder / "x.gpw").string(), shell);
  };
  ASSERT_TRUE(openBytes(good));
  Bytes wrong = good;
  wrong[508] = '3';
  EXPECT_FALSE(openBytes(wrong));
  Bytes later = good;
  later[509] = '2';
  EXPECT_FALSE(openBytes(later));
  // Version 0 has no current-group words before the log flag.
  Bytes version0(good.begin(), good.end() - 12);
  version0.insert(version0.end(), good.end() - 4, good.end());
  version0[509] = '0';
  EXPECT_TRUE(openBytes(version0));
  for (std::size_t cut = 0; cut < good.size(); cut += 211) EXPECT_FALSE(openBytes(Bytes(good.begin(), good.begin() + cut))) << cut;
  Bytes absurd = good;
  std::memset(absurd.data() + 512, 0xFF, 4);  // the first count of the body
  EXPECT_FALSE(openBytes(absurd));
}

// A SOL file whose sample scores are all zero makes no project, and says why.
TEST(ProjectDoc, NoSampleScoresIsSaid) {
  Shell shell;
  const fs::path folder = EngineRun("");
  std::istringstream in(testfiles::Read(folder / "run.sol"));
  std::string text;
  bool inSamp = false;
  for (std::string line; std::getline(in, line);) {
    // Section titles are a blank, a tag of four characters and a colon.
    if (line.size() > 6 && line[0] == ' ' && line[5] == ':') inSamp = line.rfind(" Samp: ", 0) == 0;
    // Score rows begin with the sample's number: their four scores become 0.
    if (inSamp && line.size() > 5 && std::isdigit(static_cast<unsigned char>(line[4]))) {
      std::istringstream fields(line);
      std::string field, row;
      for (int k = 0; std::getline(fields, field, '\t'); ++k) row += (k ? "\t" : "") + (k >= 2 && k <= 5 ? std::string(" 0.0000") : field);
      line = row;
    }
    text += line + "\n";
  }
  testfiles::Write(folder / "run.sol", text);
  ProjectDoc project(shell);
  EXPECT_FALSE(project.CreateFromConFile((folder / "run.con").string()));
  ASSERT_FALSE(shell.shown.empty());
  EXPECT_EQ(shell.shown.back(), "Cannot create the project:\r\nthe SOL file holds no sample scores (all are zero)");
}

// New Project from an older SOL file with a sample's score written as asterisks: the column is
// named and left out, and the project is made with the axes before it. Without any readable
// first axis the refusal says so.
TEST(ProjectDoc, ASolColumnOfAsterisksIsLeftOutAndTheProjectMade) {
  const auto withStars = [](const fs::path& folder, int field) {
    std::string sol = testfiles::Read(folder / "run.sol");
    const std::size_t row = sol.find("\n    1\t", sol.find(" Samp: "));
    std::size_t at = row;
    for (int k = 0; k < field; ++k) at = sol.find('\t', at + 1);
    sol.replace(at + 1, 9, "*********");
    testfiles::Write(folder / "run.sol", sol);
  };
  Shell shell;
  const fs::path folder = EngineRun("");
  withStars(folder, 4);  // axis 3
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string())) << shell.shown.back();
  EXPECT_EQ(project.GetSolInfo().axesPerItem[SolInfo::kSamp], 2);
  const auto note = std::find_if(shell.shown.begin(), shell.shown.end(),
                                 [](const std::string& s) { return s.find("Cannot read Samp scores column 3") != std::string::npos; });
  ASSERT_NE(note, shell.shown.end());
  EXPECT_NE(note->find("Left out of the project: Samp.3, Samp.4"), std::string::npos) << *note;

  Shell refusedShell;
  const fs::path first = EngineRun("");
  withStars(first, 2);  // axis 1
  ProjectDoc refused(refusedShell);
  EXPECT_FALSE(refused.CreateFromConFile((first / "run.con").string()));
  EXPECT_EQ(refusedShell.shown.back(),
            "Cannot create the project:\r\nthe SOL file holds no sample scores (their first axis cannot be read)");
}

// A data file the reader cannot read leaves the project without its data, and the user and the
// project's log are told the reader's reason.
TEST(ProjectDoc, AnUnreadableDataFileIsSaidWithTheReadersReason) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::string reason;
  } cases[] = {
      {"garbage", [](const fs::path& file) { testfiles::Write(file, "no title\nnot a format\n"); },
       "error in first 3 lines"},
      {"gone", [](const fs::path& file) { fs::remove(file); }, testfolder::systemText(ENOENT)},
  };
  for (const auto& c : cases) {
    Shell shell;
    const fs::path folder = EngineRun("");
    c.spoil(folder / "valley_env.dta");
    ProjectDoc project(shell);
    ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string())) << c.what;
    EXPECT_FALSE(project.GetConInfo().filePresent[ConInfo::kEnvironmentalSlot]) << c.what;
    const std::string opening = "Data file not read:\r\nvalley_env.dta\r\n";
    const auto said = std::find_if(shell.shown.begin(), shell.shown.end(),
                                   [&opening](const std::string& text) { return text.rfind(opening, 0) == 0; });
    ASSERT_NE(said, shell.shown.end()) << c.what;
    const std::string reason = said->substr(opening.size(), said->find("\r\n", opening.size()) - opening.size());
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    EXPECT_NE(said->find("without its data"), std::string::npos);
    const auto& entries = project.GetLogDoc()->GetEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&said](const LogEntry& entry) {
      return entry.type == kLogSkipped && entry.text.find(*said) != std::string::npos;
    })) << c.what;
    fs::remove_all(folder);
  }
}

// The question before closing names the kinds of content changed since the project was last
// saved or opened, which No would discard.
TEST(ProjectDoc, TheNoteBeforeClosingNamesWhatIsUnsaved) {
  Shell shell;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  EXPECT_EQ(project.UnsavedChangesNote(), "");

  project.GetSampleGroups().push_back(std::make_unique<SamplesGroup>());
  EXPECT_EQ(project.UnsavedChangesNote(), "No discards the project's unsaved groups.");
  project.GetInfo().seriesCollections[1].push_back(std::make_unique<CSeriesCollection>());
  auto classification = std::make_unique<CClassInfo>();
  classification->SetName("Heights");
  project.GetInfo().classifications[0].push_back(std::move(classification));
  EXPECT_EQ(project.UnsavedChangesNote(), "No discards the project's unsaved classifications, groups and series.");
  project.GetInfo().classifications[0].back()->SetName("Tallest");
  project.GetInfo().settings.sampleLabels = 3;
  project.GetLogDoc()->InsertText(0, "note\r\n");
  EXPECT_EQ(project.UnsavedChangesNote(),
            "No discards the project's unsaved classifications, groups, series, settings and log.");

  // Saved, and opened again: nothing unsaved.
  const std::string saved = (folder / "kept.gpw").string();
  ASSERT_TRUE(project.Save(saved));
  EXPECT_EQ(project.UnsavedChangesNote(), "");
  auto reopened = ProjectDoc::Open(saved, shell);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->UnsavedChangesNote(), "");
  reopened->GetSpeciesGroups().clear();
  reopened->GetSampleGroups().clear();
  EXPECT_EQ(reopened->UnsavedChangesNote(), "No discards the project's unsaved groups.");
  fs::remove_all(folder);
}

namespace {

Bytes Words(const std::vector<std::int32_t>& words) {
  Bytes bytes(words.size() * 4);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return bytes;
}

// The bytes with the first run of `from` (which must be there) replaced by `to`.
Bytes Replaced(Bytes bytes, const Bytes& from, const Bytes& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
  return bytes;
}

}  // namespace

// Stored ids, axis counts, group members and serials are checked when a project is loaded: each
// of these damaged files once opened and crashed later, or made a later import replace a variable.
TEST(ProjectDoc, DamagedIdsCountsMembersAndSerialsAreRefused) {
  Shell shell;
  shell.options.saveLogs = false;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  auto group = std::make_unique<SamplesGroup>();
  group->SetMembers({2, 5});
  project.GetSampleGroups().push_back(std::move(group));
  ASSERT_TRUE(project.Save((folder / "run.gpw").string()));
  const Bytes good = ReadBytes(folder / "run.gpw");
  auto opens = [&](const Bytes& bytes) {
    testfiles::Write(folder / "x.gpw", std::string(bytes.begin(), bytes.end()));
    return ProjectDoc::Open((folder / "x.gpw").string(), shell) != nullptr;
  };
  ASSERT_TRUE(opens(good));

  const SolInfo& sol = project.GetSolInfo();
  const int fitId = sol.variablesPerItem[SolInfo::kSqRL][0];
  const int speciesScoreId = sol.variablesPerItem[SolInfo::kSpec][0];
  std::vector<std::int32_t> axes(sol.axesPerItem.begin(), sol.axesPerItem.end());
  axes.insert(axes.begin(), static_cast<std::int32_t>(axes.size()));
  std::vector<std::int32_t> moreAxes = axes;
  moreAxes[1 + SolInfo::kRegr] = static_cast<std::int32_t>(sol.variablesPerItem[SolInfo::kRegr].size()) + 1;
  const struct {
    const char* what;
    Bytes from, to;
  } damages[] = {
      {"a score id naming labels", Words({fitId}), Words({sol.sampleLabelsId})},
      {"a score id naming scores of other items", Words({fitId}), Words({speciesScoreId})},
      {"an axis count beyond its list", Words(axes), Words(moreAxes)},
      {"a group member far beyond the items", Words({2, 2, 5}), Words({2, 2, 540000000})},
  };
  for (const auto& d : damages) EXPECT_FALSE(opens(Replaced(good, d.from, d.to))) << d.what;
  // The stored solution collection begins with its type, its next serial and two flags.
  CVarCollection copy;
  copy.Copy(project.GetSolution());
  Archive stored;
  copy.Serialize(stored);
  const Bytes head(stored.Bytes().begin(), stored.Bytes().begin() + 16);
  Bytes lowSerial = head;
  std::memcpy(lowSerial.data() + 4, Words({2}).data(), 4);
  EXPECT_FALSE(opens(Replaced(good, head, lowSerial))) << "a next serial below the stored ones";

  // A folder or a device is refused, not read without end.
  for (const fs::path& special : {folder, fs::path("/dev/zero")}) {
    shell.shown.clear();
    EXPECT_FALSE(ProjectDoc::Open(special.string(), shell)) << special;
    EXPECT_EQ(shell.shown.size(), 1u);
  }
}

TEST(ProjectDoc, SettingsIdMapAndLogForms) {
  Archive settings;
  CProjectSettings().Serialize(settings);
  EXPECT_EQ(settings.Bytes().size(), 216u);
  const CProjectSettings top(true, 2);
  EXPECT_EQ((std::array<int, 4>{top.sectionsLayout, top.sectionsWrap, top.itemsLayout, top.itemsWrap}),
            (std::array<int, 4>{0, 1, 2, 8}));

  CIdsMap map;
  for (int i = 0; i < 501; ++i) map.Add(i, 1000 + i);
  EXPECT_EQ(map.GetCapacity(), 525);
  map.AddSample(12, 5);
  int code = 0, index = 0;
  ASSERT_TRUE(map.FindItemCode(5, code));
  EXPECT_EQ(code, 0x800000C);
  ASSERT_TRUE(CIdsMap::DecodeSample(code, index));
  EXPECT_EQ(index, 12);
  EXPECT_FALSE(CIdsMap::DecodeSample(0x2010001, index));
  Archive out;
  map.Serialize(out);
  CIdsMap loaded;
  Archive in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetCapacity(), 525);

  std::tm monday{};
  monday.tm_wday = 1;
  monday.tm_mday = 5;
  monday.tm_mon = 0;
  monday.tm_year = 104;
  monday.tm_hour = 9;
  monday.tm_min = 5;
  // The minutes take two digits, so that 9:05 does not read as 9:50.
  EXPECT_EQ(LogDoc::TimeStamp(monday), "[Mon 5 Jan 2004, 9:05] ");
  LogDoc log([&] { return monday; });
  ASSERT_TRUE(log.AddMessage("saved\r\n", kLogGraph, true));
  log.SetOptions({true, true, false});
  EXPECT_TRUE(log.AddMessage("hidden\r\n", kLogSkipped, false));
  EXPECT_FALSE(log.AddMessage("x", static_cast<LogType>(5), false));
  log.SetOptions({true, true, true});
  log.AddMessage("a {brace} and \\ back\r\n", kLogSkipped, false);
  log.AddMessage("failed\r\n", kLogFailure, false);
  log.AddMessage("note\r\n", kLogNote, false);
  EXPECT_EQ(log.GetEntries().size(), 4u);
  const std::string rtf = WriteLogRtf(log.GetEntries());
  EXPECT_EQ(ReadLogRtf(rtf), log.GetEntries());
  // A foreign rich text with a group of its own is read for its text.
  const auto foreign = ReadLogRtf("{\\rtf1{\\*\\generator x;}\\pard Plain \\'e9t\\'e9\\par}");
  ASSERT_EQ(foreign.size(), 1u);
  EXPECT_EQ(foreign[0].text, "Plain \xe9t\xe9\r\n");
}

// The header holds the description's first 503 bytes, cut between whole letters: an e with its
// accent written after it, whose accent would pass the 503rd byte, is left out whole.
TEST(ProjectDoc, ALongDescriptionIsCutInTheHeader) {
  Shell shell;
  const fs::path run = EngineRun("");
  std::string description;
  {
    ProjectDoc measured(shell);
    ASSERT_TRUE(measured.CreateFromConFile((run / "run.con").string()));
    measured.GetDescription(description);
  }
  // The path's folders put the e at the description's byte 502, its accent at 503 and 504.
  const std::size_t base = description.find(run.string()) + run.string().size() + 1;
  ASSERT_LT(base, 400u);
  const std::size_t first = (502 - base - 1) / 2, lead = 502 - base - first - 1;
  const fs::path deep = run / std::string(first, 'a') / (std::string(lead, 'b') + "e\xcc\x81" + std::string(20, 'b'));
  fs::create_directories(deep);
  for (const char* name : {"run.con", "run.sol", "valley_species.dta", "valley_env.dta"}) fs::copy_file(run / name, deep / name);
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((deep / "run.con").string()));
  project.GetDescription(description);
  ASSERT_GT(description.size(), 600u);
  ASSERT_EQ(description.substr(502, 3), "e\xcc\x81");
  const Bytes bytes = ReadBytes(deep / "run.gpw");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 4, 504),
            description.substr(0, 502) + std::string(2, '\0'));
  EXPECT_EQ(bytes[507], 0);
  EXPECT_TRUE(ProjectDoc::Open((deep / "run.gpw").string(), shell));
}

TEST(ProjectDoc, FailedSavesKeepTheOldFileAndTheGraphsPath) {
  Shell shell;
  const fs::path folder = EngineRun("");
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  Graph graph((folder / "g.gph").string());
  project.AttachGraph(graph);
  const Bytes before = ReadBytes(folder / "run.gpw");
  EXPECT_FALSE(project.Save((folder / "missing" / "x.gpw").string()));
  EXPECT_TRUE(graph.projectPath.empty());
  EXPECT_EQ(project.GetPathName(), (folder / "run.gpw").string());
  EXPECT_TRUE(project.IsModified());
  EXPECT_EQ(ReadBytes(folder / "run.gpw"), before);
  EXPECT_FALSE(fs::exists(folder / "missing" / "x.gpw.tmp"));
}

TEST(ProjectDoc, CreationEntryNamesTheFileChosenInTheSaveDialog) {
  struct Choosing : Shell {
    bool AskSavePath(const Document&, std::string& path) override {
      if (chosen.empty()) return false;
      path = chosen;
      return true;
    }
    std::string chosen;
  } shell;
  const fs::path folder = EngineRun("");
  {
    ProjectDoc cancelled(shell);
    EXPECT_FALSE(cancelled.CreateFromConFile((folder / "run.con").string()));
    EXPECT_FALSE(fs::exists(folder / "run.gpw"));
  }
  shell.chosen = (folder / "renamed.gpw").string();
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  EXPECT_EQ(project.GetPathName(), shell.chosen);
  auto reopened = ProjectDoc::Open(shell.chosen, shell);
  ASSERT_TRUE(reopened);
  const std::string entry = reopened->GetLogDoc()->GetEntries().at(0).text;
  EXPECT_NE(entry.find("Created project \"" + shell.chosen + "\""), std::string::npos) << entry;
  EXPECT_EQ(entry.find("run.gpw"), std::string::npos) << entry;
  fs::remove_all(folder);
}

TEST(DocumentFramework, TemplatesOpenWholeDocumentsAndAskBeforeClosing) {
  struct Prompts : DocumentPrompts {
    bool AskSavePath(const Document&, std::string& path) override {
      path = "/chosen";
      return saveAs;
    }
    int AskSaveChanges(const Document&, const std::string&) override { return answer; }
    bool saveAs = true;
    int answer = -1;
  } prompts;
  struct Doc : Document {
    explicit Doc(Prompts& p) : Document(&p) {}
    bool OnOpenDocument(const std::string& path) override { return path != "/bad"; }
    bool OnSaveDocument(const std::string& path) override {
      saved = path;
      return true;
    }
    std::string SaveRefusal(const std::string&) const override { return {}; }
    std::string saved;
  };
  struct View : DocumentView {
    void OnUpdate(Document&, long hint) override { last = hint; }
    long last = 0;
  } view;
  DocTemplate projects("Project", [&] { return std::make_unique<Doc>(prompts); });
  EXPECT_EQ(projects.OpenDocumentFile("/bad"), nullptr);
  EXPECT_TRUE(projects.GetDocuments().empty());
  Document* document = projects.OpenDocumentFile("/good.gpw");
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(projects.OpenDocumentFile("/good.gpw"), document);
  EXPECT_EQ(document->GetTitle(), "good.gpw");
  document->AddView(&view);
  document->UpdateAllViews(0x10000);
  EXPECT_EQ(view.last, 0x10000);
  document->SetModified();
  EXPECT_FALSE(projects.CloseDocument(document));  // cancelled
  prompts.answer = 1;
  EXPECT_TRUE(projects.CloseDocument(document));   // saved under its path, then closed
  EXPECT_TRUE(projects.GetDocuments().empty());
  Document* fresh = projects.OpenNew();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->DoSave());
  EXPECT_EQ(fresh->GetPathName(), "/chosen");
}

TEST(ProjectDoc, ItemFitsAndMasksOfFilesOfDifferentLengths) {
  Shell shell;
  const fs::path folder = EngineRun("");
  // The engine's fit per species (CFit) of species 5: cumulative fractions on axes 1 and 2.
  const std::string sol = testfiles::Read(folder / "run.sol");
  const std::size_t fitRow = sol.find("\n    5\t", sol.find(" CFit: "));
  ASSERT_NE(fitRow, std::string::npos);
  std::istringstream fields(sol.substr(fitRow, sol.find('\n', fitRow + 1) - fitRow));
  std::string number, genus, epithet;
  float axis1 = 0, axis2 = 0;
  fields >> number >> genus >> epithet >> axis1 >> axis2;
  // Environmental data for 32 samples, where the species data hold 30.
  std::string env = testfiles::Read(folder / "valley_env.dta");
  const std::size_t end = env.find("\n    0 ");
  const std::size_t lastRow = env.rfind("\n   30 ", end);
  const std::string row30 = env.substr(lastRow, end - lastRow);
  std::string row31 = row30, row32 = row30;
  env.insert(end, row31.replace(1, 5, "   31") + row32.replace(1, 5, "   32"));
  env += "R31     R32\n";
  testfiles::Write(folder / "valley_env.dta", env);

  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string())) << (shell.shown.empty() ? "" : shell.shown[0]);
  EXPECT_EQ(project.GetSampleMask(0).size(), 32u);
  EXPECT_FALSE(project.GetSampleMask(0)[31]);
  EXPECT_EQ(project.GetSampleMask(1).size(), 32u);
  EXPECT_TRUE(project.GetSampleMask(1)[31]);

  std::vector<float> fitA, fitB, both;
  ASSERT_TRUE(project.GetItemFits(1, 0, 1, fitA, fitB, both));
  ASSERT_EQ(fitA.size(), 32u);
  EXPECT_FLOAT_EQ(fitA[4], axis1);
  EXPECT_NEAR(fitB[4], axis2 - axis1, 1e-6);
  EXPECT_FLOAT_EQ(both[4], axis2);
  EXPECT_FALSE(project.GetItemFits(1, 0, 4, fitA, fitB, both));
  EXPECT_TRUE(project.GetItemFits(0, 0, 1, fitA, fitB, both));  // sample fits from the SqRL section
}
