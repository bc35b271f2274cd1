#pragma once
// A named subset of the items of one type, by their 1-based item numbers, with the captions of
// the dialog that edits it.
#include <cstdint>
#include <string>
#include <vector>

namespace grapher {

class Archive;

class ObjectsList {
 public:
  // Item numbers run from 1 to the most samples a data file holds.
  static constexpr int kMostItemNumber = 25000;

  virtual ~ObjectsList() = default;

  void Init(int labelsVarId, int indexVarId, std::string title, std::string prompt, std::string notSelectedHeading,
            std::string selectedHeading);
  bool Contains(int item) const;
  int GetCount() const { return static_cast<int>(members_.size()); }
  const std::vector<int>& GetMembers() const { return members_; }
  // Replaces the members (each number once); used by the dialogs that edit the list.
  void SetMembers(const std::vector<int>& members);
  // length is raised to the largest member; one byte per item, 1 for the members.
  bool GetMask(std::vector<std::uint8_t>& mask, int& length) const;
  int GetLabelsVarId() const { return labelsVarId_; }
  int GetIndexVarId() const { return indexVarId_; }
  const std::string& GetTitle() const { return title_; }
  const std::string& GetPrompt() const { return prompt_; }
  const std::string& GetNotSelectedHeading() const { return notSelectedHeading_; }
  const std::string& GetSelectedHeading() const { return selectedHeading_; }
  void Serialize(Archive& archive);

 protected:
  int labelsVarId_ = -1;
  int indexVarId_ = -1;
  std::vector<int> members_;
  std::string title_;
  std::string prompt_;
  std::string notSelectedHeading_;
  std::string selectedHeading_;
};

}  // namespace grapher
