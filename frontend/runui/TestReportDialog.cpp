/*
 * Builds the whole window in the constructor: a framed form of four label and value rows, a
 * refusal line when the report holds one, and the buttons. The ids that tagControls gives the
 * widgets there are the ones testReportTopic turns into topics, both for whatsThisContext and for
 * the event override, so ids and topic table must change together. The value labels are also kept
 * in row order, and values() reads their texts back.
 */
#include "runui/TestReportDialog.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "runui/ControlTopics.h"
#include "dialogs/PlainText.h"

namespace gradwin::runui {

TestReportDialog::TestReportDialog(QWidget* parent, const run::TestReportText& report, DialogHelp help)
    : QDialog(parent), help_(std::move(help)) {
  setWindowTitle(tr("Report on Permutation Test"));
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* form = new QFormLayout(frame);
  // These pointers into report are followed only while the constructor runs.
  const std::pair<const char*, const std::string*> rows[] = {{"Permutation test on variable: ", &report.variable},
                                                             {"Permutation number: ", &report.permutations},
                                                             {"F value for data: ", &report.fRatio},
                                                             {"P-value estimate: ", &report.pValue}};
  // Each value is control 101-104, its label 201-204.
  int id = 101;
  for (const auto& [label, value] : rows) {
    auto* named = new QLabel(tr(label));
    auto* shown = platform::plainLabel(platform::displayText(*value));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_.push_back(shown);
    form->addRow(named, shown);
    // The third row, for example, gives the F value 103 and its label 203, which share one topic.
    tagControls({{shown, id}, {named, id + 100}});
    ++id;
  }
  auto* ok = new QPushButton(tr("OK"));
  ok->setDefault(true);
  auto* helpButton = new QPushButton(tr("Help"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(helpButton, &QPushButton::clicked, this, [this] {
    // A caller may pass no handler, and Help then does nothing.
    if (help_.context) help_.context(1218);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(helpButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  if (!report.refusal.empty()) {
    auto* refusal = platform::plainLabel(platform::displayText(report.refusal));
    refusal->setWordWrap(true);
    layout->addWidget(refusal);
  }
  layout->addLayout(buttons);
  tagControls({{ok, 1}, {helpButton, 9}});
}

int TestReportDialog::whatsThisContext(QWidget* widget) const { return controlTopic(widget, testReportTopic); }

bool TestReportDialog::event(QEvent* event) {
  return answerControlHelp(this, event, help_, testReportTopic) || QDialog::event(event);
}

QStringList TestReportDialog::values() const {
  QStringList result;
  for (const QLabel* v : values_) result << v->text();
  return result;
}

}  // namespace gradwin::runui
