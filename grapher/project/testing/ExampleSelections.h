#pragma once
// What a person sets on the example project before drawing a biplot of it: the species
// classified by their imported height into four classes, a group of the samples that the first
// axis explains well, an inclusion rule on the species fits and a suppressed species.
#include <string>

#include "project/selections/SelectionDialogs.h"

namespace grapher {
class ProjectDoc;
class UserMessages;
}  // namespace grapher

// The selection dialogs answered as that person does: "Modify Group" with the samples whose fit
// on the first axis is 0.2 or more, every question with Yes, nothing else.
struct FitRuleDialogs final : grapher::SelectionDialogs {
  bool EditMembers(grapher::ObjectsList&, const grapher::SelectionProject&) override { return false; }
  bool DefineGroupByRule(grapher::ObjectsGroup& group, const grapher::SelectionProject& project) override;
  bool PromptText(std::string&, const std::string&, const std::string&) override { return false; }
  bool AskYesNo(const std::string&, int) override { return true; }
};

// traitsFile: a tab-separated table of species numbers and heights. False, with the step that
// failed on standard error, when any step fails.
bool AddExampleSelections(grapher::ProjectDoc& project, const std::string& traitsFile, grapher::UserMessages& messages);
