#pragma once
// The dialogs through which groups and series are edited: the shell gives them their window
// form; tests script them.
#include <string>

namespace grapher {

class ObjectsList;
class ObjectsGroup;
class SelectionProject;

class SelectionDialogs {
 public:
  virtual ~SelectionDialogs() = default;
  // "Select Objects" (146) on the list's members; true on OK.
  virtual bool EditMembers(ObjectsList& list, const SelectionProject& project) = 0;
  // "Modify Group" (177): range, rule, rule variable and members; true on OK.
  virtual bool DefineGroupByRule(ObjectsGroup& group, const SelectionProject& project) = 0;
  // The one-line text prompt ("Edit text", 172); true on OK with the text changed.
  virtual bool PromptText(std::string& text, const std::string& prompt, const std::string& title) = 0;
  virtual bool AskYesNo(const std::string& text, int helpId) = 0;
};

}  // namespace grapher
