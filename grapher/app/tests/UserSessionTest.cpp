// One user's session with gradplot on the bundled example, through the program's start-up,
// menus, mouse, Properties sheet and questions: the CON file of a finished run imported with
// "-A", a species-and-samples diagram whose label is moved, recoloured and deleted, two undos
// and a redo, a label added with the tool, the graph saved, Exit; then a new start on the graph
// file that opens its project, finds every edit and saves the same bytes again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "testing/ChooseFile.h"
#include "app/GradPlotApplication.h"
#include "app/GraphWindow.h"
#include "app/tests/WindowTestSupport.h"
#include "app/views/GraphView.h"
#include "forms/settings/AttributePageForms.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/ColorButton.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/parts/DiagrComposite.h"
#include "dialogs/MessageBox.h"
#include "dialogs/WorkProgressBox.h"
#include "project/CommandIds.h"
#include "project/testing/EngineRuns.h"
#include "testing/TempFolder.h"

namespace {

namespace cmd = grapher::cmd;
using gradplottest::waitFor;

// Answers the program's modal windows while it lives: file dialogs take the file they propose,
// in a folder or under a name when one is set; questions get Yes or No; the text prompt gets
// its text; the tip of the day is closed. A work's progress box, which a slow machine shows while
// a project is read or saved, asks nothing and is left to close by itself.
class StandingAnswers {
 public:
  QString folder;
  QString fileName;
  bool yes = true;
  QString text;
  QStringList questions;   // the texts of the questions answered
  QStringList unexpected;  // the titles of windows the session did not expect

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (qobject_cast<platform::WorkProgressBox*>(modal)) return;
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      answerFiles(*files);
    } else if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
      auto* buttons = box->findChild<QDialogButtonBox*>();
      QPushButton* yesOrNo = buttons->button(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No);
      if (yesOrNo) questions << box->text();
      (yesOrNo ? yesOrNo : buttons->button(QDialogButtonBox::Ok))->click();
    } else if (auto* qtBox = qobject_cast<QMessageBox*>(modal)) {
      // Qt's own boxes, such as the file dialog's question before it replaces a file.
      questions << qtBox->text();
      QAbstractButton* yesOrNo = qtBox->button(yes ? QMessageBox::Yes : QMessageBox::No);
      if (yesOrNo) yesOrNo->click();
      else qtBox->reject();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      input->setTextValue(text);
      input->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      // The tip of the day, or a window this session does not expect: closed, and an unexpected
      // one named, so that the test fails instead of waiting.
      if (dialog->windowTitle() != "Tip of the Day") unexpected << dialog->windowTitle();
      dialog->reject();
    }
  }
  // Takes the file asked for, in a folder or under a name when one is set, or the proposed one.
  void answerFiles(QFileDialog& files) {
    const QString proposed = QFileInfo(files.selectedFiles().value(0)).fileName();
    if (folder.isEmpty()) static_cast<QDialog&>(files).accept();
    else platformtest::chooseFile(files, QDir(folder).filePath(fileName.isEmpty() ? proposed : fileName));
  }
  gradplottest::AnsweringTimer timer_{[this] { answer(); }};
};

gradplot::MainWindow* programWindow() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<gradplot::MainWindow*>(top); window && window->isVisible()) return window;
  return nullptr;
}

using Script = std::function<void(gradplot::MainWindow&, StandingAnswers&)>;

// Runs gradplot with the arguments; once it has started (its start-up has opened the file it was
// given and no window of it is open), the script acts as its user. The program ends with the
// script, by Exit or, when the script stopped early, at once; a start-up that takes over two
// minutes ends it with 2.
int runProgram(const QStringList& arguments, const std::function<bool(gradplot::MainWindow&)>& started_up,
               const Script& script) {
  StandingAnswers answers;
  bool started = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    gradplot::MainWindow* window = programWindow();
    if (started || !window || QApplication::activeModalWidget() || !started_up(*window)) return;
    started = true;
    poll.stop();
    script(*window, answers);
    if (programWindow()) QApplication::exit(1);
  });
  poll.start(50);
  // A start-up that never comes to its file fails here, in place of the test's time limit.
  QTimer late;
  QObject::connect(&late, &QTimer::timeout, [&] {
    if (started) return late.stop();
    if (late.interval() != 1000) ADD_FAILURE() << "gradplot did not start up within two minutes";
    late.setInterval(1000);
    QApplication::exit(2);
  });
  late.start(120000);
  const int status = gradplot::runGradPlot(arguments);
  EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join(", ").toStdString();
  return status;
}

