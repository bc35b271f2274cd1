#pragma once
// Names given one after another, each kept apart from those given before it: numbered where
// an earlier one has it (uniqueName), and each numbered one recorded for the user to be told.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace names {

class NamesKeptApart {
 public:
  // The name itself when no earlier name has it, else its numbered form within maxLength.
  std::string give(const std::string& name, std::size_t maxLength = std::string::npos);
  // The same, a numbered name recorded under `knownAs`, how the user knows it (the name as
  // copied before it was cut to the field).
  std::string give(const std::string& name, std::size_t maxLength, const std::string& knownAs);

  // (name as known, name given) for each numbered name, in the order given.
  const std::vector<std::pair<std::string, std::string>>& renamed() const { return renamed_; }

 private:
  std::unordered_set<std::string> given_;
  // For each name and field width, the first number not yet found in use: names are only ever
  // added, so a thousand equal names are numbered in one pass rather than a pass each.
  std::unordered_map<std::string, unsigned long> nextNumber_;
  std::vector<std::pair<std::string, std::string>> renamed_;
};

}  // namespace names
