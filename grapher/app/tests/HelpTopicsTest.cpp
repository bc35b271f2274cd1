// Every help id gradplot can show has a topic among its help files, in the sources and beside
// the built program: the ids its message boxes pass (found in its sources, as the front-end's
// test finds its own) and its dialogs' topics. F1 and What's This inside a dialog show them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <QWhatsThis>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/DialogHelp.h"
#include "app/DialogTopics.h"
#include "ContextHelpMode.h"
#include "forms/DialogTopic.h"
#include "forms/PromptForms.h"
#include "HelpService.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "MessageBox.h"
#include "project/prompts/EditTextDlg.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceHelp = fs::path(GRADIX_SOURCE_DIR) / "grapher/app/help";

// Message help ids lie in 500..749. A statement that shows a message or carries its help id
// (a message call, a problem or message record, a help constant, a case of the message texts)
// passes every such number in it; array sizes and indices ([512]) are not ids, and a number
// added to a hexadecimal base passes the sum.
std::set<long> messageTopicsIn(std::string text) {
  text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
  static const std::regex carrier(
      R"(\b(Show|AskYesNo|AddMessageBoxAndLogLine|AddMessageBox|ShowModelMessage|Stop|fail|ReadAll|Insert|RefuseNegative|NewGraph|MessageText)\(|)"
      R"(\b(Problem|Message)\{|\bcase\s|\bhelpId\s*=|Help\w*(\[\d*\])?\s*=)");
  static const std::regex number(R"((^|[^\w.\[])(5\d\d|6\d\d|7[0-4]\d)(?![\w.]))");
  static const std::regex offset(R"(\b0x([0-9A-Fa-f]+)\s*\+\s*(\d+))");
  std::set<long> ids;
  std::stringstream statements(text);
  for (std::string statement; std::getline(statements, statement, ';');) {
    if (!std::regex_search(statement, carrier)) continue;
    for (std::smatch sum; std::regex_search(statement, sum, offset);) {
      ids.insert(std::stol(sum[1].str(), nullptr, 16) + std::stol(sum[2].str()));
      statement = sum.prefix().str() + sum.suffix().str();
    }
    for (auto it = std::sregex_iterator(statement.begin(), statement.end(), number); it != std::sregex_iterator(); ++it)
      ids.insert(std::stol((*it)[2].str()));
  }
  return ids;
}

// Dialogs built in place, or forms that are one of two dialogs, name their numbers to
// SetDialogTopic (as a literal or a choice of two).
std::set<unsigned long> dialogTopicsIn(const std::string& text) {
  static const std::regex call(R"(SetDialogTopic\([^;]*;)");
  static const std::regex number(R"(\b(\d{3,4})\b)");
  std::set<unsigned long> ids;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
    const std::string statement = it->str();
    for (auto n = std::sregex_iterator(statement.begin(), statement.end(), number); n != std::sregex_iterator(); ++n)
      ids.insert(gradplot::kDialogTopicBase + std::stoul((*n)[1].str()));
  }
  return ids;
}

// The program's own sources, by path; tests, test helpers and render programs show no boxes.
std::map<std::string, std::string> sourcesOfTheGrapher() {
  const fs::path root = fs::path(GRADIX_SOURCE_DIR) / "grapher";
  std::map<std::string, std::string> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    const std::string where = path.string();
    if (where.find("/tests/") != std::string::npos || where.find("/testing/") != std::string::npos ||
        where.find("/screenshots/") != std::string::npos || where.find("/render/") != std::string::npos)
      continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    sources.emplace(path.lexically_relative(root).string(), text.str());
  }
  return sources;
}

