#pragma once
// Labels given to the names of a table's samples or variables one after another, as the tools
// that write data files give them: each the name's own label (labelText), numbered within its 8
// bytes where a label before it is the same ("Pampeliška obecná" after "Pampeliška lékařská"
// becomes "Pampel#2"), so that no two of them share a label. The names numbered and those only
// cut are recorded for the user to be told.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "names/NamesKeptApart.h"

namespace datafile {

// (name as the user knows it, label given), in the order the names were given.
using NamedLabels = std::vector<std::pair<std::string, std::string>>;

class LabelsKeptApart {
 public:
  // The label of the name: its own label, numbered where an earlier label is the same.
  std::string give(std::string_view name);
  // The same for a label made for the name (made up for an empty name, which the notes then
  // name by that label); `name` as the user knows it, without the blanks around it.
  std::string give(std::string_view name, const std::string& made);

  const NamedLabels& numbered() const { return labels_.renamed(); }
  // The names whose label keeps less of them, not numbered.
  const NamedLabels& cut() const { return cut_; }

 private:
  names::NamesKeptApart labels_;
  NamedLabels cut_;
};

}  // namespace datafile
