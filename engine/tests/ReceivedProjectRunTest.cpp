// A project received from someone else (its CON file, an initialization file beside it) makes
// a run write nothing the user did not choose; the project's own re-run stays silent.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/RunLock.h"
#include "tests/EarlierOutputs.h"
#include "tests/IniNamingTable.h"
#include "tests/TypedRun.h"

namespace {

namespace fs = std::filesystem;

// A project folder beside a "home" folder, holding the example data and the CON file of a
// CA (print file run.out, SOL file run.sol) recorded there.
struct Received {
  fs::path project, home;
  std::string con;

  Received() {
    const fs::path root = testfolder::fresh();
    project = root / "project";
    home = root / "home";
    fs::create_directories(home);
    fs::create_directories(project);
    for (const char* name : {"valley_species.dta", "valley_env.dta"})
      fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, project / name);
    typedrun::run(typedrun::opening(false, false) + "4\n", {}, project);
    con = testfolder::read(project / "GRADIX.CON");
    fs::remove(project / "run.out");
    fs::remove(project / "run.sol");
    fs::remove(project / "SPEC_ENV.TAB");
  }
  // The recorded answers with the print or SOL file named otherwise.
  std::string naming(const std::string& print, const std::string& sol) const {
    std::string answers = con;
    const auto rename = [&](const std::string& from, const std::string& comment, const std::string& to) {
      const std::string line = typedrun::conName(from, comment);
      answers.replace(answers.find(line), line.size(), typedrun::conName(to, comment));
    };
    rename("run.out", "print file", print);
    rename("run.sol", "solution file for GradPlot or other prog", sol);
    return answers;
  }
  typedrun::Run replay(const std::string& answers) const {
    testfolder::write(project / "answers.con", answers);
    return typedrun::run("", {"answers.con"}, project);
  }
};

TEST(ReceivedProjectRun, AReplayedRunRefusesEveryTargetItMustNotWriteAndSaysWhich) {
  const Received r;
  const std::string project = r.project.string(), home = r.home.string();
  const std::string foreign = "echo gotcha\n";
  testfolder::write(r.home / ".bashrc", foreign);
  testfolder::write(r.home / "report.txt", foreign);
  testfolder::write(r.project / "notes.txt", foreign);
  fs::create_symlink("../home/absent.sol", r.project / "gone.sol");
  fs::create_symlink("round2.sol", r.project / "round1.sol");
  fs::create_symlink("round1.sol", r.project / "round2.sol");
  const struct {
    std::string print, sol, ini;  // ini: the table's name in a GRADIX.INI beside the project, or none
    std::string refused;          // the file left as it was, or not made
    std::string message;
  } cases[] = {
      {"run.out", "../home/.bashrc", "", home + "/.bashrc",
       home + "/.bashrc exists and is not a GRADIX SOL file: it is not replaced"},
      {"run.out", home + "/.bashrc", "", home + "/.bashrc",
       home + "/.bashrc exists and is not a GRADIX SOL file: it is not replaced"},
      {"run.out", "../home/new.sol", "", home + "/new.sol",
       home + "/new.sol lies outside the project folder " + project + ": it is not written"},
      {"run.out", home + "/abs.sol", "", home + "/abs.sol",
       home + "/abs.sol lies outside the project folder " + project + ": it is not written"},
      {home + "/report.txt", "run.sol", "", home + "/report.txt",
       home + "/report.txt exists and is not a GRADIX print file: it is not replaced"},
      {"run.out", "notes.txt", "", project + "/notes.txt",
       project + "/notes.txt exists and is not a GRADIX SOL file: it is not replaced"},
      {"run.out", ".run.sol", "", project + "/.run.sol", project + "/.run.sol is a hidden file: it is not written"},
      {"run.out", "gone.sol", "", home + "/absent.sol",
       project + "/gone.sol is a link to " + home + "/absent.sol, which does not exist: it is not written"},
      {"run.out", "round1.sol", "", home + "/absent.sol",
       "Error, cannot follow the link round1.sol: Too many levels of symbolic links"},
      {"run.out", "run.sol", "../home/table.tab", home + "/table.tab",
       home + "/table.tab lies outside the project folder " + project + ": it is not written"},
      {"run.out", "run.sol", home + "/report.txt", home + "/report.txt",
       home + "/report.txt exists and is not a GRADIX environment-by-species table: it is not replaced"},
  };
  for (const auto& c : cases) {
    fs::remove(r.project / "GRADIX.INI");
    if (!c.ini.empty()) testfolder::write(r.project / "GRADIX.INI", initext::iniNamingTable(c.ini));
    const bool existed = fs::exists(c.refused);
    const typedrun::Run run = r.replay(r.naming(c.print, c.sol));
    EXPECT_EQ(run.outcome.exitStatus, 1) << c.message;
    EXPECT_NE(run.outcome.output.find(" " + c.message + "\n"), std::string::npos) << run.outcome.output;
    if (existed) EXPECT_EQ(testfolder::read(c.refused), foreign) << c.refused;
    else EXPECT_FALSE(fs::exists(c.refused)) << c.refused;
  }
}

