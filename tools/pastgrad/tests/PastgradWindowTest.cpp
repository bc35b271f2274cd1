#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "DataFileReading.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "common/tests/KnownFileSaves.h"
#include "help/HelpWindow.h"
#include "pastgrad/app/PastgradWindow.h"
#include "pastgrad/app/TitleDialog.h"
#include "dialogs/WorkProgressBox.h"
#include "pastgrad/tests/TestConversion.h"
#include "settings/ProfileFile.h"
#include "testing/LongWorkUser.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"
#include "testing/RecordingPrompt.h"
#include "testing/ChooseFile.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/ScopedEnvironment.h"
#include "testing/GeneratedLabels.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace fs = std::filesystem;

namespace {

struct NoDialogs : pastgrad::SaveDialogs {
  int asked = 0;
  std::optional<std::string> askTargetPath() override {
    ++asked;
    return std::nullopt;
  }
  std::optional<std::string> askTitle(const std::string&) override { return std::nullopt; }
};

// Saves to the one target, with a title in UTF-8.
struct TargetDialogs : pastgrad::SaveDialogs {
  std::string target;
  std::optional<std::string> askTargetPath() override { return target; }
  std::optional<std::string> askTitle(const std::string&) override { return std::string("\xc3\x9a" "dol\xc3\xad \xce\xa9"); }
};

std::vector<std::string> labelTexts(const std::vector<datafile::Label>& labels) {
  std::vector<std::string> texts;
  for (const datafile::Label& label : labels) texts.push_back(label.trimmed());
  return texts;
}

fs::path configHome() {
  const fs::path home = testfolder::make();
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  return home;
}

fs::path helpFolder() {
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "index.html") << "<p>Contents</p>";
  std::ofstream(folder / "save.html") << "<p>Saving</p>";
  std::ofstream(folder / "topics.map") << "102 save.html\n";
  return folder;
}

}  // namespace

TEST(PastgradWindow, OptionsStartAtZeroAndAreWrittenBackWhenTheWindowGoes) {
  platformtest::qtApp();
  const fs::path home = configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  {
    pastgrad::PastgradWindow window({}, prompt, help, profile);
    EXPECT_EQ(window.windowTitle(), "Pastgrad");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(window.optionBox(i)->isChecked());
    EXPECT_EQ(window.optionBox(3)->text(), "Each column is a Sample");
    window.optionBox(1)->setChecked(true);
    window.optionBox(3)->setChecked(true);
  }
  QFile file(QString::fromStdString((home / "gradix" / "Pastgrad.ini").string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(file.readAll());
  for (const char* line : {"[Options]", "NoVarNames=0", "NoSamNames=1", "UseCondensed=0", "Swap=1"})
    EXPECT_TRUE(text.contains(line)) << line;
  platform::ProfileFile again(pastgrad::kProfileFileName);
  pastgrad::PastgradWindow window({}, prompt, help, again);
  EXPECT_TRUE(window.optionBox(1)->isChecked());
  EXPECT_TRUE(window.optionBox(3)->isChecked());
  EXPECT_FALSE(window.optionBox(0)->isChecked());
}

// Options that cannot be written when the window goes say where and why; a device in the file's
// place is never written.
TEST(PastgradWindow, OptionsThatCannotBeWrittenAreToldWithTheFileAndTheReason) {
  platformtest::qtApp();
  const fs::path home = configHome();
  const fs::path file = home / "gradix" / "Pastgrad.ini";
  fs::create_directories(file.parent_path());
  fs::create_symlink("/dev/full", file);
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  { pastgrad::PastgradWindow window({}, prompt, help, profile); }
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "Pastgrad Error");
  EXPECT_EQ(prompt.shown[0].text,
            "Cannot save the options in " + file.string() + ": " + file.string() +
                " (a link to /dev/full) is a character device, not a regular file");
  EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
  fs::remove_all(home);
}

// The stored options are read without the temporary folder: with TMPDIR naming a file they are
// read, nothing is said, and the window's end keeps them.
TEST(PastgradWindow, StoredOptionsAreReadWithoutTheTemporaryFolder) {
  platformtest::qtApp();
  const fs::path home = configHome();
  const fs::path file = home / "gradix" / "Pastgrad.ini";
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "[Options]\nSwap=1\n";
  std::ofstream(home / "tmp") << "not a folder\n";
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  {
    const platformtest::ScopedEnvironment unusable("TMPDIR", (home / "tmp").string());
    platform::ProfileFile profile(pastgrad::kProfileFileName);
    pastgrad::PastgradWindow window({}, prompt, help, profile);
    QApplication::processEvents();
    EXPECT_TRUE(window.optionBox(3)->isChecked());
  }
  EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
  EXPECT_EQ(platform::ProfileFile(pastgrad::kProfileFileName).readInt("Options", "Swap", 0), 1);
  fs::remove_all(home);
}

// Options that cannot be read are said once the window is up, with the file and the reason; the
// window's end writes only what the user changed (here it cannot, and says so), and what stands
// in the file's place stays.
TEST(PastgradWindow, OptionsThatCannotBeReadAreSaidAndOnlyChangesAreWritten) {
  platformtest::qtApp();
  const fs::path home = configHome();
  const fs::path file = home / "gradix" / "Pastgrad.ini";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& file);
    std::string readReason;
    std::string writeReason;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directories(file); }, testfolder::systemText(EISDIR),
       file.string() + " is a folder"},
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file",
       file.string() + " is a FIFO, not a regular file"},
  };
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  for (const Case& c : cases) {
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    c.plant(file);
    const fs::file_type planted = fs::symlink_status(file).type();
    for (const bool changed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (changed ? ", changed" : ""));
      prompt.shown.clear();
      {
        platform::ProfileFile profile(pastgrad::kProfileFileName);
        pastgrad::PastgradWindow window({}, prompt, help, profile);
        QApplication::processEvents();
        if (changed) window.optionBox(3)->setChecked(true);
      }
      ASSERT_EQ(prompt.shown.size(), changed ? 2u : 1u);
      EXPECT_EQ(prompt.shown[0].text, "Cannot read settings file:\r\n\"" + file.string() + "\"\r\n" + c.readReason +
                                          "\r\nThe default settings are used; only the settings you change are "
                                          "written to the file.");
      if (changed) {
        EXPECT_EQ(prompt.shown[1].text, "Cannot save the options in " + file.string() + ": " + c.writeReason);
      }
      EXPECT_EQ(fs::symlink_status(file).type(), planted);
    }
  }
  fs::remove_all(home);
}

