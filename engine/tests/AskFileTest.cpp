/*
 * Checks the dialogue's file-name question and the passage from a replayed answer file to typed
 * answers, by what reaches the caller, the screen and the log. The typed text stands in for the
 * keyboard, so it must supply the retries as well as the first answer. The replay tests write an
 * answer file, replay it and take off its first line before asking.
 */
#include <gtest/gtest.h>

#include "io/ConFile.h"
#include "io/DeferredFile.h"
#include "tests/DialogueFixture.h"
#include "core/EngineStop.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

const char* kSpeciesPrompt = " Type name of file with species data";

// The CON line of a file-name answer: a blank, the name in 255 columns, " = ", 40 columns.
std::string nameLine(const std::string& name, const std::string& comment) {
  std::string field = name, note = comment;
  // Resizing pads a short text and cuts a long one, so the line has 1 + 255 + 3 + 40 = 299
  // characters whatever the lengths given.
  field.resize(255, ' ');
  note.resize(40, ' ');
  return " " + field + " = " + note;
}

struct LoggedDialogue : DialogueFixture {
  LoggedDialogue(const std::string& typed, std::filesystem::path folder) : DialogueFixture(typed), folder(folder) {
    console.logTo(std::make_unique<std::ofstream>(folder / "log.con"), (folder / "log.con").string());
  }
  // Nothing closes the log before this read, so a logged line must already have been flushed when
  // a test compares it.
  std::string logged() { return testfolder::read(folder / "log.con"); }
  std::filesystem::path folder;
};

TEST(AskFile, AnswersThatSkipOrTakeTheDefault) {
  struct Case {
    std::string typed;
    std::string fallback;
    std::string expectedName;  // empty: skipped
  };
  const auto folder = testfolder::make();
  const std::string data = (folder / "data.dta").string();
  testfolder::write(data, "x\n");
  const Case cases[] = {
      {" s\n", data, ""},
      {"S\n", data, ""},
      {"\n", data, data},
      {"from ini\n", data, data},
      {" FROM INI\n", data, data},
      {"\n", "", ""},
      {data + "\n", "", data},
  };
  for (const Case& c : cases) {
    LoggedDialogue f(c.typed, folder);
    std::string name = c.fallback;
    EXPECT_TRUE(f.dialogue.askFile(FileUse::Species, name, kSpeciesPrompt)) << c.typed;
    EXPECT_EQ(name, c.expectedName) << c.typed;
    // The log holds the outcome, not the typing: a bare Enter with no default gives "S", and "from
    // ini" gives the name it stood for.
    EXPECT_EQ(f.logged(), nameLine(c.expectedName.empty() ? "S" : c.expectedName, "file with species data") + "\n")
        << c.typed;
  }
}

TEST(AskFile, AMissingFileIsAskedForAgainAtTheKeyboard) {
  const auto folder = testfolder::make();
  const std::string data = (folder / "data.dta").string();
  testfolder::write(data, "x\n");
  LoggedDialogue f("From ini\n" + data + "\n", folder);  // a name, not the request for the default
  // With no default to take, "From ini" is looked up as a file; none is found, so the second typed
  // line answers the repeated question.
  std::string name;
  f.dialogue.askFile(FileUse::Species, name, kSpeciesPrompt);
  EXPECT_EQ(name, data);
  EXPECT_NE(f.screen.str().find(" Error, no file with this name, please try again\n Type filename (S to skip)\n"),
            std::string::npos);
}

TEST(AskFile, FiveFailedOpensStopTheRun) {
  // The folder "nowhere" must not exist where the test runs: each open then fails, and the fifth
  // failure stops the run instead of asking again.
  LoggedDialogue f("nowhere/a\nnowhere/b\nnowhere/c\nnowhere/d\nnowhere/e\n", testfolder::make());
  std::string name;
  EXPECT_THROW(f.dialogue.askFile(FileUse::Print, name, " Type name of print file "), EngineStop);
  EXPECT_NE(f.screen.str().find(" Error, cannot open file with name\n nowhere/b: No such file or directory\n"
                                " Please try again\n Type another file name\n"),
            std::string::npos)
      << f.screen.str();
  EXPECT_NE(f.screen.str().find(" Too many attempts to open file"), std::string::npos);
}

TEST(AskFile, ReplayedNamesComeFromTheirFixedField) {
  LoggedDialogue f("", testfolder::make());
  const std::string out = (f.folder / "out.txt").string();
  testfolder::write(f.folder / "answers.con", "first line\n" + nameLine(out, "print file") + "\n");
  f.console.replayFrom((f.folder / "answers.con").string());
  // Uses up "first line", so that askFile reads the second line of the answer file; the keyboard
  // is empty and could not answer.
  std::string skipFirst;
  f.console.readAnswer(skipFirst);
  std::string name;
  OpenedFile opened;
  f.dialogue.askFile(FileUse::Print, name, " Type name of print file ", &opened);
  EXPECT_EQ(name, out);
  ASSERT_TRUE(opened.stream);
  *opened.stream << "text\n";
  // Closing must come before the read below, which could otherwise miss text still in the stream's
  // buffer.
  EXPECT_EQ(closeFile(*opened.stream), "");
  EXPECT_EQ(testfolder::read(out), "text\n");
}

TEST(AnsEof, TheEndOfAReplayedFileContinuesAtTheTerminal) {
  const auto folder = testfolder::make();
  const auto replayed = folder / "answers.con";
  testfolder::write(replayed, std::string(kConLogFirstLine) + "\n     1 =  long dialogue? \n");
  for (bool sameName : {false, true}) {
    DialogueFixture f("0\n");
    // In the second pass the default log name is that of the replayed file; the log must then go
    // to "answers.con.1", or it would overwrite the answers.
    f.console.defaultLogName = sameName ? replayed.string() : (folder / "new.con").string();
    f.console.replayFrom(replayed.string());
    std::string line;
    f.console.readAnswer(line);
    int value = 5;
    f.dialogue.askInt(0, value, 9);
    EXPECT_EQ(value, 1);
    f.dialogue.askInt(0, value, 9);  // the file has ended: asked again at the terminal
    EXPECT_EQ(value, 0);
    f.console.log("     0 = next answer");
    f.console.logToScreen();  // closed, the log takes its file's place
    const std::string logName = sameName ? replayed.string() + ".1" : (folder / "new.con").string();
    EXPECT_NE(f.screen.str().find(" End of input file \n Enter your choice now from the terminal\n"), std::string::npos);
    EXPECT_NE(f.screen.str().find(" Answers are written to file:  " + logName), std::string::npos);
    // The replayed file is kept, and the new log replays: it starts with the fixed line.
    EXPECT_EQ(testfolder::read(replayed), std::string(kConLogFirstLine) + "\n     1 =  long dialogue? \n");
    EXPECT_EQ(testfolder::read(logName), std::string(kConLogFirstLine) + "\n     0 = next answer\n");
  }
}

}  // namespace
}  // namespace engine
