// The layouts of the wizard's pages, with the texts of their dialog templates.
#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSizePolicy>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "dialogs/DisplayText.h"
#include "wizardui/AddItemsDialog.h"
#include "wizard/DataFilesPage.h"
#include "wizard/DesignPages.h"
#include "wizard/FinishPage.h"
#include "wizard/InteractionsPage.h"
#include "wizard/ItemWeightsPage.h"
#include "wizard/ForwardSelectionPage.h"
#include "wizard/ItemPages.h"
#include "wizard/PermutationPages.h"
#include "wizardui/PageForm.h"
#include "wizard/PageList.h"

namespace gradwin::wizardui {
namespace {

using namespace wizard;

// The radios form two independent questions, 101 to 104 and 105 to 106. The form does not enforce
// one answer in each; a click goes to the model, and the refresh after it shows what the model has
// settled on.
void availableData(PageForm* f) {
  QGroupBox* data = f->group(0, "DATA AVAILABLE FOR ANALYSIS");
  data->layout()->addWidget(f->radio(101, "Only species data available"));
  data->layout()->addWidget(f->radio(102, "Species and environment data available"));
  data->layout()->addWidget(f->radio(103, "Species, environment and covariable data available"));
  data->layout()->addWidget(f->radio(104, "Species and covariable data available"));
  QGroupBox* use = f->group(0, "ENVIRONMENTAL DATA, WHEN AVAILABLE, SHOULD BE USED TO:");
  use->layout()->addWidget(f->radio(105, "extract patterns from the explained variation only (direct gradient analysis)"));
  use->layout()->addWidget(f->radio(106, "interpret patterns extracted from all variation (indirect gradient analysis)"));
  f->body()->addWidget(f->check(107, "Supplementary environment data available"));
}

// Each file takes two grid rows: the label across both columns, then the edit field with its
// Browse button beneath. The row counter therefore moves by two, which puts the fifth file on rows
// 8 and 9.
void dataFiles(PageForm* f, const FileChooser& choose) {
  auto* grid = new QGridLayout;
  const struct {
    int labelId;
    const char* label;
    int edit, browse;
  } rows[] = {{201, "Species data file name:", DataFilesPage::kSpecies, DataFilesPage::kBrowseSpecies},
              {202, "Environment data file name:", DataFilesPage::kEnv, DataFilesPage::kBrowseEnv},
              {203, "Covariables data file name:", DataFilesPage::kCovar, DataFilesPage::kBrowseCovar},
              {204, "Supplementary environment data file name:", DataFilesPage::kSuppl, DataFilesPage::kBrowseSuppl},
              {205, "Gradix solution file name:", DataFilesPage::kSolution, DataFilesPage::kBrowseSolution}};
  // The cast holds because makePageForm calls this for the kDataFiles page alone. The Browse
  // handlers keep this reference, so the page has to outlive the form.
  auto& page = static_cast<DataFilesPage&>(f->model());
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(f->label(r.labelId, r.label), row, 0, 1, 2);
    grid->addWidget(f->edit(r.edit), row + 1, 0);
    // Copied out of the table because the handler runs long after this function's local rows are
    // gone.
    const int edit = r.edit, browse = r.browse;
    grid->addWidget(f->button(browse, "Browse ",
                              [&page, choose, edit, browse] {
                                const QString chosen =
                                    choose(browse, QString::fromStdString(std::as_const(page).control(edit).text));
                                // An empty path means the user cancelled, and the page keeps its
                                // name. Otherwise browsed() takes the path, and the refresh that
                                // follows each button click brings the page's new state into the
                                // fields.
                                if (!chosen.isEmpty()) page.browsed(browse, chosen.toStdString());
                              }),
                    row + 1, 1);
    row += 2;
  }
  f->body()->addLayout(grid);
}

void analysisType(PageForm* f) {
  auto* grid = new QGridLayout;
  grid->addWidget(f->label(204, "Response Models"), 0, 0);
  const char* columns[] = {"Indirect", "Direct", "Hybrid"};
  const char* rows[] = {"Linear", "Unimodal", "Unimodal\n(detrended)"};
  const char* names[] = {"PCA", "RDA", "hRDA", "CA", "CCA", "hCCA", "DCA", "DCCA", "hDCCA"};
  for (int c = 0; c < 3; ++c) grid->addWidget(f->label(201 + c, columns[c]), 0, c + 1);
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(f->label(205 + r, rows[r]), r + 1, 0);
    // The id is 100 plus the analysis type: CCA stands at r = 1, c = 1, which gives id 101 + 3 + 1
    // = 105 and names[4]. Reordering the names or the grid would make a button choose another
    // analysis than it shows.
    for (int c = 0; c < 3; ++c) grid->addWidget(f->radio(101 + 3 * r + c, names[3 * r + c]), r + 1, c + 1);
  }
  f->body()->addLayout(grid);
}

