/*
 * Lets the user pick a binomial total, either one constant or a variable from a tree grouped by
 * category. The widgets pass each choice to the model and then ask it, in Refresh, which of them
 * may be used, so the enabling rules stay in the model. The text of the constant is the exception:
 * it goes to the model when OK is pressed, and a refusal keeps the dialog open.
 */
#include "forms/BinomialTotalForm.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"

namespace gradplot {

namespace {
// Where a tree item's variable sits: its category and its place there (-1 for a category).
constexpr int kCategoryRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
}  // namespace

BinomialTotalForm::BinomialTotalForm(models::BinomialTotalDlg& model, grapher::UserMessages& messages, bool showTips,
                                     QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages), tree_(new QTreeWidget),
      variable_(new QRadioButton(tr("&Specified variable"))), constant_(new QRadioButton(tr("Specified &value"))),
      edit_(new QLineEdit(platform::displayText(model.ConstantText()))) {
  setWindowTitle(tr("Binomial Total Selection"));
  tree_->header()->hide();
  const auto& categories = model_.Categories();
  for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
    const auto& category = categories[static_cast<std::size_t>(c)];
    auto* top = new QTreeWidgetItem(tree_, {platform::displayText(category.name)});
    QFont bold = top->font(0);
    bold.setBold(true);
    top->setFont(0, bold);
    top->setFlags(Qt::ItemIsEnabled);  // a category cannot be selected
    for (int v = 0; v < static_cast<int>(category.variables.size()); ++v) {
      auto* item = new QTreeWidgetItem(top, {platform::displayText(category.variables[static_cast<std::size_t>(v)].name)});
      item->setData(0, kCategoryRole, c);
      item->setData(0, kIndexRole, v);
    }
    if (c == model_.ExpandedCategory()) top->setExpanded(true);
  }

  auto* choice = new QGroupBox(tr("For Total Use"));
  auto* choiceLayout = new QVBoxLayout(choice);
  choiceLayout->addWidget(variable_);
  choiceLayout->addWidget(constant_);
  auto* variables = new QGroupBox(tr("Variable for Total"));
  (new QVBoxLayout(variables))->addWidget(tree_);
  auto* value = new QGroupBox(tr("Constant Value"));
  auto* valueLayout = new QHBoxLayout(value);
  valueLayout->addWidget(new QLabel(tr("Use this value as constant total:")));
  valueLayout->addWidget(edit_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // Refresh uses this pointer, so it must be set before the first call at the end of the
  // constructor.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  if (showTips) {
    ok_->setToolTip(tr("Click OK button to close this box"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Click to close this box without choosing a total"));
    variable_->setToolTip(tr("Take the totals of the cases from a variable"));
    constant_->setToolTip(tr("Use one total for every case"));
    edit_->setToolTip(tr("The number of trials of every case (not below the largest response)"));
    tree_->setToolTip(tr("Variables that have a value for every case"));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(choice);
  layout->addWidget(variables);
  layout->addWidget(value);
  layout->addWidget(buttons);

  // Checked before the signals are connected, so this starting state makes no call to the model.
  constant_->setChecked(true);
  variable_->setEnabled(model_.VariableChoiceEnabled());
  // Switching the choice makes both buttons emit toggled, one with false and one with true. Only
  // the one switched on tells the model, and its own refresh comes after that change.
  connect(constant_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) model_.ChooseConstant();
    Refresh();
  });
  connect(variable_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) model_.ChooseVariable();
    Refresh();
  });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A category item has no parent and no stored position. Its missing data would read as 0 and
    // 0, which would select the first variable of the first category.
    if (item && item->parent())
      model_.SelectVariable(item->data(0, kCategoryRole).toInt(), item->data(0, kIndexRole).toInt());
    Refresh();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &BinomialTotalForm::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &BinomialTotalForm::reject);
  Refresh();
}

void BinomialTotalForm::Refresh() {
  tree_->setEnabled(model_.TreeEnabled());
  edit_->setEnabled(model_.ConstantEnabled());
  ok_->setEnabled(model_.OkEnabled());
}

// The constant is checked only when it is the chosen kind of total. SetConstantText gives back a
// message when it refuses the text; the message is shown and the dialog stays open for a
// correction.
void BinomialTotalForm::accept() {
  if (model_.ChoosesConstant()) {
    if (const auto message = model_.SetConstantText(platform::bytesOf(edit_->text()))) {
      messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
      return;
    }
  }
  QDialog::accept();
}

}  // namespace gradplot