void trigger(gradplot::MainWindow& window, int id) {
  QAction* action = window.action(id);
  ASSERT_TRUE(action) << id;
  if (gradplot::GraphWindow* graph = window.activeGraphWindow()) graph->grab();  // drawn: objects know their places
  ASSERT_TRUE(waitFor([action] { return action->isEnabled(); }, 3000)) << action->text().toStdString();
  action->trigger();
}

QPoint centreOf(const graph::CGrObject& object) {
  const draw::Rect r = object.deviceRect;
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

graph::CGrLabel* findLabel(graph::GraphDoc& doc, const std::function<bool(graph::CGrLabel&)>& wanted) {
  graph::CGrLabel* found = nullptr;
  doc.GetFirstDiagram()->Root()->ForEachLeaf([&](graph::CGrObject& object) {
    if (auto* label = dynamic_cast<graph::CGrLabel*>(&object); label && !found && wanted(*label)) found = label;
  });
  return found;
}

graph::Color drawColourOf(const graph::CGrObject& object) {
  graph::Color colour;
  object.GetDrawColor(colour);
  return colour;
}

// What the first session leaves for the second to find.
struct Edits {
  int labelId = -1;
  graph::Position moved;
  graph::Color colour;
  QString graphFile;
};

void firstSession(gradplot::MainWindow& window, StandingAnswers& answers, const QString& folder, Edits& edits) {
  // A species-and-samples diagram from the Project menu.
  trigger(window, cmd::kOrdinationSpeciesSamples);
  ASSERT_TRUE(waitFor([&window] { return window.activeGraphWindow() != nullptr; }));
  gradplot::GraphWindow* graphWindow = window.activeGraphWindow();
  gradplot::GraphView& view = graphWindow->view();
  graph::GraphDoc& doc = graphWindow->document();
  graphWindow->grab();
  graph::CGrLabel* label = findLabel(doc, [](graph::CGrLabel& l) { return l.IsMovable() && l.GetLabelledObject(); });
  ASSERT_TRUE(label);
  edits.labelId = label->GetId();
  const graph::Position before = label->position;
  const graph::Color original = drawColourOf(*label);

  // Dragged by the mouse well beyond a third of its size.
  const QPoint from = centreOf(*label), to = from + QPoint(60, 30);
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(view.viewport(), from + QPoint(30, 15));
  QTest::mouseMove(view.viewport(), to);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
  edits.moved = label->position;
  EXPECT_GT(edits.moved.x, before.x);
  EXPECT_LT(edits.moved.y, before.y);

  // Selected by a click, recoloured in the Properties sheet.
  graphWindow->grab();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(*label));
  ASSERT_TRUE(view.Editor().Selection().Contains(label));
  trigger(window, cmd::kPropertiesSheet);
  gradplot::PropertiesSheet* sheet = window.propertiesSheet();
  ASSERT_TRUE(waitFor([sheet] { return sheet->isVisible(); }));
  gradplot::ColorPageForm* colours = nullptr;
  // The page forms carry no meta-object of their own, so they are told apart by their C++ type.
  for (QWidget* child : sheet->findChildren<QWidget*>())
    if (auto* page = dynamic_cast<gradplot::ColorPageForm*>(child)) colours = page;
  ASSERT_TRUE(colours);
  colours->PaletteButton(5)->click();
  sheet->ApplyButton()->click();
  edits.colour = drawColourOf(*label);
  ASSERT_FALSE(edits.colour == original);
  trigger(window, cmd::kPropertiesSheet);

  // Deleted; two undos bring it back in its old colour, a redo recolours it.
  trigger(window, cmd::kDelete);
  EXPECT_EQ(doc.GetFirstDiagram()->Root()->FindById(edits.labelId), nullptr);
  trigger(window, cmd::kUndo);
  trigger(window, cmd::kUndo);
  ASSERT_EQ(doc.GetFirstDiagram()->Root()->FindById(edits.labelId), label);
  EXPECT_TRUE(drawColourOf(*label) == original);
  trigger(window, cmd::kRedo);
  EXPECT_TRUE(drawColourOf(*label) == edits.colour);
  EXPECT_EQ(label->position.x, edits.moved.x);

  // A label of the user's own with the label tool; Esc gives the selection tool back.
  trigger(window, cmd::kToolLabel);
  answers.text = "Valley note";
  QPoint empty(20, 20);
  while (doc.HitTest({empty.x(), empty.y()})) empty += QPoint(7, 7);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, empty);
  EXPECT_TRUE(findLabel(doc, [](graph::CGrLabel& l) { return l.Label().GetText() == "Valley note"; }));
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(view.Editor().Tool(), gradplot::kToolSelect);

  // Saved under the name the dialog proposes, beside the project; the title names the file.
  answers.folder = folder;
  trigger(window, cmd::kFileSave);
  edits.graphFile = QDir(folder).filePath("Graph1.gph");
  EXPECT_TRUE(QFileInfo::exists(edits.graphFile));
  EXPECT_FALSE(doc.IsModified());
  for (QMdiSubWindow* sub : window.mdiArea()->subWindowList()) {
    if (sub->widget() == graphWindow) {
      EXPECT_EQ(sub->windowTitle(), "Graph <Graph1.gph>");
    }
  }

  // Exit asks about the project, which now lists the graph; Yes saves it.
  answers.yes = true;
  trigger(window, cmd::kExit);
  EXPECT_EQ(answers.questions.size(), 1);
  EXPECT_TRUE(answers.questions.value(0).startsWith("Save changes to ")) << answers.questions.value(0).toStdString();
}