TEST(ReceivedProjectRun, TheProjectsOwnRerunAsksNothingAndNamesItsFiles) {
  const Received r;
  testfolder::write(r.project / "GRADIX.INI", initext::iniNamingTable("SPEC_ENV.TAB"));
  for (int pass = 0; pass < 2; ++pass) {
    const typedrun::Run run = r.replay(r.con);
    ASSERT_EQ(run.outcome.exitStatus, 0) << run.file("output.log");
    EXPECT_EQ(run.outcome.output, "");
    const std::string log = run.file("output.log"), print = run.file("run.out");
    const std::string ini = (r.project / "GRADIX.INI").string();
    const std::string named[] = {
        " The print file is " + (r.project / "run.out").string() + "\n",
        " The SOL file is " + (r.project / "run.sol").string() + "\n",
        " The environment-by-species table is " + (r.project / "SPEC_ENV.TAB").string() +
            " (named by the initialization file " + ini + ")\n",
    };
    EXPECT_NE(log.find(" Initialization file: " + ini + "\n"), std::string::npos) << log;
    for (const std::string& line : named) EXPECT_NE(log.find(line), std::string::npos) << line;
    // The print file names the initialization file's own, and no folder of the CON file's.
    EXPECT_NE(print.find(named[2]), std::string::npos) << print;
    EXPECT_EQ(print.find(named[1]), std::string::npos) << print;
    EXPECT_EQ(log.find("yes"), std::string::npos);
  }
}

TEST(ReceivedProjectRun, AtTheTerminalAnOutsideNameIsWrittenOnlyAfterAnExplicitYes) {
  const Received r;
  testfolder::write(r.project / "answers.con", r.naming("run.out", "../home/chosen.sol"));
  const fs::path sol = r.home / "chosen.sol";
  // The answer file replayed from the terminal: the question about the SOL file is asked there.
  for (const char* answer : {"no", "", "y"}) {
    const typedrun::Run refused = typedrun::runAtTerminal(std::string("1\nanswers.con\n") + answer + "\n", r.project);
    if (refused.noTerminal) GTEST_SKIP() << "no pseudo-terminal here";
    EXPECT_EQ(refused.outcome.exitStatus, 1) << answer;
    EXPECT_NE(refused.outcome.output.find(" Type yes to write it all the same\n"), std::string::npos);
    EXPECT_NE(refused.outcome.output.find(" " + sol.lexically_normal().string() + " is not written\n"),
              std::string::npos)
        << refused.outcome.output;
    EXPECT_FALSE(fs::exists(sol));
  }
  const typedrun::Run confirmed = typedrun::runAtTerminal("1\nanswers.con\nyes\n", r.project);
  EXPECT_EQ(confirmed.outcome.exitStatus, 0) << confirmed.outcome.output;
  EXPECT_NE(testfolder::read(sol).find(" Samp: "), std::string::npos);

  // A name typed at the terminal is the user's own choice: no question.
  const typedrun::Run typed =
      typedrun::runAtTerminal("0\n\n0\nvalley_species.dta\n\n\nrun.out\n../home/typed.sol\n4\n", r.project);
  EXPECT_EQ(typed.outcome.exitStatus, 0) << typed.outcome.output;
  EXPECT_EQ(typed.outcome.output.find("Type yes"), std::string::npos);
  EXPECT_TRUE(fs::exists(r.home / "typed.sol"));
}

