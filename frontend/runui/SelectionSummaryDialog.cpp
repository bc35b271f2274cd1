/*
 * Shows a parsed selection log as two tables side by side, marginal and conditional effects, and
 * copies a text form to the clipboard. The dialog keeps its own log, from which both the tables
 * and the copied text are made. The tables are filled once in the constructor and do not change
 * afterwards. Help requests go through the control ids tagged at the end of the constructor.
 */
#include "runui/SelectionSummaryDialog.h"

#include <algorithm>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "runui/ControlTopics.h"
#include "run/SelectionSummary.h"

namespace gradwin::runui {
namespace {

// A report-style list: the label column as wide as "XXXXXXXXX", the numbers two thirds of
// that, or as wide as their widest (a fit with six decimals), and right-aligned.
QTreeWidget* tableView(const run::SummaryTable& table) {
  // The view has no parent yet; the group box's layout adopts it later.
  auto* view = new QTreeWidget;
  view->setRootIsDecorated(false);
  view->setColumnCount(static_cast<int>(table.headers.size()));
  QStringList headers;
  for (const std::string& h : table.headers) headers << platform::displayText(h);
  view->setHeaderLabels(headers);
  view->header()->setSectionsClickable(false);
  // If the nine letters measure 63 pixels, the label column gets 75 and each number column starts
  // at 50.
  const int wide = view->fontMetrics().horizontalAdvance(QStringLiteral("XXXXXXXXX")) + 12;
  view->setColumnWidth(0, wide);
  for (int c = 1; c < view->columnCount(); ++c) view->setColumnWidth(c, wide * 2 / 3);
  view->headerItem()->setTextAlignment(0, Qt::AlignCenter);
  for (int c = 1; c < view->columnCount(); ++c) view->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  for (const auto& row : table.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << platform::displayText(cell);
    auto* item = new QTreeWidgetItem(cells);
    for (int c = 1; c < view->columnCount(); ++c) {
      item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
      // Columns only widen: a 48-pixel number needs 60 with its margin and replaces a width of 50,
      // while a 30-pixel one leaves it. For a row shorter than the headers, value() gives an empty
      // text, which does not read past the end.
      view->setColumnWidth(c, std::max(view->columnWidth(c), view->fontMetrics().horizontalAdvance(cells.value(c)) + 12));
    }
    view->addTopLevelItem(item);
  }
  // Summed after the rows have widened the columns. Widths of 75, 50 and 60 give a minimum of 189.
  int width = 4;
  for (int c = 0; c < view->columnCount(); ++c) width += view->columnWidth(c);
  view->setMinimumWidth(width);
  view->setMinimumHeight(view->fontMetrics().height() * 9);
  return view;
}

QGroupBox* group(const QString& title, QTreeWidget* view) {
  auto* box = new QGroupBox(title);
  // Creating the layout on the box makes the box the owner of the view added to it.
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(view);
  return box;
}

}  // namespace

SelectionSummaryDialog::SelectionSummaryDialog(QWidget* parent, run::SelectionLog log, bool tests, MessageBoxes& boxes,
                                               DialogHelp help)
    : QDialog(parent), log_(std::move(log)), tests_(tests), boxes_(boxes), help_(std::move(help)) {
  setWindowTitle(tr("Forward selection results"));
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  // The tables must come from the member: the parameter of nearly the same name was moved from in
  // the initializer list.
  marginal_ = tableView(run::marginalTable(log_));
  conditional_ = tableView(run::conditionalTable(log_, tests_));
  copy_ = new QPushButton(tr("Copy"));
  auto* ok = new QPushButton(tr("OK"));
  ok->setDefault(true);
  auto* helpButton = new QPushButton(tr("Help"));
  connect(copy_, &QPushButton::clicked, this, [this] {
    // The text is made from the log at each click, not read from the widgets. It gets the same
    // tests flag as the conditional table, so both follow one setting.
    QGuiApplication::clipboard()->setText(platform::displayText(run::summaryClipboardText(log_, tests_)));
    boxes_.show(run::kClipboardNote, kBoxInformation, 3142);
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (help_.context) help_.context(1210);
  });

  auto* tables = new QHBoxLayout;
  QGroupBox* marginalBox = group(tr("Marginal Effects"), marginal_);
  QGroupBox* conditionalBox = group(tr("Conditional effects"), conditional_);
  tables->addWidget(marginalBox);
  tables->addWidget(conditionalBox);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(helpButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tables);
  layout->addLayout(buttons);
  // A table and its group box have separate ids that lead to one topic: 101 and 103 give 1204, 102
  // and 104 give 1205. A new control needs an id here and a row in selectionSummaryTopic, or its
  // topic is 0.
  tagControls({{ok, 1}, {helpButton, 9}, {marginalBox, 101}, {conditionalBox, 102}, {marginal_, 103}, {conditional_, 104},
               {copy_, 105}});
}

int SelectionSummaryDialog::whatsThisContext(QWidget* widget) const {
  return controlTopic(widget, selectionSummaryTopic);
}

bool SelectionSummaryDialog::event(QEvent* event) {
  // QDialog sees the event only when it was not a help request.
  return answerControlHelp(this, event, help_, selectionSummaryTopic) || QDialog::event(event);
}

}  // namespace gradwin::runui