TEST(PastgradWindow, SaveWithoutTextOnTheClipboardAsksNothing) {
  platformtest::qtApp();
  configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  NoDialogs dialogs;
  pastgrad::PastgradWindow window({}, prompt, help, profile, &dialogs);
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QApplication::clipboard()->setMimeData(picture);
  window.saveButton()->click();
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Text format is not on the clipboard"});
  EXPECT_EQ(dialogs.asked, 0);

  // A text format whose holder gives no text is named with the reason, and nothing is asked.
  prompt.shown.clear();
  auto* given = new QMimeData;
  given->setData("text/plain", QByteArray());
  QApplication::clipboard()->setMimeData(given);
  window.saveButton()->click();
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot retrieve data from the clipboard:\r\nthe program that "
                                                     "holds it gave no text (it may have ended or not answered)"});
  EXPECT_EQ(dialogs.asked, 0);

  prompt.shown.clear();
  QApplication::clipboard()->setText("a\tb\n1\t2\n");
  window.saveButton()->click();
  EXPECT_EQ(dialogs.asked, 1);  // the save dialog, cancelled
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(QApplication::clipboard()->text(), "a\tb\n1\t2\n");
}

TEST(PastgradWindow, ContextHelpOnSaveShowsItsTopicInsteadOfSaving) {
  platformtest::qtApp();
  configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ContextHelpMode mode(help);
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  NoDialogs dialogs;
  pastgrad::PastgradWindow window({}, prompt, help, profile, &dialogs);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::clipboard()->setText("a\tb\n1\t2\n");
  // Through the window, as the system delivers them.
  platformtest::keyThroughWindow(window, Qt::Key_F1, Qt::ShiftModifier);
  platformtest::clickThroughWindow(*window.saveButton());
  EXPECT_FALSE(mode.isActive());
  EXPECT_EQ(dialogs.asked, 0);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->shownText(), "Saving");
  help.quit();
}

// The saved table against what a received folder may hold at its name: each is refused or asked
// about naming the file the save would reach, and with Return nothing is made or replaced.
TEST(PastgradWindow, SaveRefusesOrAsksAboutAReceivedLinkNamingItsTarget) {
  platformtest::qtApp();
  const fs::path home = configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  pastgrad::PastgradWindow window({}, prompt, help, profile);
  const fs::path root = home / "traps", received = root / "received", outside = root / "home";
  fs::create_directories(received);
  fs::create_directories(outside);
  const auto traps = platformtest::saveTraps(received, outside, "table.dta");
  platformtest::layTraps(traps);
  const auto before = platformtest::filesBelow({root});
  QApplication::clipboard()->setText("a\tb\n1\t2\n");
  for (const platformtest::SaveTrap& trap : traps) {
    platformtest::SaveDialogAnswers answers(QString::fromStdString(trap.chosen.string()));
    window.saveButton()->click();
    EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
  }
  EXPECT_EQ(platformtest::filesBelow({root}), before);
  fs::remove_all(home);
}