TEST(ReceivedProjectRun, AnswersPipedInAreAScriptThatGivesNoConsent) {
  const Received r;
  const std::string project = r.project.string(), home = r.home.string();
  testfolder::write(r.project / "answers.con", r.naming("run.out", "../home/chosen.sol"));
  // The "yes" after the replayed file's name is not read: nobody at a terminal typed it.
  const typedrun::Run replayed = typedrun::run("1\nanswers.con\nyes\n", {}, r.project);
  EXPECT_EQ(replayed.outcome.exitStatus, 1);
  EXPECT_NE(replayed.outcome.output.find(" " + home + "/chosen.sol lies outside the project folder " + project +
                                         ": it is not written\n"),
            std::string::npos)
      << replayed.outcome.output;
  EXPECT_EQ(replayed.outcome.output.find("Type yes"), std::string::npos);
  EXPECT_FALSE(fs::exists(r.home / "chosen.sol"));

  // A script's own names are checked as a replayed file's.
  const typedrun::Run script =
      typedrun::run("0\n\n0\nvalley_species.dta\n\n\nrun.out\n../home/.bash_aliases\n4\n", {}, r.project);
  EXPECT_EQ(script.outcome.exitStatus, 1);
  EXPECT_NE(script.outcome.output.find(" " + home + "/.bash_aliases is a hidden file outside the project folder " +
                                       project + ": it is not written\n"),
            std::string::npos)
      << script.outcome.output;
  EXPECT_FALSE(fs::exists(r.home / ".bash_aliases"));

  // Inside its own folder a script runs as it always did.
  const typedrun::Run own = typedrun::run("0\n\n0\nvalley_species.dta\n\n\nrun.out\nrun.sol\n4\n", {}, r.project);
  EXPECT_EQ(own.outcome.exitStatus, 0) << own.outcome.output;
  EXPECT_NE(testfolder::read(r.project / "run.sol").find(" Samp: "), std::string::npos);
}

