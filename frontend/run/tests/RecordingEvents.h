#pragma once
// The engine's callbacks as a test sees them: recorded in order, each selection step
// answered from a list (0, stop, once it runs out).
#include <deque>
#include <string>
#include <vector>

#include "run/EngineEvents.h"

namespace recording {

class Events : public gradwin::run::EngineEvents {
 public:
  int message(const std::string& text, const std::string& caption) override {
    order.push_back("message " + caption + ": " + text);
    return 1;
  }
  int selectionStep(const gradwin::run::SelectionStep& step, int& answer) override {
    steps.push_back(step);
    order.push_back("step");
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    } else {
      answer = 0;
    }
    return 1;
  }
  int testReport(const gradwin::run::TestReport& r) override {
    reports.push_back(r);
    char text[128];
    std::snprintf(text, sizeof text, "report %s%s F %g P %g N %d", r.firstHalf.c_str(), r.secondHalf.c_str(), r.fRatio,
                  r.pValue, r.permutations);
    order.push_back(text);
    return 1;
  }
  int progress(const std::string& text) override {
    order.push_back("progress " + text);
    return 1;
  }

  std::vector<std::string> order;
  std::vector<gradwin::run::SelectionStep> steps;
  std::vector<gradwin::run::TestReport> reports;
  std::deque<int> answers;
};

}  // namespace recording
