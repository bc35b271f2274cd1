// What a file is, as every program that writes asks it: each output the engine writes is
// recognised as its own kind and as no other, in every layout the initialization file chooses
// and in the line ends that the suite reads back, and no text of a user's passes for any kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "io/OutputTarget.h"
#include "tests/BothOutputsIni.h"
#include "tests/ProcessRun.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::OutputKind;

constexpr OutputKind kKinds[] = {OutputKind::Solution, OutputKind::PrintFile, OutputKind::SpecEnvTable,
                                 OutputKind::ScreenLog, OutputKind::AnswerLog};

struct Written {
  std::string what;  // the run and the file
  std::string text;
  OutputKind kind;
};

std::string withCrLf(const std::string& text) {
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// The initialization file of `bothoutputs` with another field separator.
std::string iniWithSeparator(int solLayout, char separator) {
  std::string ini = bothoutputs::iniFile(solLayout);
  const std::size_t line2 = ini.find('\n') + 1;
  ini[line2 + 1] = separator;
  return ini;
}

// A run in a fresh folder of the example data, answered from `typed`, and then the replay of
// the CON file it recorded; every output both left.
void collectRun(const std::string& what, const std::string& ini, const std::string& typed, std::vector<Written>& out) {
  const fs::path folder = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  if (!ini.empty()) testfolder::write(folder / "GRADIX.INI", ini);
  const auto run = [&](const std::vector<std::string>& arguments, const std::string& answers) {
    return testprocess::run(GRADIX_PROGRAM, arguments, answers, folder.string(), {"GRADIXINI="});
  };
  const testprocess::Outcome typedRun = run({}, typed);
  ASSERT_EQ(typedRun.exitStatus, 0) << what << "\n" << typedRun.output;
  const std::map<std::string, OutputKind> names = {
      {"run.out", OutputKind::PrintFile},   {"GRADIX.OUT", OutputKind::PrintFile}, {"run.sol", OutputKind::Solution},
      {"GRADIX.SOL", OutputKind::Solution}, {"SPEC_ENV.TAB", OutputKind::SpecEnvTable},
      {"GRADIX.CON", OutputKind::AnswerLog}, {"output.log", OutputKind::ScreenLog}};
  const auto take = [&](const std::string& when) {
    for (const auto& [name, kind] : names)
      if (fs::exists(folder / name)) out.push_back({what + ", " + when + " " + name, testfolder::read(folder / name), kind});
  };
  take("typed");
  fs::rename(folder / "GRADIX.CON", folder / "answers.con");
  const testprocess::Outcome replay = run({"answers.con"}, "");
  ASSERT_EQ(replay.exitStatus, 0) << what << "\n" << testfolder::read(folder / "output.log");
  take("replayed");
}

// Every output of the engine's runs: both SOL layouts and field separators from the
// initialization file, indirect and direct, linear, unimodal and detrended analyses.
const std::vector<Written>& engineOutputs() {
  static const std::vector<Written> outputs = [] {
    std::vector<Written> all;
    const std::string opening = "0\n\n0\nvalley_species.dta\n";
    const std::string named = "run.out\nrun.sol\n";
    collectRun("CCA", "", opening + "\nvalley_env.dta\n" + named + "5\n", all);
    collectRun("partial CA", "", opening + "valley_cov.dta\n\n" + named + "4\n", all);
    collectRun("PCA", "", opening + "\n\n" + named + "1\n", all);
    for (int layout : {0, 1})
      for (char separator : {'\t', ';', ' '}) {
        const std::string what = "layout " + std::to_string(layout) + " separator '" + separator + "'";
        // The outputs the initialization file names, announced in the print file.
        collectRun("DCCA, " + what, iniWithSeparator(layout, separator), opening + "\nvalley_env.dta\n\n\n8\n", all);
        collectRun("RDA, " + what, iniWithSeparator(layout, separator), opening + "\nvalley_env.dta\n\n\n2\n", all);
      }
    return all;
  }();
  return outputs;
}

std::string kindsOf(const fs::path& file) {
  std::string kinds;
  for (OutputKind kind : kKinds)
    if (engine::classifyTarget(file, kind) == engine::TargetState::OutputOfKind) kinds += std::string(" ") + engine::outputKindName(kind);
  return kinds;
}

std::string recognized(const fs::path& file) {
  const std::optional<OutputKind> kind = engine::recognizedKind(file);
  return kind ? engine::outputKindName(*kind) : "none";
}

TEST(OutputRecognition, EveryOutputOfTheEngineIsItsOwnKindAndNoOther) {
  const fs::path file = testfolder::own() / "output";
  std::set<std::string> seen;  // the kinds, the compact layout and the outputs the initialization file named
  for (const Written& w : engineOutputs()) {
    seen.insert(engine::outputKindName(w.kind));
    if (w.text.find("\n GRADIX options -- ") != std::string::npos) seen.insert("compact layout");
    if (w.text.find("\n The print file is ") != std::string::npos) seen.insert("named by the initialization file");
    std::vector<std::string> forms = {w.text};
    // The suite reads SOL files, tables and CON files back with either line end.
    if (w.kind == OutputKind::Solution || w.kind == OutputKind::SpecEnvTable || w.kind == OutputKind::AnswerLog)
      forms.push_back(withCrLf(w.text));
    for (const std::string& form : forms) {
      testfolder::write(file, form);
      EXPECT_EQ(kindsOf(file), std::string(" ") + engine::outputKindName(w.kind)) << w.what;
      EXPECT_EQ(recognized(file), engine::outputKindName(w.kind)) << w.what;
    }
  }
  // The kinds the runs above write, the placeholder of a project not yet analysed among them.
  testfolder::write(file, engine::noResultsText(OutputKind::Solution));
  EXPECT_EQ(recognized(file), "SOL file");
  testfolder::write(file, engine::noResultsText(OutputKind::SpecEnvTable));
  EXPECT_EQ(recognized(file), "environment-by-species table");
  EXPECT_EQ(seen.size(), std::size(kKinds) + 2);
}

// Users' texts, and outputs as a user made them over: none is an output of any kind.
std::vector<std::pair<std::string, std::string>> usersTexts() {
  std::vector<std::pair<std::string, std::string>> texts = {
      {"empty", ""},
      {"notes", "Valley survey 2024\n GRADIX runs: CA first, then CCA with moisture\n\n\n\n \n"},
      {"notes with the table's title",
       "Environment-by-species table, analysis 5.  7 Vars   32 Specs  0 Cov\nto redo with pH\n"},
      {"CSV", "species,moisture,pH\nCarex,1.2,5.5\nJuncus,0.4,6.1\n"},
      {"R printed output",
       "Call: cca(formula = spe ~ Moisture, data = env)\n\n              Inertia Proportion Rank\nTotal          2.3340     1.0000\n"},
      {"a spreadsheet's export of a table with its title row",
       "Environment-by-species table, analysis 5.  7 Vars   32 Specs  0 Cov\n;Moisture;SoilDpth\n1;-0.4080;-0.5607\n"},
      {"the placeholder with a note", std::string(engine::kSolutionPlaceholderLine) + "\nscores to come\n"},
  };
  for (const Written& w : engineOutputs()) {
    const std::size_t half = w.text.size() / 2;
    // Cut within a line: a cut at a line's end leaves a shorter report of the same kind.
    const std::size_t cut = w.text[half - 1] == '\n' ? half + 1 : half;
    texts.push_back({w.what + " cut", w.text.substr(0, cut)});
    texts.push_back({w.what + " annotated", "my notes on this run\n" + w.text});
    texts.push_back({w.what + " with a byte-order mark", "\xEF\xBB\xBF" + w.text});
    if (w.kind == OutputKind::PrintFile || w.kind == OutputKind::ScreenLog) {
      texts.push_back({w.what + " with CR LF", withCrLf(w.text)});
      // A draft that begins with a report's lines.
      std::size_t sixth = 0;
      for (int line = 0; line < 6; ++line) sixth = w.text.find('\n', sixth) + 1;
      texts.push_back({w.what + ", a draft of its first lines", w.text.substr(0, sixth) + "Draft: what the run shows\n"});
    }
  }
  return texts;
}

TEST(OutputRecognition, NoUsersTextPassesForAnOutput) {
  const fs::path file = testfolder::own() / "text";
  for (const auto& [what, text] : usersTexts()) {
    testfolder::write(file, text);
    EXPECT_EQ(kindsOf(file), "") << what;
    EXPECT_EQ(recognized(file), "none") << what;
  }
}

// The first output of the kind that the runs wrote.
const std::string& writtenOfKind(OutputKind kind) {
  for (const Written& w : engineOutputs())
    if (w.kind == kind) return w.text;
  static const std::string none;
  ADD_FAILURE() << "no run wrote a " << engine::outputKindName(kind);
  return none;
}

// Named as the SOL file of a run, a file that is not one stops the run and stays as it was; an
// output of another kind is named for what it is.
TEST(OutputRecognition, TheConsoleReplacesNoFileTakenForAnotherKind) {
  const struct {
    const char* what;
    std::string text;
    std::string said;
  } cases[] = {
      {"another run's print file", writtenOfKind(OutputKind::PrintFile), "(it is a GRADIX print file)"},
      {"a screen log", writtenOfKind(OutputKind::ScreenLog), "(it is a GRADIX screen log)"},
      {"a table", writtenOfKind(OutputKind::SpecEnvTable), "(it is a GRADIX environment-by-species table)"},
      {"a print file with CR LF", withCrLf(writtenOfKind(OutputKind::PrintFile)), "GRADIX SOL file: it is not replaced"},
      {"notes", "Valley survey\n GRADIX runs: CA first\n", "GRADIX SOL file: it is not replaced"},
  };
  for (const auto& c : cases) {
    const fs::path folder = testfolder::fresh();
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / "valley_species.dta", folder / "valley_species.dta");
    testfolder::write(folder / "B.out", c.text);
    const testprocess::Outcome run = testprocess::run(
        GRADIX_PROGRAM, {}, "0\n\n0\nvalley_species.dta\n\n\nrun.out\nB.out\n4\n", folder.string(), {"GRADIXINI="});
    EXPECT_NE(run.exitStatus, 0) << c.what;
    EXPECT_NE(run.output.find("/B.out exists and is not a GRADIX SOL file"), std::string::npos) << c.what << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.what << run.output;
    EXPECT_EQ(testfolder::read(folder / "B.out"), c.text) << c.what;
  }
}