TEST(GradPlotHelpTopics, TheScanFindsTheIdsMessagesPass) {
  EXPECT_EQ(messageTopicsIn("messages_.Show(\"Failed!\",\n    Icon::Exclamation, 714);\n"
                            "if (!AskYesNo(q, 536)) return; Insert(v, -1, 532);\n"
                            "static const int kHelp[4] = {665, 666}; constexpr int kConHelp = 531;\n"
                            "result.helpId = 518; return Problem{\"x\", kTo, 502}; case 672: return \"a\";\n"
                            "notes.AddMessageBoxAndLogLine(s, text, any ? 559 : 558, line); AskYesNo(q, 0x30000 + 655);"),
            (std::set<long>{502, 518, 531, 532, 536, 558, 559, 665, 666, 672, 714, 0x3028F}));
  EXPECT_EQ(dialogTopicsIn("SetDialogTopic(dialog, 164);\n  SetDialogTopic(*this, kind == kGroup ? 197 : 202);\n"
                           "SetDialogTopic(QWidget& dialog, int number) {}"),
            (std::set<unsigned long>{0x200A4, 0x200C5, 0x200CA}));
  // Sizes, indices, reservations and comments carry no id.
  EXPECT_EQ(messageTopicsIn("char text[512]; numbers.reserve(500); Show(buffer[600], 0); header[508] = 1;\n"
                            "// Show(x, 613);\nauto c = Make(name, 512); Show(text, icon, 1000);"),
            (std::set<long>{}));
}

TEST(GradPlotHelpTopics, EveryIdTheGrapherShowsHasATopicInTheSourcesAndBesideTheProgram) {
  std::map<unsigned long, std::string> used;  // id -> where it is used
  for (const auto& [where, text] : sourcesOfTheGrapher()) {
    for (long id : messageTopicsIn(text)) used.emplace(static_cast<unsigned long>(id), "a message in " + where);
    for (unsigned long id : dialogTopicsIn(text)) used.emplace(id, "a dialog in " + where);
  }
  for (unsigned long id : gradplot::DialogTopics()) used.emplace(id, "a dialog");
  ASSERT_GT(used.size(), 150u);

  const fs::path built = fs::path(GRADPLOT_PROGRAM).parent_path() / "help/gradplot";
  for (const fs::path& folder : {kSourceHelp, built}) {
    const platform::HelpTopics topics = platform::HelpTopics::load(folder);
    for (const auto& [id, where] : used)
      EXPECT_TRUE(topics.topic(id).has_value()) << id << " of " << where << " has no topic in " << folder;
  }
}

struct HelpFixture {
  platform::HelpService help{kSourceHelp, QStringLiteral("GradPlot Help")};
  gradplot::DialogHelp dialogHelp{help};
  QString shown() const { return help.window() ? help.window()->shownText() : QString(); }
};

TEST(GradPlotHelpTopics, F1AndWhatsThisInsideADialogShowItsTopics) {
  HelpFixture f;
  grapher::EditTextDlg model("text", "Name:", "Edit text");
  gradplot::EditTextForm dialog(model);
  dialog.show();
  EXPECT_NE(gradplot::DialogTopic(dialog), 0u);

  QTest::keyClick(dialog.Edit(), Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Asks for one line of text")) << f.shown().toStdString();

  // Shift+F1 and a click on a control show its dialog's topic, or the control's own context when
  // it has one; the click ends the mode and leaves the control as it was.
  f.help.quit();
  QTest::keyClick(dialog.Edit(), Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
  QTest::mouseClick(dialog.Edit(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  EXPECT_TRUE(f.shown().contains("Asks for one line of text")) << f.shown().toStdString();
  EXPECT_EQ(dialog.Edit()->text(), "text");
  platform::ContextHelpMode::setContext(dialog.Edit(), 719);
  QHelpEvent whatsThis(QEvent::WhatsThis, {1, 1}, dialog.Edit()->mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(dialog.Edit(), &whatsThis);
  EXPECT_TRUE(whatsThis.isAccepted());
  EXPECT_TRUE(f.shown().contains("One Y variable for an XYZ diagram")) << f.shown().toStdString();
  dialog.close();
}

TEST(GradPlotHelpTopics, F1InAMessageBoxIsItsHelpButtonAndInAPlainDialogItsOwnTopicOrTheContents) {
  HelpFixture f;
  platform::MessageBox box(nullptr, "GradPlot", "Remove series?", platform::MessageIcon::Question,
                           platform::MessageBox::Buttons::YesNo, [&f] { f.help.showContext(718); });
  box.show();
  QTest::keyClick(&box, Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Remove the series?")) << f.shown().toStdString();
  box.close();

  QDialog plain;
  plain.show();
  QTest::keyClick(&plain, Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("GradPlot draws the results")) << f.shown().toStdString();
  // A dialog built in place names its own topic.
  gradplot::SetDialogTopic(plain, 195);
  QTest::keyClick(&plain, Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Joins classes of a classification")) << f.shown().toStdString();
  plain.close();
}

}  // namespace