// A received folder may hold a link named GRADIX.CON: the answer log that a typed run writes
// is checked as every other output is.
TEST(ReceivedProjectRun, TheAnswerLogIsCheckedAsEveryOtherOutput) {
  const Received r;
  const std::string project = r.project.string(), home = r.home.string();
  const std::string earlierLog = r.con, foreign = "echo gotcha\n";
  // A PCA, where the earlier log holds a CA.
  const std::string rest = "\n\n0\nvalley_species.dta\n\n\nrun.out\nrun.sol\n1\n";
  const std::string link = project + "/GRADIX.CON";
  const struct {
    const char* what;
    const char* target;       // of the link GRADIX.CON, in the home folder; none: an earlier log in the folder
    const std::string* held;  // what the target holds before the run
    bool atTerminal;
    std::string typed;
    int exitStatus;
    std::string message;
    bool replaced;            // the target holds this run's log
  } cases[] = {
      {"an earlier log in the folder", nullptr, &earlierLog, false, "0" + rest, 0, "", true},
      {"a link to another kind of file, at the terminal", ".bashrc", &foreign, true, "0\nmine.con" + rest, 0,
       link + " (a link to " + home + "/.bashrc) exists and is not a GRADIX answer log: it is not replaced", false},
      {"a link to another kind of file, piped", ".bashrc", &foreign, false, "0" + rest, 1,
       link + " (a link to " + home + "/.bashrc) exists and is not a GRADIX answer log: it is not replaced", false},
      {"a link to a log outside, refused at the terminal", "old.con", &earlierLog, true, "0\nno\nmine.con" + rest, 0,
       link + " (a link to " + home + "/old.con) lies outside the project folder " + project, false},
      {"a link to a log outside, allowed at the terminal", "old.con", &earlierLog, true, "0\nyes" + rest, 0,
       link + " (a link to " + home + "/old.con) lies outside the project folder " + project, true},
      {"a link to a log outside, piped", "old.con", &earlierLog, false, "0" + rest, 1,
       link + " (a link to " + home + "/old.con) lies outside the project folder " + project + ": it is not written",
       false},
  };
  for (const auto& c : cases) {
    fs::remove(r.project / "GRADIX.CON");
    fs::remove(r.project / "mine.con");
    const fs::path target = c.target ? r.home / c.target : r.project / "GRADIX.CON";
    testfolder::write(target, *c.held);
    if (c.target) fs::create_symlink(fs::path("../home") / c.target, r.project / "GRADIX.CON");
    const typedrun::Run run =
        c.atTerminal ? typedrun::runAtTerminal(c.typed, r.project) : typedrun::run(c.typed, {}, r.project);
    if (run.noTerminal) GTEST_SKIP() << "no pseudo-terminal here";
    EXPECT_EQ(run.outcome.exitStatus, c.exitStatus) << c.what << "\n" << run.outcome.output;
    if (!c.message.empty()) {
      EXPECT_NE(run.outcome.output.find(" " + c.message), std::string::npos) << c.what << "\n" << run.outcome.output;
    }
    const std::string log = testfolder::read(target);
    if (c.replaced) {
      EXPECT_TRUE(log.starts_with("     2 =  GRADIX 1: DO NOT CHANGE THIS LINE \n     1 =  long dialogue? \n"))
          << c.what << "\n" << log;
      EXPECT_NE(log, *c.held) << c.what;
    } else {
      EXPECT_EQ(log, *c.held) << c.what;
    }
    // Refused at the terminal, the log goes to the name typed in its place.
    if (c.atTerminal && !c.replaced) {
      EXPECT_NE(testfolder::read(r.project / "mine.con").find("valley_species.dta"), std::string::npos) << c.what;
    }
  }
}

TEST(ReceivedProjectRun, TheScreenLogIsCheckedLikeTheOtherOutputFiles) {
  const Received r;
  testfolder::write(r.project / "output.log", "my own log\n");
  const typedrun::Run foreign = r.replay(r.con);
  EXPECT_EQ(foreign.outcome.exitStatus, 1);
  EXPECT_EQ(foreign.outcome.output, " " + (r.project / "output.log").string() +
                                        " exists and is not a GRADIX screen log: it is not replaced\n");
  EXPECT_EQ(testfolder::read(r.project / "output.log"), "my own log\n");
  fs::remove(r.project / "output.log");

  // A link is refused as every other output's is, naming where it leads: also one to another
  // project's screen log, and named escaped on the terminal.
  const std::string log = (r.project / "output.log").string(), home = r.home.string();
  testfolder::write(r.home / "notes.txt", "my notes\n");
  ASSERT_EQ(r.replay(r.con).outcome.exitStatus, 0);
  fs::rename(r.project / "output.log", r.home / "output.log");
  const std::string otherLog = testfolder::read(r.home / "output.log");
  const struct {
    const char* leadsTo;
    std::string message;
  } links[] = {
      {"../home/output.log",
       log + " (a link to " + home + "/output.log) lies outside the project folder " + r.project.string() +
           ": it is not written"},
      {"../home/\x1b]0;owned\x07\x1b[2J.log",
       log + " is a link to " + home + "/\\x1b]0;owned\\x07\\x1b[2J.log, which does not exist: it is not written"},
      {"../home/notes.txt", log + " (a link to " + home + "/notes.txt) exists and is not a GRADIX screen log: it is not replaced"},
      {"../home/absent.log", log + " is a link to " + home + "/absent.log, which does not exist: it is not written"},
      {"output.log", log + " is a link that leads round in a loop, to no file: it is not written"},
      // A device is no place for the log, in the folder or out of it.
      {"/dev/full", log + " (a link to /dev/full) is a character device, not a regular file: it is not written"},
  };
  for (const auto& link : links) {
    fs::create_symlink(link.leadsTo, r.project / "output.log");
    const typedrun::Run refused = r.replay(r.con);
    EXPECT_EQ(refused.outcome.exitStatus, 1) << link.leadsTo;
    EXPECT_EQ(refused.outcome.output, " " + link.message + "\n");
    EXPECT_EQ(fs::read_symlink(r.project / "output.log"), link.leadsTo);
    fs::remove(r.project / "output.log");
  }
  EXPECT_EQ(testfolder::read(r.home / "notes.txt"), "my notes\n");
  EXPECT_EQ(testfolder::read(r.home / "output.log"), otherLog);
  EXPECT_FALSE(fs::exists(r.home / "absent.log"));
}

