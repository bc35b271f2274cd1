#pragma once
// A tool's save dialog against the files it must refuse or name (KnownFileSamples.h): a refusal
// is told through the tool's prompt and the dialog comes back; a question is the dialog's own box.
// Answered with Return, the dialog that comes back is cancelled, so nothing is written.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "testing/KnownFileSamples.h"
#include "testing/RecordingPrompt.h"
#include "testing/SaveDialogAnswers.h"

namespace toolstest {

inline void expectRefusedOrNamed(const std::vector<knownfiles::SaveCase>& cases, platformtest::RecordingPrompt& prompt,
                                 const std::function<void()>& save) {
  for (const knownfiles::SaveCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    prompt.shown.clear();
    platformtest::SaveDialogAnswers answers(QString::fromStdString(c.chosen));
    save();
    EXPECT_EQ(prompt.texts(), c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
    EXPECT_EQ(answers.texts, c.question.empty() ? QStringList{} : QStringList{QString::fromStdString(c.question)});
    EXPECT_EQ(answers.dialogsShown, 2);  // it came back, and was cancelled
  }
}

}  // namespace toolstest
