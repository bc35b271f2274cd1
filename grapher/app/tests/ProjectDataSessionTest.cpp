// A user's session with the project's data commands in gradplot's main window, on a project made
// from a gradix run of the bundled example: every dialog is opened from the "Project" menu and
// answered as a person would, through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/FilePreview.h"
#include "app/GraphWindow.h"
#include "app/PreviewFileDialog.h"
#include "app/ProjectDetails.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "dialogs/WorkProgressBox.h"
#include "app/trees/ProjectTreeModel.h"
#include "app/trees/ProjectTreeView.h"
#include "dialogs/DisplayText.h"
#include "forms/ClassificationForms.h"
#include "forms/ModelForms.h"
#include "forms/SelectionForms.h"
#include "forms/SummaryForms.h"
#include "forms/trees/TreeModel.h"
#include "forms/XYDiagramForm.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotComponent.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "models/ModelShell.h"
#include "project/CommandIds.h"
#include "project/variables/VarBase.h"

namespace {

namespace cmd = grapher::cmd;
using gradplottest::WindowFixture;

// Answers the modal dialogs that come up, in order: each step takes the first dialog it
// recognises. A dialog no step expects is closed and named, so that the test fails saying which.
class ModalAnswers {
 public:
  struct Step {
    std::function<bool(QWidget*)> recognises;
    std::function<void(QWidget*)> answer;
  };
  explicit ModalAnswers(std::deque<Step> steps) : steps_(std::move(steps)) { Tick(); }
  ~ModalAnswers() { *alive_ = false; }
  bool Done() const { return steps_.empty(); }
  QStringList unexpected;

