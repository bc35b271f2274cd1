// The dialog samples: one for each dialog and sheet page that has a help page, each building its
// window, titled and unshown, without a modal window opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/DialogTopics.h"
#include "app/helppages/samples/DialogSamples.h"

namespace {

using gradplot::helppages::DialogSample;
using gradplot::helppages::DialogSamples;

// The dialogs whose topic no class gives: those built in place, the pages of the sheets after
// the first and of the "Properties" sheet, the export file dialogs, the file-open dialog,
// "Save As", "Print to PDF File" and "Save Diagram Settings".
const int kWithoutClassTopic[] = {164, 193, 195, 197, 202, 238, 240, 143, 176, 147, 148,
                                  150, 149, 107, 169, 175, 221, 247, 248, 249, 250};

class DialogSamplesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { samples_ = new DialogSamples; }
  static void TearDownTestSuite() {
    delete samples_;
    samples_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(samples_, nullptr) << "the example project could not be made"; }
  inline static DialogSamples* samples_ = nullptr;
};

TEST_F(DialogSamplesTest, EveryDialogWithAHelpPageHasOneSampleInAscendingOrder) {
  std::vector<int> expected(std::begin(kWithoutClassTopic), std::end(kWithoutClassTopic));
  for (unsigned long topic : gradplot::DialogTopics()) expected.push_back(static_cast<int>(topic - gradplot::kDialogTopicBase));
  std::sort(expected.begin(), expected.end());
  std::vector<int> numbers;
  for (const DialogSample& sample : samples_->all()) numbers.push_back(sample.number);
  EXPECT_EQ(numbers, expected);
}

TEST_F(DialogSamplesTest, EachSampleBuildsItsWindowTitledWithoutShowingIt) {
  // A window that runs modally while a sample builds is recorded and closed, so nothing waits.
  QStringList modal;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&modal] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      modal << window->windowTitle();
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
      else window->close();
    }
  });
  answer.start(50);
  for (const DialogSample& sample : samples_->all()) {
    SCOPED_TRACE(sample.number);
    const std::unique_ptr<QWidget> window = sample.make();
    QApplication::processEvents();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->windowTitle().isEmpty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(modal.isEmpty()) << modal.join(", ").toStdString();
    modal.clear();
  }
}

}  // namespace
