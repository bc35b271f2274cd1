// Every help id gradplot can show has a topic among its help files, in the sources and beside
// the built program: the ids its message boxes pass (found in its sources, as the front-end's
// test finds its own) and its dialogs' topics. F1 and What's This inside a dialog show them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QTest>
#include <QToolBar>
#include <QWhatsThis>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "app/DialogHelp.h"
#include "app/PreviewFileDialog.h"
#include "app/SaveAsDialog.h"
#include "app/DialogTopics.h"
#include "app/helppages/SourceTopics.h"
#include "help/ContextHelpMode.h"
#include "commands/AttrPlotOptionsDlg.h"
#include "forms/DialogTopic.h"
#include "forms/PlotForms.h"
#include "forms/PlotSetupForms.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/PromptForms.h"
#include "forms/export/GraphExportCommands.h"
#include "forms/export/SaveAsBitmapDialog.h"
#include "forms/export/SaveAsMetafileDialog.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/DiagramSettingsDialog.h"
#include "forms/settings/SheetFrame.h"
#include "graph/export/BitmapExportOptions.h"
#include "help/HelpService.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "project/prompts/EditTextDlg.h"
#include "project/settings/ProjectSettingsSheet.h"
#include "project/tests/RecordingMessages.h"
#include "plots/AxesRangeDlg.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/tests/SolutionProject.h"
#include "settings/SettingsWriteMessage.h"
#include "testing/SystemInput.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The fixture below and the contents-page check read this source folder directly. The coverage
// test also loads the copy beside the built program.
const fs::path kSourceHelp = fs::path(GRADIX_SOURCE_DIR) / "grapher/app/help";

// Message help ids lie in 500..749. A statement that shows a message or carries its help id
// (a message call, a problem or message record, a help constant, a case of the message texts)
// passes every such number in it; array sizes and indices ([512]) are not ids, and a number
// added to a hexadecimal base passes the sum.
std::set<long> messageTopicsIn(std::string text) {
  // Comments go first, before the text is cut at semicolons. Otherwise a call that is commented
  // out, such as "// Show(x, 613);", would add 613 to the ids.
  text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
  // A call name counts only with its opening parenthesis directly behind it. "Help" has no word
  // boundary in front, so the pattern finds it inside longer names: both "kHelp[4] =" and
  // "kConHelp =" qualify. A new function that passes help ids must be added here, or its ids go
  // unchecked.
  static const std::regex carrier(
      R"(\b(Show|AskYesNo|AddMessageBoxAndLogLine|AddMessageBox|ShowModelMessage|Stop|fail|ReadAll|Insert|RefuseNegative|NewGraph|MessageText)\(|)"
      R"(\b(Problem|Message)\{|\bcase\s|\bhelpId\s*=|Help\w*(\[\d*\])?\s*=)");
  // This regex grammar has no lookbehind, so the character before the number is consumed as group
  // 1 and the id itself is group 2. The lookahead consumes nothing, which leaves the comma after
  // 665 in "{665, 666}" available and lets 666 match as well. The two guards reject parts of
  // longer numbers, decimals and an index such as [600].
  static const std::regex number(R"((^|[^\w.\[])(5\d\d|6\d\d|7[0-4]\d)(?![\w.]))");
  static const std::regex offset(R"(\b0x([0-9A-Fa-f]+)\s*\+\s*(\d+))");
  std::set<long> ids;
  std::stringstream statements(text);
  // Cutting at semicolons instead of line ends keeps a call that spans several lines in one piece,
  // so an id on its second line is still seen together with the call's name.
  for (std::string statement; std::getline(statements, statement, ';');) {
    if (!std::regex_search(statement, carrier)) continue;
    // Each sum is taken out of the statement once it is recorded. If it stayed, the plain scan
    // below would also report its second operand: "0x30000 + 655" would give 655 besides the
    // intended 0x3028F.
    for (std::smatch sum; std::regex_search(statement, sum, offset);) {
      ids.insert(std::stol(sum[1].str(), nullptr, 16) + std::stol(sum[2].str()));
      // The match holds iterators into the statement, so the new text is built in full from prefix
      // and suffix before the assignment replaces the string. The match is not read again until
      // the next search refills it.
      statement = sum.prefix().str() + sum.suffix().str();
    }
    // The iterator refers to the statement's own characters, so the statement must not change
    // during this loop. The removal of sums therefore has to be finished by now.
    for (auto it = std::sregex_iterator(statement.begin(), statement.end(), number); it != std::sregex_iterator(); ++it)
      ids.insert(std::stol((*it)[2].str()));
  }
  return ids;
}

