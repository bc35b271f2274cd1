/*
 * Lets the user choose the variables, labelling and model of a diagram and keeps those choices in
 * the XYDiagramDlg it refers to. The constructor copies that model into the controls and connects
 * them. From then on tree changes reach the model through ChangeSingle or YChanged, and every
 * change ends in Refresh, which reads the buttons and boxes, has the rules applied and shows the
 * result. filling_ is up while the form itself alters a tree, so that its own changes are not
 * taken for the user's. On OK, accept lets the model decide whether the form may close.
 */
#include "forms/XYDiagramForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

#include "dialogs/DisplayText.h"
#include "forms/FormParts.h"
#include "forms/settings/FormTip.h"
#include "forms/trees/MultiSelectTree.h"
#include "forms/trees/TreeLayout.h"
#include "forms/trees/TreeModel.h"

namespace gradplot {

namespace {

using XYDlg = grapher::XYDiagramDlg;

const grapher::XYTreeItem* XYItemOf(const QStandardItem* item) { return TreeModel::NodeOf<grapher::XYTreeItem>(item); }

// The Y tree: any number of variables, never a group; nothing is dragged.
class XYResponseTree : public MultiSelectTree {
 public:
  // Still empty while the constructor fills the tree for the first time; calling an empty
  // std::function throws, hence the test in OnSelectionChanged.
  std::function<void()> changed;

 protected:
  bool MaySelect(QStandardItem* item) override {
    const grapher::XYTreeItem* node = XYItemOf(item);
    return node && XYDlg::IsSelectable(*node);
  }
  bool CanDrag(QStandardItem*) override { return false; }
  void OnSelectionChanged() override {
    if (changed) changed();
  }
};

// The item of a model item with the items of its branch, not yet in a tree.
QStandardItem* NewXYBranch(const grapher::XYTreeItem& node) {
  // The number is 7 for an item with a parent and no children, 2 for one with both, and 0 for a
  // root, even a childless one.
  QStandardItem* item = TreeModel::NewItem(platform::displayText(node.text), node.children.empty() && node.parent ? 7 : node.parent ? 2 : 0);
  // The item is tied to the address of the model's own node, by which ItemOf finds it again, so
  // the node must stay in place as long as the item is used.
  TreeModel::SetNode(*item, &node);
  // Roots and groups never show as chosen, not even inside a Shift range.
  if (!XYDlg::IsSelectable(node)) item->setFlags(Qt::ItemIsEnabled);
  if (node.bold) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  }
  for (const grapher::XYTreeItem& child : node.children) item->appendRow(NewXYBranch(child));
  return item;
}

QTreeView* XYSingleTree() {
  auto* tree = new QTreeView;
  // setModel does not take ownership; with the tree as its parent, the model is destroyed together
  // with it.
  tree->setModel(new TreeModel(tree));
  tree->setHeaderHidden(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setIconSize(QSize(13, 13));
  return tree;
}

QGroupBox* XYTreeBox(const char* title, QTreeView* tree) {
  auto* box = new QGroupBox(QString::fromLatin1(title));
  auto* layout = new QVBoxLayout(box);
  tree->setMinimumSize(240, 260);
  layout->addWidget(tree);
  return box;
}

}  // namespace

// The model is held by reference and must outlive the form. Its labelling has to lie in 0 to 3 and
// its model in 0 to 4, as both are used as indexes into the button arrays.
XYDiagramForm::XYDiagramForm(grapher::XYDiagramDlg& model, bool showTips, QWidget* parent)
    : QDialog(parent),
      model_(model),
      x_(XYSingleTree()),
      y_(new XYResponseTree),
      attribute_(XYSingleTree()),
      iso_(new QCheckBox(tr("Iso-scaling"))),
      supplement_(new QCheckBox(tr("Supplement model with datapoints"))),
      colour_(new QCheckBox(tr("Color code multiple contents"))) {
  setWindowTitle(tr("XY Diagram Options"));
  auto* layout = new QGridLayout(this);
  Tip(x_, showTips, "Select here variable for horizontal axis. This changes offer in other two lists");
  Tip(y_, showTips, "Select here 1 or more response variables for XY diagr. or 2nd predictor for XYZ");
  Tip(attribute_, showTips, "You can optionally select here the response for XYZ diagram");
  layout->addWidget(XYTreeBox("X VARIABLE ", x_), 0, 0);
  layout->addWidget(XYTreeBox("Y VARIABLE ", y_), 0, 1);
  layout->addWidget(XYTreeBox("ATTRIBUTE ", attribute_), 0, 2);

  auto* properties = new QGroupBox(tr("PROPERTIES "));
  auto* propertiesLayout = new QVBoxLayout(properties);
  propertiesLayout->addWidget(iso_);
  Tip(iso_, showTips, "Same scaling is kept for horizontal and vertical axis (like in ordin. diagram)");
  propertiesLayout->addWidget(new QLabel(tr("Labelling:")));
  const char* labelTexts[] = {"None", "Indices", "Labels", "Values"};
  const char* labelTips[] = {"Symbols, if plotted, are not labelled at all",
                             "Symbols, if plotted, are labelled with their data indices",
                             "Symbols, if plotted, are labelled with their names",
                             "Symbols in symbol attribute (XYZ) diagram are labelled by the data values"};
  auto* labelRow = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    labelling_[i] = new QRadioButton(QString::fromLatin1(labelTexts[i]));
    Tip(labelling_[i], showTips, labelTips[i]);
    labelRow->addWidget(labelling_[i], i / 2, i % 2);
    // clicked, unlike toggled, is not emitted by setChecked, so the buttons that Refresh sets do
    // not call Refresh again.
    connect(labelling_[i], &QRadioButton::clicked, this, [this] { Refresh(); });
  }
  propertiesLayout->addLayout(labelRow);
  propertiesLayout->addWidget(colour_);
  Tip(colour_, showTips, "If multiple models of dependence Y on X are shown, different colors are used");
  propertiesLayout->addStretch();