// A replay refused before its analysis (a read-only SOL file, a FIFO at the SOL's name) writes no
// result, so every earlier output stays as the last good run left it: the print file is not
// turned into a banner.
TEST(ReceivedProjectRun, ARunRefusedBeforeItsResultsLeavesEveryEarlierOutputWhole) {
  const Received r;
  ASSERT_EQ(r.replay(r.con).outcome.exitStatus, 0);
  const std::string print = testfolder::read(r.project / "run.out"), sol = testfolder::read(r.project / "run.sol");
  ASSERT_GT(print.size(), 1000u);
  fs::permissions(r.project / "run.sol", fs::perms::owner_read | fs::perms::group_read);
  const typedrun::Run readOnly = r.replay(r.con);
  EXPECT_EQ(readOnly.outcome.exitStatus, 1);
  EXPECT_NE(readOnly.file("output.log").find((r.project / "run.sol").string() + " is read-only: it is not written"),
            std::string::npos)
      << readOnly.file("output.log");
  EXPECT_EQ(testfolder::read(r.project / "run.out"), print);
  EXPECT_EQ(testfolder::read(r.project / "run.sol"), sol);
  fs::remove(r.project / "run.sol");
  ASSERT_EQ(::mkfifo((r.project / "run.sol").c_str(), 0600), 0);
  const typedrun::Run fifo = r.replay(r.con);
  EXPECT_EQ(fifo.outcome.exitStatus, 1);
  EXPECT_NE(fifo.file("output.log").find((r.project / "run.sol").string() + " is a FIFO, not a regular file"),
            std::string::npos)
      << fifo.file("output.log");
  EXPECT_EQ(testfolder::read(r.project / "run.out"), print);
  EXPECT_TRUE(fs::is_fifo(r.project / "run.sol"));
}

// Two runs of one project at once would mix their outputs: while one holds the project, a second
// is refused before it writes anything, output.log included, naming the first.
TEST(ReceivedProjectRun, ASecondRunOfAProjectWhileTheFirstRunsIsRefusedNamingIt) {
  const Received r;
  {
    const std::string first = (r.project / "first.con").string();
    const engine::RunLock held(r.project.string(), first);
    ASSERT_EQ(held.refusal(), "");
    const typedrun::Run second = r.replay(r.con);
    EXPECT_EQ(second.outcome.exitStatus, 1);
    EXPECT_EQ(second.outcome.output, " Another run writes the outputs of " + r.project.string() + ": gradix run of " +
                                         first + " (process " + std::to_string(::getpid()) +
                                         "): the run is not started\n");
    for (const char* output : {"output.log", "run.out", "run.sol"}) EXPECT_FALSE(fs::exists(r.project / output)) << output;
  }
  EXPECT_EQ(r.replay(r.con).outcome.exitStatus, 0);
  EXPECT_FALSE(fs::exists(r.project / engine::kRunLockName));
}