TEST(GradPlotHelpTopics, TheScanFindsTheIdsMessagesPass) {
  // The sample covers a call over two lines, an array of ids, a named constant, a field, a braced
  // record, a case label, both branches of a conditional (559 and 558) and a sum. In the sum, 655
  // is 0x28F, so 0x30000 + 655 gives 0x3028F.
  EXPECT_EQ(messageTopicsIn("messages_.Show(\"Failed!\",\n    Icon::Exclamation, 714);\n"
                            "if (!AskYesNo(q, 536)) return; Insert(v, -1, 532);\n"
                            "static const int kHelp[4] = {665, 666}; constexpr int kConHelp = 531;\n"
                            "result.helpId = 518; return Problem{\"x\", kTo, 502}; case 672: return \"a\";\n"
                            "notes.AddMessageBoxAndLogLine(s, text, any ? 559 : 558, line); AskYesNo(q, 0x30000 + 655);"),
            (std::set<long>{502, 518, 531, 532, 536, 558, 559, 665, 666, 672, 714, 0x3028F}));
  // A topic chosen by a conditional must yield both numbers, here 197 and 202, while the
  // declaration with "int number" must yield none.
  EXPECT_EQ(gradplot::helppages::DialogNumbersIn("SetDialogTopic(dialog, 164);\n  SetDialogTopic(*this, kind == kGroup ? 197 : 202);\n"
                                                 "SetDialogTopic(QWidget& dialog, int number) {}"),
            (std::set<int>{164, 197, 202}));
  // Sizes, indices, reservations and comments carry no id.
  EXPECT_EQ(messageTopicsIn("char text[512]; numbers.reserve(500); Show(buffer[600], 0); header[508] = 1;\n"
                            "// Show(x, 613);\nauto c = Make(name, 512); Show(text, icon, 1000);"),
            (std::set<long>{}));
}

// Gathers the ids in use from three places into one map, then looks each of them up in both help
// folders and finally on the contents page. The map's text serves only to say in a failure where
// an id comes from.
TEST(GradPlotHelpTopics, EveryIdTheGrapherShowsHasATopicInTheSourcesAndBesideTheProgram) {
  std::map<unsigned long, std::string> used;  // id -> where it is used
  for (const auto& [where, text] : gradplot::helppages::GrapherSources(fs::path(GRADIX_SOURCE_DIR) / "grapher")) {
    // emplace leaves an existing entry alone, so an id used in several sources is reported with
    // the first place found.
    for (long id : messageTopicsIn(text)) used.emplace(static_cast<unsigned long>(id), "a message in " + where);
    // Dialogs are numbered from a base of their own, so the number found in the source must be
    // shifted by it before it can be looked up as a help id.
    for (int number : gradplot::helppages::DialogNumbersIn(text))
      used.emplace(gradplot::kDialogTopicBase + static_cast<unsigned long>(number), "a dialog in " + where);
  }
  // An id already found by the scan keeps its more exact location, since these general entries are
  // added afterwards.
  for (unsigned long id : gradplot::DialogTopics()) used.emplace(id, "a dialog");
  // The settings file's messages at the end, shared with gradwin.
  for (int id : {platform::kHelpSettingsFileNotOpened, platform::kHelpSettingsFileNotWritten})
    used.emplace(static_cast<unsigned long>(id), "the settings file's message");
  // Guards against a scan that finds little or nothing, for instance after a folder has moved or a
  // pattern has changed. With an empty map the loops below would pass without checking a single
  // topic.
  ASSERT_GT(used.size(), 150u);

  const fs::path built = fs::path(GRADPLOT_PROGRAM).parent_path() / "help/gradplot";
  for (const fs::path& folder : {kSourceHelp, built}) {
    const platform::HelpTopics topics = platform::HelpTopics::load(folder);
    for (const auto& [id, where] : used)
      EXPECT_TRUE(topics.topic(id).has_value()) << id << " of " << where << " has no topic in " << folder;
  }

  // The contents page leads to every one of those topics.
  std::ifstream in(kSourceHelp / "index.html");
  // If the page can't be opened the string is empty, and the link checks below then fail instead
  // of passing unnoticed.
  const std::string contents{std::istreambuf_iterator<char>(in), {}};
  const platform::HelpTopics topics = platform::HelpTopics::load(kSourceHelp);
  for (const auto& [id, where] : used) {
    const auto topic = topics.topic(id);
    // A missing topic has already been reported by the loop above. Skipping it here avoids reading
    // an empty optional.
    if (!topic) continue;
    // The closing quote belongs to the search, so the link must name exactly this file. A link
    // with an anchor behind the file name would not count.
    EXPECT_NE(contents.find("href=\"" + topic->filename().string() + "\""), std::string::npos)
        << topic->filename() << " of " << where << " is not on the contents page";
  }
}