  auto* modelBox = new QGroupBox(tr("VISUALIZATION MODEL "));
  auto* modelLayout = new QGridLayout(modelBox);
  const char* modelTexts[] = {"None", "Symbol coding", "Loess", "GLM", "GAM"};
  const char* modelTips[] = {"Plain scatter of points is used. This option is not available for XYZ diagrams",
                             "Symbol attribute plot, symbols size corresponds to variable from ATTRIBUTE list",
                             "Relation of Y to X or ATTRIBUTE to X and Y is modelled using a loess model",
                             "Relation of Y to X or ATTRIBUTE to X and Y summarized by Generalized Lin. Model",
                             "Relation of Y to X or ATTRIB. to X and Y summarized by General. Additive Model"};
  for (int m = 0; m < 5; ++m) {
    models_[m] = new QRadioButton(QString::fromLatin1(modelTexts[m]));
    Tip(models_[m], showTips, modelTips[m]);
    // None and Symbol coding take rows 0 and 1 on the left, the other three rows 0 to 2 on the
    // right: GAM, with m = 4, goes to row 2, column 1.
    modelLayout->addWidget(models_[m], m < 2 ? m : m - 2, m < 2 ? 0 : 1);
    connect(models_[m], &QRadioButton::clicked, this, [this] { Refresh(); });
  }
  modelLayout->addWidget(supplement_, 3, 0, 1, 2);
  Tip(supplement_, showTips, "Position of points which were used to fit the model is also shown");
  connect(supplement_, &QCheckBox::clicked, this, [this] { Refresh(); });
  connect(iso_, &QCheckBox::clicked, this, [this] { Refresh(); });
  connect(colour_, &QCheckBox::clicked, this, [this] { Refresh(); });

  layout->addWidget(properties, 1, 0);
  layout->addWidget(modelBox, 1, 1, 1, 2);
  buttons_ = OkCancel(this, showTips ? tr("Close this dialog box and create the XY(Z) diagram") : QString(),
                      showTips ? tr("Cancel diagram creation") : QString());
  layout->addWidget(buttons_, 2, 0, 1, 3);

  // Every control must be set from the model before the Refresh at the end, because Refresh writes
  // the controls back; a box forgotten here would reset its setting to 0.
  iso_->setChecked(model.isoScaling != 0);
  colour_->setChecked(model.colourCode != 0);
  Fill(x_, XYDlg::kXTree);
  Fill(y_, XYDlg::kYTree);
  Fill(attribute_, XYDlg::kAttributeTree);
  // Connected only after the first Fill, so showing the initial choice does not count as a change.
  // The connection lasts because Fill empties the tree's existing model; setting a new one would
  // bring a new selection model without it.
  for (QTreeView* single : {x_, attribute_})
    connect(single->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, single](const QModelIndex& now, const QModelIndex& before) { ChangeSingle(single, now, before); });
  // y_ is declared as the base class, and the cast relies on the constructor having created an
  // XYResponseTree.
  static_cast<XYResponseTree*>(y_)->changed = [this] { YChanged(); };
  labelling_[model.labelling]->setChecked(true);
  models_[model.model]->setChecked(true);
  supplement_->setChecked(model.supplement == 1);
  Refresh();
}

QStandardItem* XYDiagramForm::ItemOf(const QTreeView* tree, const grapher::XYTreeItem* item) {
  return TreeModel::Of(*tree).ItemOfNode(item);
}

// Rebuilds one tree from the model's roots. The flag goes up before the rows are removed, because
// losing them can change the selection, and the handlers would pass that on to the model as a new
// choice.
void XYDiagramForm::Fill(QTreeView* tree, XYDlg::Tree which) {
  filling_ = true;
  TreeModel& items = TreeModel::Of(*tree);
  items.setRowCount(0);
  // A click beside every item: the rebuilt tree starts without a Shift anchor.
  if (tree == y_) y_->Rules().Click(nullptr, false, false);
  for (const grapher::XYTreeItem& root : model_.Roots(which)) items.appendRow(NewXYBranch(root));
  // Roots and groups open, the statistics stay folded.
  for (const QStandardItem* item : items.Items())
    tree->setExpanded(item->index(), item->hasChildren() && (!item->parent() || !item->parent()->parent()));
  ShowChoice(tree, which);
  filling_ = false;
}