// A received folder holds a link under the SOL file's usual name, leading to the user's own
// results of another project: typing that name is no consent to replace them.
TEST(ReceivedProjectRun, ATypedNameThatLeadsOutOfTheFolderIsWrittenOnlyAfterYesNamingItsTarget) {
  const Received r;
  const fs::path thesis = r.home.parent_path() / "mythesis";
  fs::create_directories(thesis);
  const std::string& mine = runoutputs::kEarlierSol;
  testfolder::write(thesis / "final.sol", mine);
  fs::create_symlink("../mythesis/final.sol", r.project / "valley.sol");
  const std::string link = (r.project / "valley.sol").string(), target = (thesis / "final.sol").string();
  const std::string concern = " " + link + " (a link to " + target + ") lies outside the project folder " +
                              r.project.string() + "\n Type yes to write it all the same\n";
  const std::string answers = "0\n\n0\nvalley_species.dta\n\n\nrun.out\nvalley.sol\n";

  // Refused, another name is asked for, saying that a name is wanted.
  const typedrun::Run refused = typedrun::runAtTerminal(answers + "no\nmine.sol\n4\n", r.project);
  if (refused.noTerminal) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(refused.outcome.exitStatus, 0) << refused.outcome.output;
  EXPECT_NE(refused.outcome.output.find(concern), std::string::npos) << refused.outcome.output;
  EXPECT_NE(refused.outcome.output.find(" " + link + " (a link to " + target +
                                        ") is not written\n Please try again\n Type another file name\n"),
            std::string::npos)
      << refused.outcome.output;
  EXPECT_EQ(testfolder::read(thesis / "final.sol"), mine);
  EXPECT_NE(testfolder::read(r.project / "mine.sol").find(" Samp: "), std::string::npos);

  const typedrun::Run confirmed = typedrun::runAtTerminal(answers + "yes\n4\n", r.project);
  EXPECT_EQ(confirmed.outcome.exitStatus, 0) << confirmed.outcome.output;
  EXPECT_NE(confirmed.outcome.output.find(concern), std::string::npos) << confirmed.outcome.output;
  EXPECT_NE(confirmed.outcome.output.find(" The SOL file is " + link + " (a link to " + target + ")\n"),
            std::string::npos)
      << confirmed.outcome.output;
  EXPECT_NE(testfolder::read(thesis / "final.sol").find(" Samp: "), std::string::npos);

  // A dangling link is named with the file it would make, not with itself.
  fs::remove(r.project / "GRADIX.CON");
  fs::create_symlink("../home/absent.con", r.project / "GRADIX.CON");
  const typedrun::Run dangling = typedrun::run(answers + "4\n", {}, r.project);
  EXPECT_NE(dangling.outcome.output.find(" " + r.project.string() + "/GRADIX.CON is a link to " + r.home.string() +
                                         "/absent.con, which does not exist: it is not written"),
            std::string::npos)
      << dangling.outcome.output;
  EXPECT_FALSE(fs::exists(r.home / "absent.con"));
}

// GRADIX.INI may name an answer file of another folder: the run at the terminal still writes
// in the current folder, where its answer log is no outside name.
TEST(ReceivedProjectRun, ATypedRunThatReplaysAnotherFoldersAnswersKeepsTheCurrentFolderAsItsOwn) {
  const Received r;
  const fs::path shared = r.home.parent_path() / "shared";
  fs::create_directories(shared);
  testfolder::write(shared / "answers.con", r.con.substr(0, r.con.find("valley_species.dta") - 1));
  std::string ini = initext::iniNamingTable("SPEC_ENV.TAB");
  ini.replace(ini.find(" ANSWER.CON"), 11, " ../shared/answers.con");
  testfolder::write(r.project / "GRADIX.INI", ini);
  const typedrun::Run run = typedrun::runAtTerminal("1\n\nvalley_species.dta\n\n\nrun.out\nrun.sol\n4\n", r.project);
  if (run.noTerminal) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(run.outcome.exitStatus, 0) << run.outcome.output;
  EXPECT_NE(run.outcome.output.find(" First line of file ../shared/answers.con skipped\n"), std::string::npos)
      << run.outcome.output;
  EXPECT_EQ(run.outcome.output.find("outside"), std::string::npos) << run.outcome.output;
  EXPECT_NE(run.file("GRADIX.CON").find("valley_species.dta"), std::string::npos);
  EXPECT_NE(run.file("run.sol").find(" Samp: "), std::string::npos);
}

}  // namespace