void canonicalAxes(PageForm* f) {
  QGroupBox* box = f->group(0, "Select number of canonical axes");
  box->layout()->addWidget(f->radio(101, "&One"));
  box->layout()->addWidget(f->radio(102, "T&wo"));
  box->layout()->addWidget(f->radio(103, "&Three"));
}

void detrending(PageForm* f) {
  QGroupBox* box = f->group(105, "Select method of detrending: ");
  box->layout()->addWidget(f->radio(101, "by &segments"));
  box->layout()->addWidget(f->radio(102, "by &2nd order polynomials"));
  box->layout()->addWidget(f->radio(103, "by &3rd order polynomials"));
  box->layout()->addWidget(f->radio(104, "by &4th order polynomials"));
}

// Serves two pages whose controls share the same ids, so the flag changes texts and access keys
// and nothing else. What 102, for example, means for the scaling is up to the model behind the
// form.
void scaling(PageForm* f, bool linear) {
  QGroupBox* focus = f->group(106, "Focus scaling on: ");
  focus->layout()->addWidget(f->radio(101, linear ? "&Inter-sample distances" : "Inter-sample distances"));
  focus->layout()->addWidget(f->radio(102, linear ? "Inter-species &correlations" : "Inter-species distances"));
  focus->layout()->addWidget(f->radio(103, linear ? "&Symmetric" : "S&ymmetric"));
  QGroupBox* kind = f->group(107, linear ? "Species scores: " : "Scaling type:");
  kind->layout()->addWidget(f->radio(104, linear ? "Divide by standard deviation" : "biplot scaling (L^a)"));
  kind->layout()->addWidget(f->radio(105, linear ? "Do not post-transform" : "Hill's scaling (L^a) / (1 - L)"));
}

void transformation(PageForm* f) {
  f->body()->addWidget(f->radio(101, "Do no&t transform"));
  f->body()->addWidget(f->radio(102, "S&quare-root transformation"));
  f->body()->addWidget(f->radio(103, "&Log transformation    Y'=log( A*Y + B)"));
  auto* constants = new QGridLayout;
  // The captions A and B carry no id, so a help query on them climbs to the form and yields 0,
  // unlike the fields beside them.
  constants->addWidget(new QLabel("A "), 0, 0);
  constants->addWidget(f->edit(104), 0, 1);
  constants->addWidget(new QLabel("B"), 1, 0);
  constants->addWidget(f->edit(105), 1, 1);
  // The empty third column takes the spare width, which keeps the two number fields from
  // stretching across the page.
  constants->setColumnStretch(2, 1);
  f->body()->addLayout(constants);
  f->body()->addWidget(f->check(106, "&Downweighting of rare species"));
}

