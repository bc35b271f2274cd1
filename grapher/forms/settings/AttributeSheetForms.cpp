/*
 * Combines the five attribute pages into one tabbed sheet and puts it into two dialogs. The
 * modeless properties window loads the current selection when it becomes active and changes it on
 * Apply. The visual attributes dialog shows a tree of categories, moves the sheet from record to
 * record and commits to the caller's table on OK. In both, a page model stands between widgets and
 * data: it is filled first, then the sheet is refreshed from it, and input is validated before it
 * is applied or committed.
 */
#include "forms/settings/AttributeSheetForms.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/DisplayText.h"
#include "forms/DialogTopic.h"
#include "forms/settings/AttributePageForms.h"
#include "forms/settings/FormTip.h"
#include "forms/settings/InstalledFontFaces.h"
#include "forms/settings/SheetFrame.h"

namespace gradplot {
namespace {

using Pages = graph::AttributePages;

}  // namespace

AttributeSheetWidget::AttributeSheetWidget(Pages& pages, grapher::UserMessages& messages, bool showTips,
                                           QWidget* parent)
    : QWidget(parent), pages_(pages), messages_(messages), frame_(new SheetFrame(pages.tabs, this)),
      color_(new ColorPageForm(pages.color, showTips)), line_(new LinePageForm(pages.line, showTips)),
      fill_(new FillPageForm(pages.fill, showTips)), symbol_(new SymbolPageForm(pages.symbol, showTips)),
      font_(new FontPageForm(pages.font, showTips)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame_);
  // The array is indexed by tab number here and in Refresh, so its order must match kTabNames; a
  // swap would put a form under the wrong caption.
  QWidget* forms[] = {color_, line_, fill_, symbol_, font_};
  for (int tab = 0; tab < Pages::kTabCount; ++tab) frame_->AddPage(forms[tab], tr(Pages::kTabNames[tab]));
  SetDialogTopic(*color_, 147);
  SetDialogTopic(*line_, 148);
  SetDialogTopic(*fill_, 150);
  SetDialogTopic(*symbol_, 149);
  SetDialogTopic(*font_, 107);
  // Gives the frame the page check to ask before a page is left, so the message for bad input
  // appears while its page is still in front.
  frame_->canLeave = [this] { return ValidateCurrent(); };
  Refresh();
}

// Checks only the page in front. An empty result means the input is valid; otherwise the user sees
// the message and the caller must stop.
bool AttributeSheetWidget::ValidateCurrent() {
  const auto message = pages_.Page(pages_.tabs.Current()).Validate();
  if (!message) return true;
  messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
  return false;
}

void AttributeSheetWidget::Refresh() {
  color_->Refresh();
  line_->Refresh();
  fill_->Refresh();
  symbol_->Refresh();
  font_->Refresh();
  QWidget* forms[] = {color_, line_, fill_, symbol_, font_};
  // Pages that do not apply to the current attributes are disabled but stay in place, so the tab
  // numbers do not shift.
  for (int tab = 0; tab < Pages::kTabCount; ++tab) forms[tab]->setEnabled(pages_.PageEnabled(tab));
  frame_->Sync();
}