// The save dialog refuses the initialization file and comes back, and asks about a file of the
// suite's own naming what it is; with Return nothing is replaced.
TEST(PastgradWindow, SaveRefusesTheInitializationFileAndNamesAKnownFileItWouldReplace) {
  platformtest::qtApp();
  const fs::path home = configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  pastgrad::PastgradWindow window(pastgradtest::conversion(), prompt, help, profile);
  const fs::path folder = home / "project";
  fs::create_directories(folder);
  const std::vector<knownfiles::SaveCase> cases = knownfiles::saveCases(folder);
  const auto before = platformtest::filesBelow({folder});
  QApplication::clipboard()->setText("a\tb\n1\t2\n");
  toolstest::expectRefusedOrNamed(cases, prompt, [&window] { window.saveButton()->click(); });
  EXPECT_EQ(platformtest::filesBelow({folder}), before);
  fs::remove_all(home);
}

// A name typed without an extension in the save dialog gets the data file's, one typed with an
// extension keeps it, and the box names the file written.
TEST(PastgradWindow, SaveAddsTheExtensionToANameTypedWithoutOneAndNamesTheFile) {
  platformtest::qtApp();
  const fs::path home = configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  pastgrad::PastgradWindow window(pastgradtest::conversion(), prompt, help, profile);
  QApplication::clipboard()->setText("\tCarex\tJuncus\nPlot1\t1\t2\nPlot2\t3\t4\nPlot3\t0\t1\n");
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"mite", "mite.dta"}, {"mite.env", "mite.env"}, {"mite.txt", "mite.txt"}};
  for (const auto& c : cases) {
    prompt.shown.clear();
    const QString typed = QString::fromStdString((home / c.typed).string());
    QTimer answerer;  // the save dialog as typed, and OK in the title dialog
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible()) continue;
        if (auto* files = qobject_cast<QFileDialog*>(shown)) platformtest::chooseFile(*files, typed);
        else if (auto* title = qobject_cast<pastgrad::TitleDialog*>(shown)) title->accept();
      }
    });
    answerer.start(20);
    window.saveButton()->click();
    answerer.stop();
    const fs::path written = home / c.written;
    EXPECT_TRUE(fs::is_regular_file(written)) << c.typed;
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Created requested data file\r\n" + written.string()});
  }
  EXPECT_FALSE(fs::exists(home / "mite"));
  fs::remove_all(home);
}

// The copied letters reach the data file as copied, in UTF-8, with the title: for names in every
// script each label reads back as copied or as the box gives it, cut between characters.
TEST(PastgradWindow, TheCopiedLettersReachTheFileInUtf8) {
  platformtest::qtApp();
  configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  TargetDialogs dialogs;
  dialogs.target = (testfolder::make() / "table.dta").string();
  pastgrad::PastgradWindow window(pastgradtest::conversion(), prompt, help, profile, &dialogs);
  std::mt19937 random(1135);
  for (std::size_t c = 0; c < readertest::propertyCases(12); ++c) {
    const auto columns = readertest::generatedNames(random, 1 + random() % 5);
    const auto rows = readertest::generatedNames(random, 1 + random() % 5);
    std::string text;
    for (const std::string& name : columns) text += "\t" + name;
    for (const std::string& name : rows) text += "\n" + name + "\t" + std::string(columns.size() - 1, '\t') + "1";
    QApplication::clipboard()->setText(QString::fromStdString(text + "\n"));
    prompt.shown.clear();
    window.saveButton()->click();
    ASSERT_EQ(prompt.shown.size(), 1u);
    const std::string& box = prompt.shown[0].text;
    ASSERT_EQ(box.rfind("Created requested data file", 0), 0u) << box;
    const datafile::DataTable table = datafile::readDataTable(dialogs.target);
    ASSERT_TRUE(table.info.ok) << table.info.message;
    EXPECT_EQ(table.info.title, "\xc3\x9a" "dol\xc3\xad \xce\xa9");
    EXPECT_EQ(readertest::unreportedChange(columns, labelTexts(table.info.variableLabels), box), "") << box;
    EXPECT_EQ(readertest::unreportedChange(rows, labelTexts(table.info.sampleLabels), box), "") << box;
  }
  // Through the window's own dialogs the typed title keeps its letters too.
  pastgrad::PastgradWindow own(pastgradtest::conversion(), prompt, help, profile);
  const std::string target = (testfolder::make() / "own.dta").string();
  platformtest::SaveDialogAnswers answers(QString::fromStdString(target));
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<pastgrad::TitleDialog*>(w); dialog && dialog->isVisible()) {
        dialog->edit()->setText(QString::fromUtf8("\xc3\x9a" "dol\xc3\xad \xce\xa9"));
        dialog->accept();
      }
  });
  typist.start(20);
  QApplication::clipboard()->setText("\tA\nS1\t1\n");
  own.saveButton()->click();
  EXPECT_EQ(datafile::readDataTable(target).info.title, "\xc3\x9a" "dol\xc3\xad \xce\xa9");
}