// Samples use the ids 101 to 104 and species 105 to 109, so the error variance choice, i = 4 in
// the second loop, is 109 in grid row 5. Both sets have the form as their parent, because layouts
// create no widgets. Qt would by itself treat all nine as one exclusive group; radio() turns that
// off, so that one choice can stand in each column.
void centring(PageForm* f) {
  auto* columns = new QGridLayout;
  const char* samples[] = {"Non&e", "&Center by sample", "&Standardize by norm", "Center &and standardize"};
  const char* species[] = {"N&one", "Center by s&pecies", "S&tandardize by norm", "Center and standar&dize",
                           "Standardize by error &variance"};
  columns->addWidget(f->label(201, "SAMPLES"), 0, 0);
  columns->addWidget(f->label(202, "SPECIES"), 0, 1);
  for (int i = 0; i < 4; ++i) columns->addWidget(f->radio(101 + i, samples[i]), i + 1, 0);
  for (int i = 0; i < 5; ++i) columns->addWidget(f->radio(105 + i, species[i]), i + 1, 1);
  f->body()->addLayout(columns);
}

void editingChoices(PageForm* f) {
  f->body()->addWidget(new QLabel("CHECK APPROPRIATE BOX, IF YOU WISH TO ..."));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("SOME..."), 0, 0);
  const struct {
    int id, column;
    const char* text;
  } heads[] = {{201, 1, "DELETE"}, {202, 2, "WEIGHT"}, {205, 3, "DEFINE\nINTERACTIONS"}, {203, 4, "MAKE\nSUPPLEMENTARY"}};
  // The head ids do not follow the columns: 205 stands in column 3 and 203 in column 4, so the
  // table gives both numbers.
  for (const auto& h : heads) {
    QLabel* head = f->label(h.id, h.text);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, h.column);
  }
  const struct {
    int id;
    const char* text;
    // The ids follow no formula, as samples have 102 for delete while species have 101, so they
    // are spelled out cell by cell. A 0 leaves the cell empty: environment variables, for
    // instance, can be deleted or given interactions, but have no box for weights or supplementary
    // use.
    int boxes[4];  // delete, weight, interactions, supplementary; 0 for none
  } rows[] = {{210, "Samples ", {102, 105, 0, 111}},
              {211, "Species ", {101, 106, 0, 112}},
              {212, "Env. variables ", {103, 0, 107, 0}},
              {213, "Covariables ", {104, 0, 108, 0}},
              {214, "Suppl. env. vars ", {109, 0, 110, 0}}};
  int row = 1;
  for (const auto& r : rows) {
    grid->addWidget(f->label(r.id, r.text), row, 0);
    // Box c goes to column c + 1, since column 0 holds the row's label. The boxes have no text of
    // their own; the row and column heads name them.
    for (int c = 0; c < 4; ++c)
      if (r.boxes[c] != 0) grid->addWidget(f->check(r.boxes[c], QString()), row, c + 1, Qt::AlignCenter);
    ++row;
  }
  f->body()->addLayout(grid);
}

// A pool on the left, the chosen items on the right, ">>" and "<<" between (ids 101 to 104).
void twoLists(PageForm* f, const QString& leftHead, const QString& rightHead, int leftHeadId, int rightHeadId) {
  auto* grid = new QGridLayout;
  grid->addWidget(f->label(leftHeadId, leftHead), 0, 0);
  grid->addWidget(f->label(rightHeadId, rightHead), 0, 2);
  grid->addWidget(f->list(101), 1, 0);
  grid->addWidget(f->list(102), 1, 2);
  auto* moves = new QVBoxLayout;
  moves->addStretch(1);
  auto& model = f->model();
  // button() does what it is handed and does not forward the id by itself as radio() and check()
  // do, so the click is passed to the model here. The refresh after it rebuilds both lists from
  // the model, which is how the moved items change sides.
  moves->addWidget(f->button(103, "&>>", [&model] { model.clicked(103); }));
  moves->addWidget(f->button(104, "&<<", [&model] { model.clicked(104); }));
  moves->addStretch(1);
  grid->addLayout(moves, 1, 1);
  f->body()->addLayout(grid);
}