// Shows the model's caret and choice in the tree without changing the model. The former state of
// filling_ is put back, not simply cleared, so that a call from Fill leaves the guard up until
// Fill lowers it.
void XYDiagramForm::ShowChoice(QTreeView* tree, XYDlg::Tree which) {
  const bool wasFilling = filling_;
  filling_ = true;
  QItemSelectionModel* selection = tree->selectionModel();
  selection->clearSelection();
  const QStandardItem* caret = ItemOf(tree, model_.Caret(which));
  // NoUpdate moves the caret without selecting it, since the Y tree's choice is set separately
  // below. Without a caret the invalid index clears the current item.
  selection->setCurrentIndex(caret ? caret->index() : QModelIndex(), QItemSelectionModel::NoUpdate);
  if (which == XYDlg::kYTree) {
    for (const grapher::XYTreeItem* chosen : model_.YSelection())
      if (const QStandardItem* item = ItemOf(tree, chosen)) selection->select(item->index(), QItemSelectionModel::Select);
  } else if (caret) {
    selection->select(caret->index(), QItemSelectionModel::Select);
  }
  filling_ = wasFilling;
}

// Offers the new item to the model, which may refuse it. A taken X also rebuilds the Y and
// attribute trees, while a new attribute rebuilds nothing.
void XYDiagramForm::ChangeSingle(QTreeView* tree, const QModelIndex& current, const QModelIndex& previous) {
  if (filling_) return;
  const grapher::XYTreeItem* node = XYItemOf(TreeModel::Of(*tree).ItemOf(current));
  bool taken = false;
  if (tree == x_) {
    // Override cursors are stacked, so a return added before restoreOverrideCursor would leave the
    // wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The other trees are rebuilt for the new X's item kind, each shown as the user left it.
    const TreeLayout yLayout = SaveTreeLayout(*y_), attributeLayout = SaveTreeLayout(*attribute_);
    taken = model_.SelectX(node);
    if (taken) {
      Fill(y_, XYDlg::kYTree);
      RestoreTreeLayout(*y_, yLayout);
      Fill(attribute_, XYDlg::kAttributeTree);
      RestoreTreeLayout(*attribute_, attributeLayout);
    }
    QApplication::restoreOverrideCursor();
  } else {
    taken = model_.SelectAttribute(node);
  }
  if (!taken) {
    // A refused caret: the former choice comes back.
    filling_ = true;
    // This emits currentChanged once more; with filling_ up, the nested call returns at once and
    // does not offer the former item to the model.
    tree->selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
  }
  Refresh();
}

// Hands over the complete selection and the caret each time, not just the items that were added or
// removed.
void XYDiagramForm::YChanged() {
  if (filling_) return;
  std::vector<const grapher::XYTreeItem*> chosen;
  for (const QStandardItem* item : y_->SelectedItems()) chosen.push_back(XYItemOf(item));
  model_.SetYSelection(chosen, XYItemOf(y_->CurrentItem()));
  Refresh();
}

// The order matters: ApplyRules works on the values just read, and the controls are set only
// afterwards, so a button the rules overruled moves to what the model now holds. A rule that
// changed isoScaling or colourCode would need its box set here as well, since the next call reads
// the box again.
void XYDiagramForm::Refresh() {
  for (int i = 0; i < 4; ++i)
    if (labelling_[i]->isChecked()) model_.labelling = i;
  for (int m = 0; m < 5; ++m)
    if (models_[m]->isChecked()) model_.model = m;
  model_.isoScaling = iso_->isChecked() ? 1 : 0;
  model_.supplement = supplement_->isChecked() ? 1 : 0;
  model_.colourCode = colour_->isChecked() ? 1 : 0;
  model_.ApplyRules();
  labelling_[model_.labelling]->setChecked(true);
  models_[model_.model]->setChecked(true);
  supplement_->setChecked(model_.supplement == 1);
  supplement_->setEnabled(model_.IsSupplementEnabled());
  models_[XYDlg::kNoModel]->setEnabled(model_.IsNoModelEnabled());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(model_.CanAccept());
}

// The first Refresh brings the model up to date before it decides. On kStayOpen the Y tree is
// shown again from the model and the second Refresh adjusts the controls, OK button included, to
// the state Accept left behind. Any other result closes the form.
void XYDiagramForm::accept() {
  Refresh();
  if (model_.Accept() == XYDlg::kStayOpen) {
    ShowChoice(y_, XYDlg::kYTree);
    Refresh();
    return;
  }
  QDialog::accept();
}

}  // namespace gradplot