// The dialog help is built on the service, so the service must stay declared first: it is then
// constructed earlier and destroyed later. shown() gives an empty string while the service has no
// window, so text checks fail without a crash when no help appears.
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

  // The key goes to the edit field and not to the dialog, as when a user is typing, so the topic
  // has to be found from a control inside the dialog.
  QTest::keyClick(dialog.Edit(), Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Asks for one line of text")) << f.shown().toStdString();

  // Shift+F1 and a click on a control show its dialog's topic, or the control's own context when
  // it has one; the click ends the mode and leaves the control as it was.
  f.help.quit();
  // Help was closed just before, so the same text can pass the later check only if this click
  // brings it up again.
  QTest::keyClick(dialog.Edit(), Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
  QTest::mouseClick(dialog.Edit(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  EXPECT_TRUE(f.shown().contains("Asks for one line of text")) << f.shown().toStdString();
  EXPECT_EQ(dialog.Edit()->text(), "text");
  // From here the field has a context of its own, which must win over the dialog's topic. The
  // expected text therefore changes although the dialog is the same.
  platform::ContextHelpMode::setContext(dialog.Edit(), 719);
  QHelpEvent whatsThis(QEvent::WhatsThis, {1, 1}, dialog.Edit()->mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(dialog.Edit(), &whatsThis);
  EXPECT_TRUE(whatsThis.isAccepted());
  EXPECT_TRUE(f.shown().contains("One Y variable for an XYZ diagram")) << f.shown().toStdString();
  dialog.close();
}

TEST(GradPlotHelpTopics, F1InAMessageBoxIsItsHelpButtonAndInAPlainDialogItsOwnTopicOrTheContents) {
  HelpFixture f;
  // The last argument is what the box runs for help. It captures the fixture by reference, so the
  // fixture must outlive the box, and F1 must lead to context 718 through it.
  platform::MessageBox box(nullptr, "GradPlot", "Remove series?", platform::MessageIcon::Question,
                           platform::MessageBox::Buttons::YesNo, [&f] { f.help.showContext(718); });
  box.show();
  QTest::keyClick(&box, Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Remove the series?")) << f.shown().toStdString();
  box.close();

  QDialog plain;
  plain.show();
  QTest::keyClick(&plain, Qt::Key_F1);
  // With no topic set, F1 falls back to the contents page. The same dialog is used again below, so
  // the change in text comes from SetDialogTopic alone.
  EXPECT_TRUE(f.shown().contains("GradPlot draws the results")) << f.shown().toStdString();
  // A dialog built in place names its own topic.
  gradplot::SetDialogTopic(plain, 195);
  QTest::keyClick(&plain, Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Joins classes of a classification")) << f.shown().toStdString();
  plain.close();
}

// The text the help window shows for a dialog number's topic; never the contents' text.
QString TopicText(HelpFixture& f, int number) {
  // The contents text is read first as a baseline, because a number without a topic could
  // otherwise pass for one by showing the contents. Help is closed before returning, so the
  // caller's next key press has to open the topic itself.
  f.help.showContents();
  const QString contents = f.shown();
  f.help.showContext(gradplot::kDialogTopicBase + static_cast<unsigned long>(number));
  const QString text = f.shown();
  EXPECT_NE(text, contents) << number << " has no topic";
  f.help.quit();
  return text;
}

// The range-of-axes dialog over ranges of its own.
struct AxesRangeWindow {
  // Members are initialised in the order declared: the ranges and the flag before the model that
  // is built from them, and the model and messages before the form. Reordering them would hand
  // over objects not yet constructed.
  float hFrom = -1, hTo = 1, vFrom = -2, vTo = 2;
  bool fixed = false;
  graph::plots::AxesRangeDlg model{hFrom, hTo, vFrom, vTo, fixed};
  RecordingMessages messages;
  gradplot::AxesRangeForm form{model, messages};
};

// The attribute-plot options (opened for data or for results) and the range of axes have pages
// of their own, not the contents.
TEST(GradPlotHelpTopics, F1InTheAttributePlotOptionsAndTheRangeOfAxesShowsTheirPages) {
  HelpFixture f;
  ScriptedProjectShell shell;
  grapher::ProjectDoc project(shell);
  // Both ways of opening the options must lead to the same page. The flag is printed on failure to
  // tell which of them went wrong.
  for (const bool data : {true, false}) {
    grapher::AttrPlotOptionsDlg model(project, data);
    gradplot::AttrPlotOptionsForm form(model, false);
    form.show();
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(f.shown().contains("Visualization Method:")) << data << f.shown().toStdString();
    f.help.quit();
  }
  AxesRangeWindow range;
  gradplot::AxesRangeForm& form = range.form;
  form.show();
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(f.shown().contains("Use ranges specified below")) << f.shown().toStdString();
  f.help.quit();
}

// Shift+F1 and clicks as the system delivers them, to the window before the widget: a click on a
// control shows its topic instead of acting (in a dialog without a topic, that there is none),
// and ends the mode, so that the next click acts.
TEST(GradPlotHelpTopics, ContextHelpTakesOneRealClickInsteadOfTheControlsAction) {
  HelpFixture f;
  AxesRangeWindow range;
  gradplot::AxesRangeForm& form = range.form;
  form.show();
  // Input sent through the window needs that window on screen, so the test waits for it before the
  // first key.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QPushButton* ok = form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // Both controls would leave a trace if a click reached them: the first would become checked, and
  // OK would close the form. The checks after the loop rely on this. The mode is entered anew in
  // each round because the click ends it.
  for (QWidget* control : {static_cast<QWidget*>(form.Fixed()), static_cast<QWidget*>(ok)}) {
    platformtest::keyThroughWindow(form, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    platformtest::clickThroughWindow(*control);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_TRUE(f.shown().contains("Use ranges specified below")) << f.shown().toStdString();
    f.help.quit();
  }
  EXPECT_FALSE(form.Fixed()->isChecked());
  EXPECT_TRUE(form.isVisible());
  platformtest::clickThroughWindow(*form.Fixed());
  EXPECT_TRUE(form.Fixed()->isChecked());
  form.close();

  // A dialog without a topic, and a window that is no dialog, as the main window's tool bar.
  QDialog plain;
  QMainWindow main;
  int clicks = 0;
  QAction* command = main.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Zoom"));
  QObject::connect(command, &QAction::triggered, [&clicks] { ++clicks; });
  main.setCentralWidget(new QWidget);
  // The push button is a child of the dialog, which deletes it. The tool bar's button is the
  // widget the tool bar made for the action, so its clicks are counted through the action's
  // signal, and only the push button needs the connection below.
  const std::pair<QWidget*, QWidget*> places[] = {
      {&plain, new QPushButton(QStringLiteral("Go"), &plain)},
      {&main, main.findChild<QToolBar*>()->widgetForAction(command)}};
  QObject::connect(static_cast<QPushButton*>(places[0].second), &QPushButton::clicked, [&clicks] { ++clicks; });
  for (const auto& [window, control] : places) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Both places share one counter, so it is reset here. It must then stay at 0 for the click
    // that asks for help and reach 1 with the ordinary click after it.
    clicks = 0;
    QWhatsThis::enterWhatsThisMode();
    platformtest::clickThroughWindow(*control);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(f.shown(), platform::kNoHelpInformation) << window->metaObject()->className();
    f.help.quit();
    platformtest::clickThroughWindow(*control);
    EXPECT_EQ(clicks, 1);
    window->close();
  }
}

TEST(GradPlotHelpTopics, F1OnASheetsTabsOrInsideAPageShowsThatPagesTopic) {
  HelpFixture f;
  RecordingMessages messages;
  graph::DiagramSettings diagramSettings;
  gradplot::DiagramSettingsDialog diagram(diagramSettings, messages, false);
  grapher::CProjectSettings projectSettings;
  SolutionProject project;
  grapher::ProjectSettingsSheet projectSheet(projectSettings, project, 5, {}, {});
  gradplot::ProjectSettingsForm projectForm(projectSheet, messages, {});
  gradplot::PropertiesSheet properties(messages, false);
  graph::CDiagrAttributes attributes;
  gradplot::VisualAttributesDialog visual(attributes, messages, false);
  // Position in the page list is the tab's index: the diagram dialog's tab 2, for example, must
  // show topic 222. Inserting or moving a tab means changing the list in step. The last two sheets
  // have the same pages and so the same numbers.
  const struct {
    QDialog* dialog;
    gradplot::SheetFrame* frame;
    graph::TabStrip& tabs;
    std::vector<int> pages;
  } sheets[] = {
      {&diagram, diagram.Frame(), diagram.Tabs(), {237, 238, 222, 166, 155}},
      {&projectForm, projectForm.Frame(), projectForm.Tabs(), {239, 240, 143, 176}},
      {&properties, properties.Sheet()->Frame(), properties.Model().tabs, {147, 148, 150, 149, 107}},
      {&visual, visual.Sheet()->Frame(), visual.Pages().tabs, {147, 148, 150, 149, 107}},
  };
  for (const auto& sheet : sheets) {
    sheet.dialog->show();
    for (int page = 0; page < static_cast<int>(sheet.pages.size()); ++page) {
      // The expected text is fetched before any key is pressed, since TopicText opens and closes
      // the help window itself.
      const QString topic = TopicText(f, sheet.pages[page]);
      sheet.tabs.EnableTab(page, true);
      ASSERT_EQ(sheet.tabs.RequestSelect(page), 0) << sheet.pages[page];
      // The page was selected in the tab model and not by a click on the tabs, so the frame must
      // be brought into line before its current page is read. Without this the keys below could go
      // to the previous page.
      sheet.frame->Sync();
      QTest::keyClick(sheet.frame->Tabs(), Qt::Key_F1);
      EXPECT_EQ(f.shown(), topic) << "F1 on the tabs of page " << sheet.pages[page];
      f.help.quit();
      // Takes the first widget found within the page, whatever its kind, so the page's topic must
      // be reachable from an ordinary control.
      auto* control = sheet.frame->CurrentPage()->findChild<QWidget*>();
      ASSERT_NE(control, nullptr);
      QTest::keyClick(control, Qt::Key_F1);
      EXPECT_EQ(f.shown(), topic) << "F1 inside page " << sheet.pages[page];
      f.help.quit();
      // What's This on a control without a context of its own shows its page's topic.
      QHelpEvent whatsThis(QEvent::WhatsThis, {1, 1}, control->mapToGlobal(QPoint(1, 1)));
      QCoreApplication::sendEvent(control, &whatsThis);
      EXPECT_EQ(f.shown(), topic) << "What's This inside page " << sheet.pages[page];
      f.help.quit();
    }
    sheet.dialog->close();
  }
}

TEST(GradPlotHelpTopics, F1AndWhatsThisInTheExportAndOpenFileDialogsShowTheirTopics) {
  HelpFixture f;
  QDir folder = testfolder::makeQDir();
  ASSERT_TRUE(folder.exists());
  graph::BitmapExportOptions bitmap(100, 50, 96, false), png(100, 50, 96, true);
  gradplot::SaveAsMetafileDialog metafile(folder.filePath("g.emf"), false);
  gradplot::SaveAsBitmapDialog bitmapDialog(folder.filePath("g.bmp"), bitmap, false);
  gradplot::SaveAsBitmapDialog pngDialog(folder.filePath("g.png"), png, false);
  gradplot::PreviewFileDialog open(gradplot::PreviewKind::Graph, false);
  // These dialogs are made without a parent, so the test owns them and the smart pointers delete
  // them.
  const std::unique_ptr<QFileDialog> illustrator = gradplot::MakeIllustratorExportDialog(folder.filePath("g.ai"), nullptr);
  const std::unique_ptr<QFileDialog> saveAs =
      gradplot::MakeSaveAsDialog(folder.filePath("p.gpw"), "GradPlot Projects (*.gpw)|*.gpw||", "gpw", nullptr);
  const std::unique_ptr<QFileDialog> printToPdf = gradplot::MakePrintToPdfDialog(nullptr);
  const std::unique_ptr<QFileDialog> saveSettings = gradplot::MakeSaveDiagramSettingsDialog(nullptr);
  // The bitmap and PNG dialogs are one class with different options and share topic 175.
  const struct {
    QFileDialog* dialog;
    int number;
  } dialogs[] = {{&metafile, 169},         {&bitmapDialog, 175}, {&pngDialog, 175},          {&open, 221},
                 {illustrator.get(), 247}, {saveAs.get(), 248},  {printToPdf.get(), 249}, {saveSettings.get(), 250}};
  for (const auto& [dialog, number] : dialogs) {
    const QString topic = TopicText(f, number);
    // Points the dialog at the test's own temporary folder, so what it lists does not depend on
    // the machine.
    dialog->setDirectory(folder.path());
    dialog->show();
    // This is the object name Qt gives the name field of its own file dialog. A native system
    // dialog has no such child, so the assertion below also catches one being used.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr) << number;
    QTest::keyClick(name, Qt::Key_F1);
    EXPECT_EQ(f.shown(), topic) << "F1 in " << dialog->windowTitle().toStdString();
    f.help.quit();
    QTest::keyClick(name, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(f.shown(), topic) << "What's This in " << dialog->windowTitle().toStdString();
    f.help.quit();
    dialog->close();
  }
}

}  // namespace