// Shared by the delete pages and the supplementary pages. The instruction comes from the model and
// appears at the first refresh. The delete pages pass 0 for both head ids: a label tagged 0 gives
// the same answer as no control at all, and labels are not kept in a map, so the repeated id does
// no harm.
void pickLists(PageForm* f, const QString& rightHead, int leftHeadId, int rightHeadId) {
  f->body()->addWidget(f->shownText(ItemPickerPage::kInstruction));
  twoLists(f, "SOURCE POOL", rightHead, leftHeadId, rightHeadId);
  f->body()->addWidget(new QLabel("Select items in the left listbox and move to the right with the >> button"));
}

// The help callbacks are captured by value in the Add handler, because that handler runs after
// this function and its reference parameter are gone.
void itemWeights(PageForm* f, const WizardHelp& help) {
  using P = ItemWeightsPage;
  auto& page = static_cast<ItemWeightsPage&>(f->model());
  f->body()->addWidget(f->shownText(P::kHeading));
  auto* row = new QHBoxLayout;
  QListWidget* list = f->list(P::kWeights, true);
  row->addWidget(list, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(f->button(P::kAdd, "&Add", [&page, f, help] {
    // startAdd() can decline by returning nothing, in which case no dialog opens.
    std::optional<AddItems> model = page.startAdd();
    if (!model) return;
    // The dialog and its confirm callback refer to the local model, which works because exec()
    // returns before the model goes out of scope. confirmAdd() runs while the dialog is still open
    // and can keep it there by returning false.
    AddItemsDialog dialog(*model, [&page, &model] { return page.confirmAdd(*model); }, help, f);
    // The page takes the entries in here, after an accepted dialog. On Cancel the local model,
    // with whatever was typed into it, is dropped.
    if (dialog.exec() == QDialog::Accepted) page.finishAdd(*model);
  }));
  buttons->addWidget(f->button(P::kClear, "&Clear", [&page] { page.clicked(P::kClear); }));
  buttons->addWidget(f->button(P::kPaste, "&Paste", [&page] {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Stays empty if the clipboard holds no text, so that paste() can tell this from a text of
    // zero length.
    std::optional<std::string> text;
    if (data && data->hasText()) text = platform::bytesOf(data->text());
    page.paste(text);
  }));
  buttons->addStretch(1);
  row->addLayout(buttons);
  f->body()->addLayout(row);
  f->body()->addWidget(new QLabel("Items not listed in the above box have"));
  f->body()->addWidget(new QLabel("the default weight of 1.0"));
}

// All three lists allow a single selected row, so one click on Add works from at most one first
// and one second variable. Add sits centred under the two source lists, and Remove under the
// products it acts on.
void interactions(PageForm* f) {
  using P = InteractionsPage;
  auto* grid = new QGridLayout;
  auto& model = f->model();
  grid->addWidget(new QLabel("First variable"), 0, 0);
  grid->addWidget(new QLabel("Second variable"), 0, 1);
  grid->addWidget(new QLabel("Powers and product variables"), 0, 2);
  grid->addWidget(f->list(P::kFirst, true), 1, 0);
  grid->addWidget(f->list(P::kSecond, true), 1, 1);
  grid->addWidget(f->list(P::kProducts, true), 1, 2);
  grid->addWidget(f->button(P::kAdd, "&Add", [&model] { model.clicked(P::kAdd); }), 2, 0, 1, 2, Qt::AlignCenter);
  grid->addWidget(f->button(P::kRemove, "&Remove", [&model] { model.clicked(P::kRemove); }), 2, 2, Qt::AlignCenter);
  grid->setColumnStretch(2, 1);
  f->body()->addLayout(grid);
}

// The indented rows belong to the choice above them: the number of permutations and the full model
// box to the permutation tests. Nothing here ties their state together; refresh() enables or greys
// them as the model says.
void forwardSelection(PageForm* f) {
  using P = ForwardSelectionPage;
  f->body()->addWidget(f->radio(P::kNoSelection, "&Do not use forward selection"));
  f->body()->addWidget(f->radio(P::kManual, "&Manual selection"));
  auto* automatic = new QHBoxLayout;
  automatic->addWidget(f->radio(P::kAutomatic, "&Automatic selection"));
  automatic->addSpacing(20);
  automatic->addWidget(f->label(201, "Best K="));
  QLineEdit* k = f->edit(P::kBestK);
  k->setMaximumWidth(60);
  automatic->addWidget(k);
  automatic->addWidget(new QLabel("variables"));
  automatic->addStretch(1);
  f->body()->addLayout(automatic);
  f->body()->addSpacing(8);
  f->body()->addWidget(f->check(P::kUseTests, "use Monte &Carlo Permutation Tests"));
  auto* count = new QHBoxLayout;
  count->addSpacing(20);
  count->addWidget(f->label(202, "Number of permutations: "));
  QLineEdit* permutations = f->edit(P::kPermutations);
  permutations->setMaximumWidth(80);
  count->addWidget(permutations);
  count->addStretch(1);
  f->body()->addLayout(count);
  auto* model = new QHBoxLayout;
  model->addSpacing(20);
  model->addWidget(f->check(P::kFullModel, "Permutations under full model"));
  f->body()->addLayout(model);
}

// Holds two separate choices, the test and the model to permute under, without group boxes around
// them. They stay independent because the radios are not exclusive in Qt and the page's model
// sorts them out.
void globalTest(PageForm* f) {
  using P = GlobalTestPage;
  f->body()->addWidget(new QLabel("Evaluate current analysis with Monte-Carlo permutation test?"));
  f->body()->addWidget(f->radio(P::kNoTest, "Do not perform the test"));
  f->body()->addWidget(f->radio(P::kFirstAxis, "Significance of first ordination axis"));
  f->body()->addWidget(f->radio(P::kAllAxes, "Significance of canonical axes together"));
  f->body()->addWidget(f->radio(P::kBothTests, "Both above tests"));
  auto* row = new QHBoxLayout;
  auto* count = new QVBoxLayout;
  count->addWidget(f->label(201, "Number of permutations"));
  QLineEdit* permutations = f->edit(P::kPermutations);
  permutations->setMaximumWidth(80);
  count->addWidget(permutations);
  count->addStretch(1);
  row->addLayout(count);
  row->addSpacing(30);
  auto* model = new QVBoxLayout;
  model->addWidget(f->label(202, "Permutation under..."));
  model->addWidget(f->radio(P::kReduced, "Reduced model"));
  model->addWidget(f->radio(P::kFull, "Full model"));
  row->addLayout(model);
  row->addStretch(1);
  f->body()->addLayout(row);
}

// Combines two groups, how the samples are permuted and where the random seeds come from. The file
// row and the seeds row are nested layouts inside the group boxes, so their controls count as part
// of box 107 or 108 for help queries that hit no control's own id.
void permutationType(PageForm* f, const FileChooser& choose) {
  using P = PermTypePage;
  auto& page = static_cast<PermTypePage&>(f->model());
  QGroupBox* type = f->group(107, "Permutation Type");
  type->layout()->addWidget(f->radio(P::kUnrestricted, "&Unrestricted permutations"));
  type->layout()->addWidget(f->radio(P::kRestricted, "&Restricted for spatial or temporal structure or split-plot design"));
  auto* file = new QHBoxLayout;
  file->addWidget(f->radio(P::kFromFile, "Read fr&om file: "));
  file->addWidget(f->edit(P::kFile), 1);
  file->addWidget(f->button(P::kBrowse, "Bro&wse...", [&page, choose] {
    // Without a chooser the click counts as cancelled: the path stays empty and the page is left
    // as it is.
    const QString chosen = choose ? choose(P::kBrowse, QString::fromStdString(std::as_const(page).control(P::kFile).text))
                                  : QString();
    if (!chosen.isEmpty()) page.browsed(chosen.toStdString());
  }));
  // QLayout itself has no addLayout(). The cast is valid because PageForm::group() gives its boxes
  // a QVBoxLayout; another layout there would break this line and the one for the seeds.
  static_cast<QVBoxLayout*>(type->layout())->addLayout(file);
  type->layout()->addWidget(f->check(P::kBlocks, "B&locks defined by covariables"));
  QGroupBox* seeds = f->group(108, "Random Number Generator");
  seeds->layout()->addWidget(f->radio(P::kSetSeeds, "&Set seeds"));
  auto* values = new QHBoxLayout;
  for (const int id : {int(P::kSeed1), int(P::kSeed2)}) {
    QLineEdit* seed = f->edit(id);
    seed->setMaximumWidth(80);
    values->addWidget(seed);
  }
  values->addWidget(f->button(P::kRandomize, "Randomize...", [&page] {
    // A new generator is seeded at each click. The page calls the function once for each number it
    // wants, and the numbers run from 0 to the largest int, so none is negative. The function
    // refers to these locals and is good for the duration of the randomize() call.
    std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<int> any(0, std::numeric_limits<int>::max());
    page.randomize([&] { return any(generator); });
  }));
  values->addStretch(1);
  static_cast<QVBoxLayout*>(seeds->layout())->addLayout(values);
  seeds->layout()->addWidget(f->radio(P::kLeverage, "Le&verage corrected residuals, default seeds"));
}

// Uses the same two lists and move buttons as the item pages, but with fixed instructions in place
// of the model's text, and with ids on the heads.
void blockDefinition(PageForm* f) {
  f->body()->addWidget(new QLabel("Select the covariables which define the blocks from the left list-box"));
  f->body()->addWidget(new QLabel("and click the >> button. To move selected covariables back, use the << button"));
  twoLists(f, "SOURCE", "SELECTED", 201, 202);
}

// The three kinds of restriction are alternatives; the mirror image box is set apart by the
// spacing because it is a separate option, held by the model under its own id.
void restriction(PageForm* f) {
  using P = PermRestrictPage;
  f->body()->addWidget(new QLabel("Select type of restriction on the permutations"));
  f->body()->addWidget(f->radio(P::kSeries, "&Time series or line transects"));
  f->body()->addWidget(f->radio(P::kGrid, "&Rectangular spatial grid"));
  f->body()->addWidget(f->radio(P::kSplitPlot, "&Split-plot design"));
  f->body()->addSpacing(8);
  f->body()->addWidget(f->check(P::kNoMirror, "&Disable random shifts of mirror image"));
}

// The note a page shows when the project's stored layout no longer fits: wrapped, with room for
// its three lines at most, which the list above it gives up.
QLabel* layoutNote(QLabel* note) {
  note->setWordWrap(true);
  note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  // Room for three lines is held even while the note is empty, so its appearance does not push the
  // page about: with a line spacing of 15 pixels the label keeps at least 45. Text that wraps to
  // more lines can still make it grow.
  note->setMinimumHeight(3 * note->fontMetrics().lineSpacing());
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return note;
}

// Serves the grid pages for samples, whole plots and split-plots alike. The heading filled in by
// the model at refresh tells them apart, and the sizes in the list come from there too.
void gridSize(PageForm* f) {
  QLabel* heading = f->shownText(GridSizePage::kHeading);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  f->body()->addWidget(heading);
  f->body()->addWidget(new QLabel("Select dimensions for your grid:"));
  QListWidget* sizes = f->list(GridSizePage::kSizes, true);
  sizes->setMaximumWidth(260);
  f->body()->addWidget(sizes);
  f->body()->addWidget(new QLabel("Row samples must be consecutive in the data file"));
  f->body()->addWidget(layoutNote(f->shownText(GridSizePage::kNote)));
}

void splitPlotsI(PageForm* f) {
  using P = SplitPlot1Page;
  auto* row = new QHBoxLayout;
  // Built by hand instead of with group(), which would put the box into the page's body at once;
  // the two boxes here stand side by side in a row. That leaves tagging the box and giving it a
  // layout to this function.
  QGroupBox* number = new QGroupBox("Number of split-plots");
  PageForm::tag(number, 101);
  auto* numberLayout = new QVBoxLayout(number);
  QLabel* heading = f->shownText(P::kHeading);
  heading->setWordWrap(true);
  numberLayout->addWidget(heading);
  numberLayout->addWidget(f->label(202, "in a single whole-plot"));
  numberLayout->addWidget(new QLabel("Select the number of split-plots"));
  QListWidget* list = f->list(P::kSplitPlots, true);
  list->setMaximumWidth(120);
  numberLayout->addWidget(list);
  row->addWidget(number, 1);
  QGroupBox* ordering = new QGroupBox("Split-plot ordering in data file");
  PageForm::tag(ordering, 102);
  auto* rule = new QGridLayout(ordering);
  rule->addWidget(f->label(203, "Split-plots forming a whole-plot"), 0, 0, 1, 3);
  rule->addWidget(f->label(204, "are found by the rule:"), 1, 0, 1, 3);
  const struct {
    int before, edit, after;
    const char *beforeText, *afterText;
  } parts[] = {{205, P::kTake, 206, "take ", "samples,"}, {207, P::kSkip, 208, "skip next ", "samples."}};
  // Rows 0 and 1 hold the introductory text, so take lands on row 2 and skip on row 3. After the
  // loop r is 4, an empty row that gets the spare height and keeps the lines together at the top.
  int r = 2;
  for (const auto& part : parts) {
    rule->addWidget(f->label(part.before, part.beforeText), r, 0);
    QLineEdit* e = f->edit(part.edit);
    e->setMaximumWidth(60);
    rule->addWidget(e, r, 1);
    rule->addWidget(f->label(part.after, part.afterText), r, 2);
    ++r;
  }
  rule->setRowStretch(r, 1);
  row->addWidget(ordering, 1);
  f->body()->addLayout(row);
  f->body()->addWidget(layoutNote(f->shownText(P::kNote)));
}

void splitPlotsII(PageForm* f) {
  using P = SplitPlot2Page;
  QLabel* heading = f->shownText(P::kHeading);
  f->body()->addWidget(heading);
  auto* row = new QHBoxLayout;
  // The two levels offer the same kinds under their own access keys, clear of the wizard's.
  const char* wholeKinds[] = {"N&o permutation", "&Time series or linear transect", "&Spatial grid",
                              "Freely e&xchangeable"};
  const char* splitKinds[] = {"No per&mutation", "Time series or linea&r transect", "Spatial &grid",
                              "Freely exch&angeable"};
  // Describes the two boxes so that one loop can lay out both. first is the id of the No
  // permutation button, and the other three kinds must follow it with consecutive ids, in the
  // order of the texts.
  const struct {
    int group;
    const char* title;
    int first, noMirror;
    const char* const* kinds;
  } levels[] = {{101, "Whole-plot level", P::kWholeNone, P::kWholeNoMirror, wholeKinds},
                {102, "Split-plot level", P::kSplitNone, P::kSplitNoMirror, splitKinds}};
  for (const auto& level : levels) {
    auto* box = new QGroupBox(level.title);
    PageForm::tag(box, level.group);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) layout->addWidget(f->radio(level.first + i, level.kinds[i]));
    layout->addWidget(f->check(level.noMirror, "Disable shifts from mirror image"));
    // The choice between independent and dependent permutation across whole plots concerns the
    // split-plots alone, so the first box does not get it. It shares the box with the four kinds
    // and can be set beside them because the radios are not exclusive in Qt.
    if (level.group == 102) {
      layout->addSpacing(6);
      layout->addWidget(f->radio(P::kIndependent, "&Independent across whole plots"));
      layout->addWidget(f->radio(P::kDependent, "&Dependent across whole plots"));
    }
    layout->addStretch(1);
    row->addWidget(box);
  }
  f->body()->addLayout(row);
  f->body()->addWidget(layoutNote(f->shownText(P::kNote)));
}