// An output named as the initialization file would be read by every later run in its folder: it is
// refused whether or not one stands there yet.
TEST(OutputRecognition, NoOutputIsWrittenAsTheInitializationFile) {
  for (const bool standing : {false, true}) {
    const fs::path folder = testfolder::fresh();
    for (const char* file : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
      fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / file, folder / file);
    std::string con = testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley.con");
    con.replace(con.find(" valley.out"), 11, " GRADIX.INI");
    testfolder::write(folder / "valley.con", con);
    if (standing) testfolder::write(folder / "GRADIX.INI", "*GRADIX\n*ENDGRADIX\n");
    const testprocess::Outcome run = testprocess::run(GRADIX_PROGRAM, {"valley.con"}, "", folder.string(), {"GRADIXINI="});
    EXPECT_NE(run.exitStatus, 0) << standing;
    EXPECT_NE(run.output.find("/GRADIX.INI is named as the initialization file GRADIX.INI"), std::string::npos)
        << standing << run.output;
    EXPECT_EQ(fs::exists(folder / "GRADIX.INI"), standing);
    if (standing) {
      EXPECT_EQ(testfolder::read(folder / "GRADIX.INI"), "*GRADIX\n*ENDGRADIX\n");
    }
  }
}

TEST(OutputRecognition, OnlyARegularFileIsRead) {
  EXPECT_EQ(engine::recognizedKind(testfolder::own()), std::nullopt);
  EXPECT_EQ(engine::recognizedKind(testfolder::own() / "missing"), std::nullopt);
  EXPECT_EQ(engine::recognizedKind("/dev/null"), std::nullopt);
}

}  // namespace