 private:
  void Tick() {
    QTimer::singleShot(40, [this, alive = alive_] {
      if (!*alive) return;
      // The next look is planned first: an answer may open a dialog of its own and wait in it.
      Tick();
      QWidget* modal = QApplication::activeModalWidget();
      // A progress box asks nothing: answering it would cancel the work it shows.
      if (qobject_cast<platform::WorkProgressBox*>(modal)) return;
      if (!modal) {
        answered_ = nullptr;
        strangerTicks_ = 0;
        return;
      }
      // An answered dialog that stays up refused the answer.
      if (modal == answered_) {
        if (++strangerTicks_ < 50) return;
        unexpected.push_back("still open: " + Describe(modal));
        modal->close();
        return;
      }
      if (!steps_.empty() && steps_.front().recognises(modal)) {
        const Step step = steps_.front();
        steps_.pop_front();
        answered_ = modal;
        strangerTicks_ = 0;
        step.answer(modal);
        return;
      }
      // A dialog that is still on its way to the expected one gets a moment.
      if (++strangerTicks_ < 25) return;
      unexpected.push_back(Describe(modal));
      modal->close();
    });
  }
  static QString Describe(QWidget* modal) {
    QString text = modal->windowTitle();
    for (QLabel* label : modal->findChildren<QLabel*>()) text += " | " + label->text();
    return text;
  }
  std::deque<Step> steps_;
  // Guarded: the next dialog may be made where the answered one was, as a local of the next call.
  QPointer<QWidget> answered_;
  int strangerTicks_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class Form>
ModalAnswers::Step Answer(std::function<void(Form&)> answer, std::function<bool(Form&)> when = {}) {
  return {[when](QWidget* w) {
            auto* form = dynamic_cast<Form*>(w);
            return form && (!when || when(*form));
          },
          [answer](QWidget* w) { answer(*dynamic_cast<Form*>(w)); }};
}

QPushButton* ButtonNamed(QWidget& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// The first item anywhere in the tree with the text; invalid when there is none.
QModelIndex IndexNamed(const QTreeView& tree, const QString& text) {
  const QAbstractItemModel& model = *tree.model();
  return model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The item of one of the program's trees at a path of texts from the top.
QStandardItem* ItemAt(const QTreeView& tree, const QStringList& path) { return gradplot::TreeModel::Of(tree).ItemAt(path); }

// A click on the item, as the mouse gives it.
void ClickItem(QTreeView& tree, const QStandardItem* item) {
  for (QModelIndex parent = item->index().parent(); parent.isValid(); parent = parent.parent()) tree.expand(parent);
  tree.scrollTo(item->index());
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(item->index()).center());
}

std::vector<std::string> ComponentNames(graph::GraphDoc& graph) {
  std::vector<std::string> names;
  if (graph::CDiagram* diagram = graph.GetFirstDiagram(); diagram && diagram->Contents())
    for (const auto& component : diagram->Contents()->Components()) names.push_back(component->GetName());
  return names;
}

const char* const kManagement[] = {"Hayfield", "Pasture", "Fallow", "Reserve"};

// The main window with the example's project open: its RDA, then its environmental variables
// again as supplementary variables.
class ProjectSession {
 public:
  static const std::string& projectFile() {
    static const std::string file = WindowFixture::makeProjectFile(gradplottest::kExampleRunWithSupplementary);
    return file;
  }
  ProjectSession() {
    // Model options are taken as their sheets propose them.
    f.plots.models.sheetAnswer = true;
    if (!projectFile().empty() && f.window.openFile(QString::fromStdString(projectFile())))
      project = f.window.projects().front();
  }

  // Runs a command of the "Project" menu (or the graph menu) as the user picks it, with the
  // dialogs answered by the steps; true when every step was taken and nothing else came up.
  // `until`: what else the command brings about later, waited for with the dialogs still answered.
  ::testing::AssertionResult Run(int command, std::deque<ModalAnswers::Step> steps, std::function<bool()> until = {}) {
    QAction* action = f.window.action(command);
    if (!action) return ::testing::AssertionFailure() << "no command " << command;
    // The menus are brought up to date as they open and when the program is idle.
    for (QMenu* menu : f.window.menuBar()->findChildren<QMenu*>()) emit menu->aboutToShow();
    gradplottest::waitFor([action] { return action->isEnabled(); }, 1000);
    if (!action->isEnabled()) return ::testing::AssertionFailure() << "command " << command << " is disabled";
    ModalAnswers answers(std::move(steps));
    action->trigger();
    const bool ended = gradplottest::waitFor(
        [&] { return answers.Done() && !QApplication::activeModalWidget() && (!until || until()); }, 8000);
    if (!answers.unexpected.isEmpty() || !ended)
      return ::testing::AssertionFailure() << "unanswered: " << answers.unexpected.join(" / ").toStdString()
                                           << (answers.Done() ? "" : " (steps left)");
    return ::testing::AssertionSuccess();
  }
  graph::GraphDoc* NewestGraph() { return f.window.graphs().empty() ? nullptr : f.window.graphs().back(); }
  void Activate(graph::GraphDoc* graph) {
    for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList())
      if (auto* window = qobject_cast<gradplot::GraphWindow*>(sub->widget()); window && &window->document() == graph)
        f.window.mdiArea()->setActiveSubWindow(sub);
  }

  WindowFixture f;
  grapher::ProjectDoc* project = nullptr;
};

TEST(GradPlotUserSession, ProjectDataCommands) {
  ProjectSession session;
  auto& f = session.f;
  grapher::ProjectDoc* project = session.project;
  ASSERT_TRUE(project);
  // The management dummies are nominal: the triplot shows them as centroids.
  ASSERT_TRUE(session.Run(cmd::kNominalEnvironmental, {Answer<gradplot::ObjectListForm>([](gradplot::ObjectListForm& form) {
                    for (int row = 0; row < form.Pool()->count(); ++row)
                      for (const char* name : kManagement)
                        if (form.Pool()->item(row)->text().contains(name)) form.Pool()->item(row)->setSelected(true);
                    form.SelectButton()->click();
                    form.accept();
                  })}));
  EXPECT_EQ(project->GetInfo().nominalEnvironmental.GetMembers().size(), 4u);

  // The samples classified by their management, the classification used in diagrams.
  ASSERT_TRUE(session.Run(cmd::kClassifySpecies + 1,
                  {Answer<gradplot::ClassificationsForm>(
                       [](gradplot::ClassificationsForm& form) { ButtonNamed(form, "New from &data ...")->click(); }),
                   Answer<gradplot::ClassifyFromDataForm>([](gradplot::ClassifyFromDataForm& form) {
                     for (const char* name : kManagement)
                       if (const QModelIndex item = IndexNamed(*form.Tree(), name); item.isValid())
                         form.Tree()->selectionModel()->select(item, QItemSelectionModel::Select);
                     form.accept();
                   }),
                   Answer<gradplot::ManualClassifyForm>([](gradplot::ManualClassifyForm& form) { form.accept(); }),
                   Answer<gradplot::ClassificationsForm>(
                       [](gradplot::ClassificationsForm& form) {
                         form.UsedCheck()->click();
                         ButtonNamed(form, "Close")->click();
                       },
                       [](gradplot::ClassificationsForm& form) { return form.List()->count() == 1; })}));
  ASSERT_EQ(project->GetInfo().classifications[1].size(), 1u);
  EXPECT_EQ(project->GetInfo().currentClassification[1], 0);

  // A triplot with the species as pies of the sample classes.
  project->GetInfo().settings.speciesPies = true;
  const std::size_t before = f.window.graphs().size();
  ASSERT_TRUE(session.Run(cmd::kTriplotEnvironmental, {}));
  ASSERT_EQ(f.window.graphs().size(), before + 1);
  const std::vector<std::string> triplot = ComponentNames(*session.NewestGraph());
  EXPECT_NE(std::find(triplot.begin(), triplot.end(), "Centroids of env.variables"), triplot.end())
      << ::testing::PrintToString(triplot);

  // A loess response surface of the moisture over the first two sample axes, then its residuals.
  ASSERT_TRUE(session.Run(cmd::kXYPlot, {Answer<gradplot::XYDiagramForm>([](gradplot::XYDiagramForm& form) {
                    form.XTree()->setCurrentIndex(ItemAt(*form.XTree(), {"Analysis Results", "Sample scores"})->child(0)->index());
                    const QStandardItem* y = ItemAt(*form.YTree(), {"Analysis Results", "Sample scores"})->child(1);
                    ClickItem(*form.YTree(), y);
                    form.AttributeTree()->setCurrentIndex(IndexNamed(*form.AttributeTree(), "Moisture"));
                    form.Model(grapher::XYDiagramDlg::kLoess)->click();
                    form.accept();
                  })}));
  ASSERT_EQ(f.window.graphs().size(), before + 2);
  graph::GraphDoc* surface = session.NewestGraph();
  session.Activate(surface);
  ASSERT_TRUE(session.Run(cmd::kResidualPlots, {Answer<QDialog>([](QDialog& dialog) { dialog.accept(); })},
                          [&] { return f.window.graphs().size() == before + 3; }));

  // The project's details, and the summary of a variable it lists.
  f.window.mdiArea()->setActiveSubWindow(f.window.mdiArea()->subWindowList().front());
  ASSERT_TRUE(session.Run(cmd::kProjectDetails, {}));
  QMdiSubWindow* details = f.window.projectDetails().windowOf(*project);
  ASSERT_TRUE(details);
  EXPECT_EQ(details->windowTitle(), QString::fromStdString("Project Details <" + project->GetTitle() + ">"));
  auto* tree = dynamic_cast<gradplot::ProjectTreeView*>(details->widget());
  ASSERT_TRUE(tree);
  const QStandardItem* moisture = ItemAt(*tree, {"Source Data", "Environmental Data", "Moisture"});
  ASSERT_TRUE(moisture);
  tree->onVariableSummary(static_cast<int>(gradplot::TreeModel::ItemData(moisture)),
                          gradplot::TreeModel::ItemData(moisture->parent()));
  EXPECT_TRUE(f.window.variableSummary()->isVisible());
  EXPECT_EQ(f.window.variableSummary()->Model().name, "Moisture");
  for (QMenu* menu : f.window.menuBar()->findChildren<QMenu*>()) emit menu->aboutToShow();
  EXPECT_TRUE(f.window.action(cmd::kProjectDetails)->isChecked());
}

// A graph window forwards the project's commands to its project: its groups manager opens from
// the graph; once the project is closed the command is disabled.
TEST(GradPlotUserSession, GraphWindowsForwardProjectCommands) {
  ProjectSession session;
  auto& f = session.f;
  grapher::ProjectDoc* project = session.project;
  ASSERT_TRUE(project);
  ASSERT_TRUE(session.Run(cmd::kOrdinationSamples, {}));
  graph::GraphDoc* samples = session.NewestGraph();
  ASSERT_TRUE(samples);
  session.Activate(samples);
  ASSERT_TRUE(session.Run(cmd::kGroupsOfSamples, {Answer<gradplot::GroupsManagerForm>([](gradplot::GroupsManagerForm& form) {
                    form.accept();
                  })}));
  // What closing the project does to its graph.
  project->DetachGraph(*samples);
  samples->OnProjectClosing();
  for (QMenu* menu : f.window.menuBar()->findChildren<QMenu*>()) emit menu->aboutToShow();
  EXPECT_FALSE(f.window.action(cmd::kGroupsOfSamples)->isEnabled());
  EXPECT_FALSE(f.window.action(cmd::kOrdinationSamples)->isEnabled());
}

// A right-click on a variable of the details tree: the mask of a data file's samples, the item
// numbers of a solution section, the labels under "Labels" numbered by their section, the plain
// summary for other kinds, and nothing for an id the project does not know.
TEST(GradPlotUserSession, DetailsSummariesFindTheItemsOfEachGroup) {
  ProjectSession session;
  grapher::ProjectDoc* project = session.project;
  ASSERT_TRUE(project);
  const grapher::SolInfo& solution = project->GetSolInfo();
  const grapher::CVarCollection* environmental = project->GetDataCollection(2);
  ASSERT_TRUE(environmental);
  int moisture = 0;
  std::string name;
  ASSERT_TRUE(environmental->GetFloatVariableAt(0, moisture, name));
  const int sampleScores = solution.variablesPerItem[grapher::SolInfo::kSamp].front();
  const int sampleIndex = solution.indexVariablePerItem[grapher::SolInfo::kSamp];
  std::vector<int> sampleNumbers, speciesNumbers;
  ASSERT_TRUE(project->GetSolution().GetIndexValues(sampleIndex, sampleNumbers));
  ASSERT_TRUE(project->GetSolution().GetIndexValues(solution.indexVariablePerItem[grapher::SolInfo::kSpec],
                                                    speciesNumbers));
  const int speciesScores = solution.variablesPerItem[grapher::SolInfo::kSpec].front();
  using Kind = gradplot::VariableSummaryRequest::Kind;
  // The item type goes with the items into the summary's copy, so that a paste lands on them.
  struct Case {
    int id;
    std::uint32_t group;
    Kind kind;
    bool withMask;
    int itemType;
    const std::vector<int>* items;
  };
  const Case cases[] = {
      {moisture, gradplot::kDataGroupData + 1, Kind::kFloat, true, 1, nullptr},
      {sampleScores, gradplot::kSectionGroupData + grapher::SolInfo::kSamp, Kind::kFloat, false, 1, &sampleNumbers},
      {speciesScores, gradplot::kSectionGroupData + grapher::SolInfo::kSpec, Kind::kFloat, false, 0, &speciesNumbers},
      {solution.sampleLabelsId, 0, Kind::kLabels, false, 1, &sampleNumbers},
      {solution.speciesLabelsId, 0, Kind::kLabels, false, 0, &speciesNumbers},
      {sampleIndex, gradplot::kSectionGroupData + grapher::SolInfo::kSamp, Kind::kOther, false, -1, nullptr},
      {987654, gradplot::kSectionGroupData, Kind::kNone, false, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const gradplot::VariableSummaryRequest request = gradplot::SummaryRequestOf(*project, c.id, c.group);
    EXPECT_EQ(request.kind, c.kind);
    EXPECT_EQ(request.withMask, c.withMask);
    EXPECT_EQ(request.itemType, c.itemType);
    if (c.withMask) {
      EXPECT_EQ(request.mask.size(), project->GetSampleMask(1).size());
    }
    if (c.items) {
      EXPECT_EQ(request.items, *c.items);
    }
  }
}

// Two projects of the same file name, from two folders, and their windows.
TEST(GradPlotUserSession, ProjectsOfOneFileNameGetDistinctTitles) {
  ProjectSession session;
  auto& f = session.f;
  grapher::ProjectDoc* project = session.project;
  ASSERT_TRUE(project);
  const std::filesystem::path copy =
      std::filesystem::path(f.folder.path().toStdString()) / std::filesystem::path(ProjectSession::projectFile()).filename();
  std::filesystem::copy_file(ProjectSession::projectFile(), copy);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(copy.string())));
  ASSERT_EQ(f.window.projects().size(), 2u);
  const std::string title = project->GetTitle();
  EXPECT_EQ(f.window.projectTitle(*f.window.projects()[0]), title);
  EXPECT_EQ(f.window.projectTitle(*f.window.projects()[1]), title + ":2");
  QStringList titles;
  for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList()) titles << sub->windowTitle();
  for (const std::string& expected : {"Project <" + title + ">", "Project <" + title + ":2>", "Log <" + title + ":2>"})
    EXPECT_TRUE(titles.contains(QString::fromStdString(expected))) << expected << " in " << titles.join(", ").toStdString();
}