namespace {

// Rows of a copied table whose conversion reports as it goes: the users of the tests hold it
// until they have acted.
constexpr int kWideRows = 200;

// A copied table of `rows` rows and `columns` columns.
QString wideTable(int rows, int columns) {
  std::string text;
  for (int c = 0; c < columns; ++c) text += "\tSp" + std::to_string(c);
  text += "\n";
  for (int r = 0; r < rows; ++r) {
    text += "Plot" + std::to_string(r);
    for (int c = 0; c < columns; ++c) text += "\t" + std::to_string((r * 7 + c * 3) % 5);
    text += "\n";
  }
  return QString::fromStdString(text);
}

// Counts what the Save command asks.
struct CountingDialogs : TargetDialogs {
  int targets = 0;
  std::optional<std::string> askTargetPath() override {
    ++targets;
    return TargetDialogs::askTargetPath();
  }
};

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Save keeps the window from the user until it ends: a double-click on Save and the options
// clicked, as the system delivers them while the table is converted, reach nothing. One save
// runs, on the options it started with: one target asked for, one box, a full-format file (not
// the condensed one of the option clicked).
TEST(PastgradWindow, ASaveKeepsTheWindowAndItsOptionsUntilItEnds) {
  platformtest::qtApp();
  const fs::path home = configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  CountingDialogs dialogs;
  dialogs.target = (home / "table.dta").string();
  pastgrad::PastgradWindow window(pastgradtest::conversion(), prompt, help, profile, &dialogs);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::clipboard()->setText(wideTable(kWideRows, 300));
  platformtest::RestlessUser user(window, [&window] {
    platformtest::doubleClickThroughWindow(*window.saveButton());
    for (int option = 0; option < 4; ++option) platformtest::clickThroughWindow(*window.optionBox(option));
  });
  user.start();
  platformtest::clickThroughWindow(*window.saveButton());
  user.stop();
  EXPECT_GT(user.rounds(), 5);
  EXPECT_TRUE(user.sawProgress());
  EXPECT_EQ(dialogs.targets, 1);
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Created requested data file\r\n" + dialogs.target});
  for (int option = 0; option < 4; ++option) EXPECT_FALSE(window.optionBox(option)->isChecked()) << option;
  const datafile::DataTable table = datafile::readDataTable(dialogs.target);
  ASSERT_TRUE(table.info.ok) << table.info.message;
  EXPECT_EQ(table.info.nVariables, 300);
  EXPECT_EQ(table.info.highestSample, kWideRows);
  EXPECT_EQ(fileText(dialogs.target).find("(I5,"), fileText(dialogs.target).find('\n') + 1);  // full format
  EXPECT_TRUE(window.findChildren<platform::WorkProgressBox*>().empty());
  fs::remove_all(home);
}

// Cancel in the Save command's progress box stops the conversion: the file it would have
// replaced is as it was, nothing else is left beside it, and no box is shown.
TEST(PastgradWindow, CancelDuringASaveLeavesTheTargetAsItWas) {
  platformtest::qtApp();
  const fs::path home = configHome();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(helpFolder(), "Help");
  platform::ProfileFile profile(pastgrad::kProfileFileName);
  const fs::path place = testfolder::make();
  CountingDialogs dialogs;
  dialogs.target = (place / "table.dta").string();
  std::ofstream(dialogs.target) << "old";
  pastgrad::PastgradWindow window(pastgradtest::conversion(), prompt, help, profile, &dialogs);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::clipboard()->setText(wideTable(kWideRows, 300));
  platformtest::CancellingUser user(window);
  window.saveButton()->click();
  EXPECT_TRUE(user.pressed());
  EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
  EXPECT_EQ(fileText(dialogs.target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(place), {}), 1);
  fs::remove_all(home);
  fs::remove_all(place);
}