// The sheet is built on model_ and uses it at once, so model_ has to be constructed before sheet_.
PropertiesSheet::PropertiesSheet(grapher::UserMessages& messages, bool showTips, QWidget* parent)
    : QDialog(parent), messages_(messages), model_(InstalledFontFaces(), DrawnFontFace),
      sheet_(new AttributeSheetWidget(model_, messages, showTips, this)), apply_(new QPushButton(tr("&Apply"), this)) {
  setWindowTitle(tr("Properties"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sheet_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(apply_, QDialogButtonBox::ApplyRole);
  QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  connect(apply_, &QPushButton::clicked, this, [this] { ApplyChanges(); });
  connect(close, &QPushButton::clicked, this, &PropertiesSheet::reject);
  layout->addWidget(buttons);
}

// Lets the main frame's shortcuts work while this window has the focus. Actions bound to Delete
// are left out, so that the key stays with the sheet's own edit fields. The actions are shared and
// not owned.
void PropertiesSheet::ShareShortcuts(const QList<QAction*>& frameActions) {
  for (QAction* action : frameActions)
    if (!action->shortcuts().contains(QKeySequence(Qt::Key_Delete))) addAction(action);
}

void PropertiesSheet::SetSelection(const graph::CompAttributes* attributes, graph::AttrChangeOwner* owner) {
  model_.SetSelection(attributes, owner);
  // An inactive window only hands the selection to the model; its pages are filled when the window
  // is next activated or shown.
  if (isActiveWindow()) Activate();
}

void PropertiesSheet::OnViewClosing(graph::AttrChangeOwner* owner) {
  model_.OnViewClosing(owner);
  sheet_->Refresh();
}

// The page in front is checked first, then the model as a whole, and either failure stops before
// anything is applied. The sheet is refreshed even if Apply returns false, so it shows what the
// model holds afterwards.
bool PropertiesSheet::ApplyChanges() {
  if (!sheet_->ValidateCurrent()) return false;
  if (const auto message = model_.Validate()) {
    messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
    return false;
  }
  const bool applied = model_.Apply();
  sheet_->Refresh();
  return applied;
}

void PropertiesSheet::Activate() {
  model_.Activate();
  sheet_->Refresh();
}

void PropertiesSheet::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event comes both when the window gains and when it loses activation; the second test lets
  // only the gain through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

// Fills the pages even if the window is shown without becoming active, a case in which changeEvent
// would not do it.
void PropertiesSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

VisualAttributesDialog::VisualAttributesDialog(graph::CDiagrAttributes& table, grapher::UserMessages& messages,
                                               bool showTips, QWidget* parent)
    : QDialog(parent), table_(table), messages_(messages), model_(table), pages_(InstalledFontFaces(), DrawnFontFace),
      tree_(new QTreeWidget(this)), sheet_(new AttributeSheetWidget(pages_, messages, showTips, this)) {
  setWindowTitle(tr("Visual Attributes Settings"));
  tree_->setHeaderHidden(true);
  tree_->setMinimumWidth(230);
  Tip(tree_, showTips, "Select here a category of graph content to see and modify its attributes");
  Tip(sheet_, showTips, "Contains graphical attributes for the selected type of objects");
  for (const auto& root : model_.Roots()) Fill(nullptr, root);
  // Wide enough for the longest category name at its depth, beside the scroll bar.
  tree_->expandAll();
  // The column width follows the rows that are laid out, which is why the tree is expanded for the
  // measurement and collapsed after it.
  tree_->resizeColumnToContents(0);
  // With a column of 260, a frame of 1 and a scroll bar of 15 the minimum becomes 277; a narrow
  // tree keeps the 230 set above.
  tree_->setMinimumWidth(std::max(tree_->minimumWidth(), tree_->columnWidth(0) + 2 * tree_->frameWidth() +
                                                              tree_->verticalScrollBar()->sizeHint().width()));
  tree_->collapseAll();
  // Starts without a record, as no category is chosen yet. The signal is connected only after
  // this, so filling the tree cannot trigger Select.
  pages_.SetRecord(nullptr);
  sheet_->Refresh();
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { Select(item); });

  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(tree_);
  row->addWidget(sheet_, 1);
  layout->addLayout(row, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Tip(buttons->button(QDialogButtonBox::Ok), showTips, "Click the button to accept the changes and close this dialog box");
  Tip(buttons->button(QDialogButtonBox::Cancel), showTips,
      "Click this button to abandon changes made to the default diagram settings");
  connect(buttons, &QDialogButtonBox::accepted, this, &VisualAttributesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &VisualAttributesDialog::reject);
  layout->addWidget(buttons);
}

// Adds the node and then, recursively, its children; a null parent makes a top-level item. The
// item carries a plain pointer to the node's record, so model_ must keep its nodes in place while
// the tree is in use.
void VisualAttributesDialog::Fill(QTreeWidgetItem* parent, const graph::DiagrAttributesTree::Node& node) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
  item->setText(0, platform::displayText(node.label));
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(node.record)));
  for (const auto& child : node.children) Fill(item, child);
}

void VisualAttributesDialog::Select(QTreeWidgetItem* item) {
  // The values must be stored before the record changes, because the pages still belong to the old
  // one; the other way round, its edits would be lost. No current item means no record.
  pages_.StoreValues();
  pages_.SetRecord(item ? static_cast<graph::ObjectAttributes*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr);
  sheet_->Refresh();
}

// Bad input on the current page keeps the dialog open. The page's last edits are stored before
// Commit, since Select stores them only when the category changes. Cancel goes to reject and never
// reaches Commit.
void VisualAttributesDialog::accept() {
  if (!sheet_->ValidateCurrent()) return;
  pages_.StoreValues();
  model_.Commit(table_, messages_);
  QDialog::accept();
}

}  // namespace gradplot
