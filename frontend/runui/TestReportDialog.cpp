#include "TestReportDialog.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gradwin::runui {

TestReportDialog::TestReportDialog(QWidget* parent, const run::TestReportText& report, std::function<void(int)> openHelp)
    : QDialog(parent) {
  setWindowTitle(tr("Report on Permutation Test"));
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* form = new QFormLayout(frame);
  const std::pair<const char*, const std::string*> rows[] = {{"Permutation test on variable: ", &report.variable},
                                                             {"Permutation number: ", &report.permutations},
                                                             {"F value for data: ", &report.fRatio},
                                                             {"P-value estimate: ", &report.pValue}};
  for (const auto& [label, value] : rows) {
    auto* shown = new QLabel(QString::fromLatin1(*value));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_.push_back(shown);
    form->addRow(tr(label), shown);
  }
  auto* ok = new QPushButton(tr("OK"));
  ok->setDefault(true);
  auto* help = new QPushButton(tr("Help"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, [openHelp] {
    if (openHelp) openHelp(1218);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
}

QStringList TestReportDialog::values() const {
  QStringList result;
  for (const QLabel* v : values_) result << v->text();
  return result;
}

}  // namespace gradwin::runui