void secondSession(gradplot::MainWindow& window, StandingAnswers& answers, const QString& folder, const Edits& edits) {
  ASSERT_EQ(window.graphs().size(), 1u);
  graph::GraphDoc& doc = *window.graphs().front();
  EXPECT_EQ(doc.GetProjectDoc(), nullptr);
  trigger(window, cmd::kOpenGraphProject);
  ASSERT_TRUE(doc.GetProjectDoc());
  EXPECT_EQ(window.projects().size(), 1u);

  auto* label = dynamic_cast<graph::CGrLabel*>(doc.GetFirstDiagram()->Root()->FindById(edits.labelId));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->position.x, edits.moved.x);
  EXPECT_EQ(label->position.y, edits.moved.y);
  EXPECT_TRUE(drawColourOf(*label) == edits.colour);
  EXPECT_TRUE(findLabel(doc, [](graph::CGrLabel& l) { return l.Label().GetText() == "Valley note"; }));

  // Saved again under another name from its window, brought forward: the same bytes.
  for (QMdiSubWindow* sub : window.mdiArea()->subWindowList())
    if (auto* graphWindow = qobject_cast<gradplot::GraphWindow*>(sub->widget()); graphWindow && &graphWindow->document() == &doc)
      window.mdiArea()->setActiveSubWindow(sub);
  ASSERT_TRUE(window.activeGraphWindow());
  answers.folder = folder;
  answers.fileName = "again.gph";
  trigger(window, cmd::kFileSaveAs);
  QFile first(edits.graphFile), second(QDir(folder).filePath("again.gph"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), second.readAll());
  answers.yes = false;
  trigger(window, cmd::kExit);
}

TEST(GradPlotUserSession, EditsSurviveSaveExitAndANewStart) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(QDir(home.path()).mkpath("runtime"));
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
  setenv("DISPLAY", ":53", 1);

  const auto run = testfiles::CopyOfExampleRun(gradplottest::kExampleRun);
  ASSERT_FALSE(run.empty());
  const QString folder = QString::fromStdString(run.string());
  Edits edits;
  EXPECT_EQ(runProgram({"-A", QDir(folder).filePath("GRADIX.CON")},
                       [](gradplot::MainWindow& window) { return window.projects().size() == 1; },
                       [&](gradplot::MainWindow& window, StandingAnswers& answers) { firstSession(window, answers, folder, edits); }),
            0);
  ASSERT_TRUE(QFileInfo::exists(edits.graphFile));
  EXPECT_EQ(runProgram({edits.graphFile}, [](gradplot::MainWindow& window) { return window.graphs().size() == 1; },
                       [&](gradplot::MainWindow& window, StandingAnswers& answers) {
                         secondSession(window, answers, folder, edits);
                       }),
            0);
}

}  // namespace
