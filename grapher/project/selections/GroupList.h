#pragma once
// The project's groups of one kind as the Groups Manager edits them: the list, a new empty group
// of the kind, and the stored position of the group chosen for diagrams (-1 for none).
#include <memory>
#include <vector>

#include "project/selections/ObjectsGroup.h"

namespace grapher {

class GroupList {
 public:
  virtual ~GroupList() = default;
  virtual int Count() const = 0;
  virtual ObjectsGroup& At(int position) = 0;
  virtual std::unique_ptr<ObjectsGroup> MakeGroup() const = 0;
  virtual void Append(std::unique_ptr<ObjectsGroup> group) = 0;
  virtual void Erase(int position) = 0;
  virtual int& ChosenPosition() = 0;
};

// Over a project's vector of samples or species groups.
template <typename Group>
class GroupListOf : public GroupList {
 public:
  GroupListOf(std::vector<std::unique_ptr<Group>>& groups, int& chosen) : groups_(groups), chosen_(chosen) {}
  int Count() const override { return static_cast<int>(groups_.size()); }
  ObjectsGroup& At(int position) override { return *groups_.at(static_cast<std::size_t>(position)); }
  std::unique_ptr<ObjectsGroup> MakeGroup() const override { return std::make_unique<Group>(); }
  void Append(std::unique_ptr<ObjectsGroup> group) override {
    groups_.push_back(std::unique_ptr<Group>(static_cast<Group*>(group.release())));
  }
  void Erase(int position) override { groups_.erase(groups_.begin() + position); }
  int& ChosenPosition() override { return chosen_; }

 private:
  std::vector<std::unique_ptr<Group>>& groups_;
  int& chosen_;
};

}  // namespace grapher