// The preview describes the file the user has just selected, not the one before; a description
// is shown as it stands, never as markup (an image it named would be loaded).
TEST(GradPlotUserSession, OpenPreviewFollowsTheSelection) {
  ProjectSession session;
  auto& f = session.f;
  const QString other = f.folder.filePath("other.gpw");
  {
    std::string header("@G4\0", 4);
    std::string description = "Another <b>project</b> <img src=\"nowhere.png\">";
    description.resize(504, '\0');
    std::ofstream(other.toStdString(), std::ios::binary) << header << description << std::string("41$\0", 4);
  }
  std::filesystem::copy_file(ProjectSession::projectFile(), f.folder.filePath("example.gpw").toStdString());
  gradplot::PreviewFileDialog dialog(gradplot::PreviewKind::Project, false, &f.window);
  dialog.setDirectory(f.folder.path());
  dialog.show();
  for (const QString& name : {QStringLiteral("other.gpw"), QStringLiteral("example.gpw")}) {
    const std::string expected = gradplot::describeSelection({f.folder.filePath(name).toStdString()},
                                                            gradplot::PreviewKind::Project);
    dialog.selectFile(f.folder.filePath(name));
    EXPECT_TRUE(gradplottest::waitFor(
        [&] { return dialog.preview()->text().toStdString() == platform::displayText(expected).toStdString(); }, 3000))
        << name.toStdString() << ": " << dialog.preview()->text().toStdString();
    EXPECT_EQ(dialog.preview()->textFormat(), Qt::PlainText);
  }
}

}  // namespace