void finishOptions(PageForm* f) {
  QGroupBox* frame = f->group(101, QString());
  // All five lines carry the same id, so a help query on any of them gives the same answer. This
  // works because label() does not enter its widgets in a map, where a repeated id would replace
  // the earlier one.
  for (const char* line : {"All options for GRADIX are now selected:", "Click the BACK button to modify the options",
                           "Click the FINISH button to confirm the settings", "You can then save the settings in",
                           "a CON project file and select Analyse ..."})
    frame->layout()->addWidget(f->label(FinishPage::kTextLines, line));
}

// Searches the page list for the id; an id that is not listed gives an empty title, not a null
// pointer, so the heading is simply blank.
const char* titleOf(int id) {
  for (const PageInfo& info : kPageList)
    if (info.id == id) return info.title;
  return "";
}

}  // namespace

// Chooses the layout by the model's id, and the functions that cast the model to its page class
// depend on that choice being right. An id without a case gives a form with nothing but its
// heading. The form is returned without a refresh, so enabled states, checks, texts and lists show
// the model once the caller runs refresh(). Handlers keep references to the model, which must
// therefore outlive the form; the parent, if given, owns the form.
PageForm* makePageForm(WizardPage& model, const FileChooser& chooseFile, const WizardHelp& help, QWidget* parent) {
  auto* form = new PageForm(model, titleOf(model.id()), parent);
  switch (model.id()) {
    case kAvailData:
      availableData(form);
      break;
    case kDataFiles:
      dataFiles(form, chooseFile);
      break;
    case kAnalysisType:
      analysisType(form);
      break;
    case kCanonAxes:
      canonicalAxes(form);
      break;
    case kDetrending:
      detrending(form);
      break;
    case kUnimodalScaling:
      scaling(form, false);
      break;
    case kLinearScaling:
      scaling(form, true);
      break;
    case kTransform:
      transformation(form);
      break;
    case kCentering:
      centring(form);
      break;
    case kEditChoices:
      editingChoices(form);
      break;
    case kDeleteSamples:
    case kDeleteSpecies:
    case kDeleteEnv:
    case kDeleteCovar:
    case kDeleteSuppl:
      // The five delete pages differ in their model alone, which supplies the instruction and the
      // items to pick from.
      pickLists(form, "TO BE DELETED", 0, 0);
      break;
    case kSupplSamples:
    case kSupplSpecies:
      pickLists(form, "SUPPLEMENTARY", 201, 202);
      break;
    case kWeightSamples:
    case kWeightSpecies:
      // Passes the help callbacks on because this page opens a dialog of its own that answers help
      // queries.
      itemWeights(form, help);
      break;
    case kEnvProducts:
    case kCovarProducts:
    case kSupplProducts:
      interactions(form);
      break;
    case kForwardSelection:
      forwardSelection(form);
      break;
    case kGlobalTest:
      globalTest(form);
      break;
    case kPermType:
      permutationType(form, chooseFile);
      break;
    case kBlockDef:
      blockDefinition(form);
      break;
    case kPermRestrict:
      restriction(form);
      break;
    case kGridSize:
    case kWholePlotGrid:
    case kSplitPlotGrid:
      gridSize(form);
      break;
    case kSplitPlot1:
      splitPlotsI(form);
      break;
    case kSplitPlot2:
      splitPlotsII(form);
      break;
    case kFinish:
      finishOptions(form);
      break;
  }
  // Added after the page's own controls, so that spare height gathers below them instead of
  // spreading them apart.
  form->body()->addStretch(1);
  return form;
}

}  // namespace gradwin::wizardui
